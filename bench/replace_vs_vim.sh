#!/usr/bin/env bash
# Replace all of a word in the fixture, side by side with vim's :%s on a copy of the same file:
# each run loads the file, replaces every hit and writes the file back. Measured by hyperfine in
# one run (warm cache, alternating commands); both start from a fresh copy before every run.
#
#   bench/replace_vs_vim.sh [QUORVANE] [FIXTURE] [WORD] [OTHER]
#
# QUORVANE defaults to build/quorvane; FIXTURE to bench/out/fixture.txt, generated when missing;
# WORD to "width" and OTHER to "breadth". The figures go to stdout and to
# bench/out/replace_vs_vim.{md,json}.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane}
fixture=${2:-$here/out/fixture.txt}
word=${3:-width}
other=${4:-breadth}
mkdir -p "$here/out"
[ -f "$fixture" ] || python3 "$here/gen_fixture.py" "$fixture"
for tool in hyperfine vim; do
  command -v "$tool" > /dev/null || { echo "replace_vs_vim: $tool is not installed" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "replace_vs_vim: no program at $binary (build it first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$fixture" "$work/q.txt"
cp "$fixture" "$work/v.txt"
# The dialog in replace mode: case matched (as :s does), no validation, all hits, from the top.
answer="form:cboFind=$word;cboReplace=$other;cmdHideOpts;chkCase=Y;chkValidate=N;chkAll=Y;chkGlobal=Y;cmdReplace"
quorvane=("$binary" --batch "$work/q.txt" --answer "$answer" --keys '##CR' --save-as "$work/q.txt")
vim_run=(vim -es -u NONE -c "%s/$word/$other/g" -c wq "$work/v.txt")
# Both must do the same work: the same hits and, apart from trailing blanks, the same text.
"${quorvane[@]}" > /dev/null
"${vim_run[@]}" || true
hits=$(grep -o "$word" "$fixture" | wc -l)
if ! diff -q <(sed 's/ *\r\?$//' "$work/q.txt") <(sed 's/ *\r\?$//' "$work/v.txt") > /dev/null; then
  echo "replace_vs_vim: the two results differ" >&2
  exit 1
fi
echo "replacing $hits hits of \"$word\" by \"$other\" in $fixture ($(stat -c %s "$fixture") bytes)"
prepare="cp $fixture $work/q.txt; cp $fixture $work/v.txt"
hyperfine --warmup 3 --runs "${RUNS:-20}" --prepare "$prepare" \
  --export-markdown "$here/out/replace_vs_vim.md" --export-json "$here/out/replace_vs_vim.json" \
  -n quorvane "$(printf '%q ' "${quorvane[@]}")" \
  -n vim "$(printf '%q ' "${vim_run[@]}")"
