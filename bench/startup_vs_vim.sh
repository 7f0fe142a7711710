#!/usr/bin/env bash
# Start-up of the windowed editor to its first painted edit window with the fixture on the command
# line, side by side with vim opening and quitting the same file and with the toolkit's floor
# (bench/qt_floor: one window drawing one line of text), measured by hyperfine (offscreen platform,
# warm cache, alternating commands).
#
#   bench/startup_vs_vim.sh [QUORVANE_GUI] [FIXTURE]
#
# QUORVANE_GUI defaults to build/quorvane-gui; FIXTURE to bench/out/fixture.txt, generated when
# missing. The program folder is a scratch copy of the data files beside the program (the options
# file from data/, since a run in build/ installs it under its other name), with a
# browser chosen so that the first tick asks nothing. The figures go to stdout and to
# bench/out/startup_vs_vim.{md,json}.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane-gui}
fixture=${2:-$here/out/fixture.txt}
mkdir -p "$here/out"
[ -f "$fixture" ] || python3 "$here/gen_fixture.py" "$fixture"
for tool in hyperfine vim python3; do
  command -v "$tool" > /dev/null || { echo "startup_vs_vim: $tool is not installed" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "startup_vs_vim: no program at $binary (build it first)" >&2; exit 2; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
data=$(dirname "$binary")
for f in "$data"/*.slf "$data"/*.sct "$data"/*.srf "$data"/*.sdf "$data"/*.shc "$data"/*.ssc; do
  [ -f "$f" ] && cp "$f" "$home"/
done
python3 - "$root/data/params1.ssu" "$home/paramsl.ssu" <<'PY'
import sys
lines = open(sys.argv[1], "rb").read().decode("latin-1").split("\r\n")
header = next(i for i, line in enumerate(lines) if i >= 15 and line.startswith("####"))
lines[header + 1] = "####@ /bin/true **"
open(sys.argv[2], "wb").write("\r\n".join(lines).encode("latin-1"))
PY
export QT_QPA_PLATFORM=offscreen
floor=$data/bench/qt_floor
[ -x "$floor" ] || { echo "startup_vs_vim: no toolkit floor at $floor (build it first)" >&2; exit 2; }
hyperfine --warmup 5 --runs "${RUNS:-40}" -N \
  --export-markdown "$here/out/startup_vs_vim.md" --export-json "$here/out/startup_vs_vim.json" \
  -n quorvane-gui "$binary --home $home --quit-on-first-paint $fixture" \
  -n qt-floor "$floor" \
  -n vim "vim -es -u NONE -c q $fixture"
