#!/bin/sh
# deploy.sh - builds a release, copies it to the servers and switches
# the current link, keeping the last five releases.
set -eu

APP=shopfront
RELEASES=/srv/$APP/releases
KEEP=5
SERVERS="web1 web2 web3"
LOG=${LOG:-/tmp/deploy.$$.log}

usage() {
    cat <<EOF
Usage: $0 [-n] [-k COUNT] VERSION

  -n        show what would be done, change nothing
  -k COUNT  keep COUNT releases (default $KEEP)
EOF
    exit 2
}

log() {
    printf '%s %s\n' "$(date '+%H:%M:%S')" "$*" | tee -a "$LOG" >&2
}

run() {
    if [ "$DRY_RUN" = yes ]; then
        log "would run: $*"
    else
        "$@"
    fi
}

DRY_RUN=no
while getopts nk: opt; do
    case $opt in
        n) DRY_RUN=yes ;;
        k) KEEP=$OPTARG ;;
        *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || usage
VERSION=$1

build() {
    log "building $VERSION"
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    git archive --format=tar "v$VERSION" |
        tar -x -C "$tmp"
    ( cd "$tmp" && make release ) >>"$LOG" 2>&1 ||
        { log "build failed, see $LOG"; exit 1; }
    tar -czf "/tmp/$APP-$VERSION.tar.gz" -C "$tmp" .
}

# Copies and unpacks on one server; the servers are done in parallel
# and waited for below.
push() {
    server=$1
    run scp -q "/tmp/$APP-$VERSION.tar.gz" "$server:/tmp/" &&
        run ssh "$server" "mkdir -p $RELEASES/$VERSION && \
            tar -xzf /tmp/$APP-$VERSION.tar.gz -C $RELEASES/$VERSION"
}

switch_link() {
    server=$1
    run ssh "$server" sh -s <<REMOTE
set -e
ln -sfn "$RELEASES/$VERSION" "/srv/$APP/current"
systemctl reload $APP
REMOTE
}

prune() {
    server=$1
    # newest first; everything after the first $KEEP goes
    run ssh "$server" "ls -1t $RELEASES | tail -n +$((KEEP + 1)) | xargs -r -I{} rm -rf $RELEASES/{}"
}

build
pids=""
for server in $SERVERS; do
    push "$server" &
    pids="$pids $!"
done
failed=0
for pid in $pids; do
    wait "$pid" || failed=$((failed + 1))
done
if [ "$failed" -gt 0 ]; then
    log "$failed server(s) failed; current link left alone"
    exit 1
fi

for server in $SERVERS; do
    switch_link "$server"
    case "$server" in
        web1)
            log "canary $server switched, waiting"
            sleep 30
            ;;
        *)
            log "$server switched"
            ;;
    esac
    prune "$server"
done
log "deployed $APP $VERSION to${SERVERS:+ }$SERVERS"
