#!/usr/bin/env bash
# Whole batch runs side by side with vim, measured by hyperfine (warm cache, alternating commands):
# opening the fixture and exiting against vim opening and quitting the same file, then treeing it
# and trimming the tree to its top level against vim's indent folding with every fold closed.
#
#   bench/batch_vs_vim.sh [QUORVANE] [FIXTURE]
#
# QUORVANE defaults to build/quorvane; FIXTURE to bench/out/fixture.txt, generated when missing.
# The figures go to stdout and to bench/out/batch_vs_vim.{md,json} and tree_vs_vim.{md,json}.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane}
fixture=${2:-$here/out/fixture.txt}
mkdir -p "$here/out"
[ -f "$fixture" ] || python3 "$here/gen_fixture.py" "$fixture"
for tool in hyperfine vim; do
  command -v "$tool" > /dev/null || { echo "batch_vs_vim: $tool is not installed" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "batch_vs_vim: no program at $binary (build it first)" >&2; exit 2; }
# Both must really load the file: the batch run reports its line count.
lines=$("$binary" --batch "$fixture" --state | sed -n 's/^lines=//p')
echo "quorvane loaded $lines lines of $fixture ($(stat -c %s "$fixture") bytes)"
hyperfine --warmup 5 --runs "${RUNS:-40}" -N \
  --export-markdown "$here/out/batch_vs_vim.md" --export-json "$here/out/batch_vs_vim.json" \
  -n quorvane "$binary --batch $fixture" \
  -n vim "vim -es -u NONE -c q $fixture"
hyperfine --warmup 5 --runs "${RUNS:-40}" -N \
  --export-markdown "$here/out/tree_vs_vim.md" --export-json "$here/out/tree_vs_vim.json" \
  -n quorvane-tree "$binary --batch $fixture --keys '##FD##AT'" \
  -n vim-fold "vim -es -u NONE -c 'set fdm=indent' -c 'normal zM' -c q $fixture"
