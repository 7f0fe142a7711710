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

# Asks a server for its health page until it answers or the tries run
# out; prints the status line it got.
check_health() {
    server=$1
    tries=${2:-10}
    while [ "$tries" -gt 0 ]; do
        status=$(curl -fsS --max-time 5 "http://$server/health" 2>/dev/null |
            head -n 1) && {
            printf '%s\n' "$status"
            return 0
        }
        tries=$((tries - 1))
        sleep 3
    done
    return 1
}

# Points the current link back at the release before this one.
rollback() {
    server=$1
    previous=$(ssh "$server" "ls -1t $RELEASES | sed -n 2p")
    if [ -z "$previous" ]; then
        log "$server: nothing to roll back to"
        return 1
    fi
    log "$server: rolling back to $previous"
    run ssh "$server" sh -s <<-'ROLLBACK'
	set -e
	cd /srv/shopfront
	ln -sfn "releases/$(ls -1t releases | sed -n 2p)" current
	ROLLBACK
    run ssh "$server" "systemctl reload $APP"
}

# Writes the release notes that go beside the tarball.
write_notes() {
    notes=/tmp/$APP-$VERSION.notes
    {
        echo "release $VERSION of $APP"
        echo "built $(date -u '+%Y-%m-%d %H:%M') by ${USER:-unknown}"
        git log --oneline "v$VERSION" -n 20 |
            sed 's/^/    /'
    } >"$notes"
    cat >>"$notes" <<NOTES

Servers: $SERVERS
Kept releases: $KEEP
NOTES
}

# Sends a summary to the team channel; a failure here is only logged.
notify() {
    outcome=$1
    case "$outcome" in
        ok)
            colour=good
            text="$APP $VERSION is live"
            ;;
        rolled-back | failed)
            colour=danger
            text="$APP $VERSION $outcome, see $LOG"
            ;;
        *)
            colour=warning
            text="$APP $VERSION: $outcome"
            ;;
    esac
    payload=$(cat <<JSON
{"attachments": [{"color": "$colour", "text": "$text"}]}
JSON
)
    if [ -n "${HOOK_URL:-}" ]; then
        curl -fsS -X POST -H 'Content-Type: application/json' \
            -d "$payload" "$HOOK_URL" >/dev/null ||
            log "notify failed"
    fi
}

# Removes the tarballs and notes of releases older than the kept ones.
clean_local() {
    ls -1t /tmp/$APP-*.tar.gz 2>/dev/null | tail -n +$((KEEP + 1)) |
        while read -r old; do
            rm -f "$old" "${old%.tar.gz}.notes"
        done
}

build
write_notes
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
    notify failed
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
    if ! status=$(check_health "$server"); then
        log "$server unhealthy after switch"
        for done_server in $SERVERS; do
            rollback "$done_server" || true
            [ "$done_server" = "$server" ] && break
        done
        notify rolled-back
        exit 1
    fi
    log "$server: $status"
    prune "$server"
done
clean_local
notify ok
log "deployed $APP $VERSION to${SERVERS:+ }$SERVERS"
