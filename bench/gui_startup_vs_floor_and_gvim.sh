#!/usr/bin/env bash
# Start-up of the windowed editor to its first painted edit window with the fixture on the command
# line, measured by hyperfine (warm cache, alternating commands) in two runs:
#  - offscreen, side by side with the toolkit's floor (bench/qt_floor: one window drawing one line
#    of text): whatever the editor takes above the floor is its own;
#  - on a virtual X server (Xvfb, openbox managing the windows when installed), side by side with
#    gvim opening the same file and quitting at VimEnter, once its window is up.
#
#   bench/gui_startup_vs_floor_and_gvim.sh [QUORVANE_GUI] [FIXTURE]
#
# QUORVANE_GUI defaults to build/quorvane-gui; FIXTURE to bench/out/fixture.txt, generated when
# missing. The program folder is a scratch copy of the data files beside the program (the options
# file from data/, since a run in build/ installs it under its other name), with a browser chosen so
# that the first tick asks nothing. RUNS= sets the runs of each command (40). The figures go to
# stdout and to bench/out/gui_startup_vs_floor.{md,json} and bench/out/gui_startup_vs_gvim.{md,json}.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane-gui}
fixture=${2:-$here/out/fixture.txt}
mkdir -p "$here/out"
[ -f "$fixture" ] || python3 "$here/gen_fixture.py" "$fixture"
for tool in hyperfine gvim python3 Xvfb; do
  command -v "$tool" > /dev/null || {
    echo "gui_startup_vs_floor_and_gvim: $tool is not installed" >&2
    exit 2
  }
done
[ -x "$binary" ] || {
  echo "gui_startup_vs_floor_and_gvim: no program at $binary (build it first)" >&2
  exit 2
}
data=$(dirname "$binary")
floor=$data/bench/qt_floor
[ -x "$floor" ] || {
  echo "gui_startup_vs_floor_and_gvim: no toolkit floor at $floor (build it first)" >&2
  exit 2
}
home=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
for f in "$data"/*.slf "$data"/*.sct "$data"/*.srf "$data"/*.sdf "$data"/*.shc "$data"/*.ssc; do
  [ -f "$f" ] && cp "$f" "$home"/
done
python3 - "$root/data/params1.ssu" "$home/paramsl.ssu" << 'PY'
import sys
lines = open(sys.argv[1], "rb").read().decode("latin-1").split("\r\n")
header = next(i for i, line in enumerate(lines) if i >= 15 and line.startswith("####"))
lines[header + 1] = "####@ /bin/true **"
open(sys.argv[2], "wb").write("\r\n".join(lines).encode("latin-1"))
PY
runs=${RUNS:-40}
editor="$binary --home $home --quit-on-first-paint $fixture"

echo "== offscreen: the editor against the toolkit's floor"
QT_QPA_PLATFORM=offscreen hyperfine --warmup 5 --runs "$runs" -N \
  --export-markdown "$here/out/gui_startup_vs_floor.md" \
  --export-json "$here/out/gui_startup_vs_floor.json" \
  -n quorvane-gui "$editor" \
  -n qt-floor "$floor"

echo "== on a virtual X server: the editor's first picture against gvim's"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
pids+=($!)
read -r -t 10 display <&"$displayfd"
export DISPLAY=:$display
if command -v openbox > /dev/null; then
  openbox > /dev/null 2>&1 &
  pids+=($!)
fi
QT_QPA_PLATFORM=xcb hyperfine --warmup 5 --runs "$runs" -N \
  --export-markdown "$here/out/gui_startup_vs_gvim.md" \
  --export-json "$here/out/gui_startup_vs_gvim.json" \
  -n quorvane-gui "$editor" \
  -n gvim "gvim -f -u NONE -U NONE -i NONE --cmd 'autocmd VimEnter * quitall!' $fixture"
