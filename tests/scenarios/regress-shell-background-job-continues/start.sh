start() {
    server --port 8080 &
    case "$1" in
        -w)
            wait
            ;;
    esac
}
