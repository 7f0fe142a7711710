#!/usr/bin/env bash
# Idle wake-ups of the windowed editor: quorvane-gui with two files open on a virtual X server,
# left alone; the figure is the context switches of all its threads per second (from
# /proc/PID/task/*/status) over a quiet stretch, beside those of the main thread alone.
#
#   bench/idle_wakeups.sh [QUORVANE_GUI] [SECONDS]
#
# QUORVANE_GUI defaults to build/quorvane-gui, SECONDS to 10. Needs Xvfb and xdotool; openbox, when
# installed, manages the windows.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane-gui}
seconds=${2:-10}
for tool in Xvfb xdotool; do
  command -v "$tool" > /dev/null || { echo "idle_wakeups: $tool is not installed" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "idle_wakeups: no program at $binary (build it first)" >&2; exit 2; }
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/home"
cp "$root"/data/*.slf "$root"/data/*.sct "$root"/data/*.shc "$root"/data/*.ssc "$work/home"/
# A browser already chosen, so that the first tick asks nothing.
awk 'done == 0 && seen && $0 == "####\r" { print "####@ /bin/true **\r"; done = 1; next }
     /^####@/ { seen = 1 } { print }' "$root/data/params1.ssu" > "$work/home/paramsl.ssu"
seq 1 200 > "$work/one.txt"
seq 1 200 > "$work/two.txt"

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
read -r -t 10 display <&"$displayfd"
export DISPLAY=:$display
export QT_QPA_PLATFORM=xcb
# A window manager as on a desktop, when one is installed.
if command -v openbox > /dev/null; then
  openbox > /dev/null 2>&1 &
  pids+=($!)
fi
"$binary" --home "$work/home" "$work/one.txt" "$work/two.txt" > "$work/log" 2>&1 &
app=$!
pids+=("$app")
timeout 20 xdotool search --sync --name "two\.txt" > /dev/null
sleep 3

switches() {
  local total=0 task
  for task in /proc/"$app"/task/*; do
    total=$((total + $(awk '/^voluntary_ctxt_switches|^nonvoluntary_ctxt_switches/ { s += $2 } END { print s }' "$task/status")))
  done
  echo "$total"
}
main() { awk '/^voluntary_ctxt_switches|^nonvoluntary_ctxt_switches/ { s += $2 } END { print s }' "/proc/$app/status"; }
all0=$(switches)
main0=$(main)
sleep "$seconds"
all1=$(switches)
main1=$(main)
echo "idle wake-ups per second over ${seconds} s, two files open:"
echo "  all threads: $(awk -v d=$((all1 - all0)) -v s="$seconds" 'BEGIN { printf "%.1f", d / s }')"
echo "  main thread: $(awk -v d=$((main1 - main0)) -v s="$seconds" 'BEGIN { printf "%.1f", d / s }')"
