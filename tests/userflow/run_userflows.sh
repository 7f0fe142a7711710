#!/usr/bin/env bash
# The windowed editor as a user meets it: the real program on a virtual X server with a window
# manager, driven by real key and mouse events (xdotool, through the XTest extension), against
# files in a scratch folder. Each flow starts the program afresh; a failed flow leaves a picture of
# the screen in FAILURE_DIR.
#
#   tests/userflow/run_userflows.sh QUORVANE WINDOW_GRAB DATA_DIR FAILURE_DIR [FLOW...]
#
# QUORVANE is build/quorvane (it starts quorvane-gui beside it), WINDOW_GRAB the screenshot tool
# built beside the tests, DATA_DIR the data files of the program folder. Without FLOW every flow
# runs. Waits end as soon as what they wait for is there; their limit (USERFLOW_WAIT seconds, 30
# unless set) only matters when a flow fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
quorvane=$(realpath "$1")
grab=$(realpath "$2")
data=$(realpath "$3")
failures=$(realpath -m "$4")
shift 4
source "$here/userflow_steps.sh"
source "$here/userflow_flows.sh"

for tool in Xvfb xdotool openbox; do
  command -v "$tool" > /dev/null || { echo "userflows: $tool is not installed" >&2; exit 1; }
done
scratch=$(mktemp -d)
server_pids=()
cleanup() {
  for pid in "${server_pids[@]}"; do kill "$pid" 2> /dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# Freed memory is filled, so that a use of it cannot pass by luck.
export MALLOC_PERTURB_=165
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
StartDisplay "$scratch" || { echo "userflows: the X server did not start" >&2; exit 1; }

flows=("$@")
[ ${#flows[@]} -gt 0 ] || flows=("${AllFlows[@]}")
failed=()
mkdir -p "$failures"
for flow in "${flows[@]}"; do
  work="$scratch/$flow"
  mkdir -p "$work"
  started=$SECONDS
  (
    set -e
    cd "$work"
    "flow_$flow"
  )
  status=$?
  if [ $status -eq 0 ]; then
    echo "ok      $flow ($((SECONDS - started)) s)"
  else
    Screenshot "$failures/$flow.png"
    echo "FAILED  $flow (screen in $failures/$flow.png)"
    failed+=("$flow")
  fi
  StopApp "$work"
done
[ ${#failed[@]} -eq 0 ] || { echo "userflows failed: ${failed[*]}"; exit 1; }
