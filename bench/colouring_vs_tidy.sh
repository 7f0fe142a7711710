#!/usr/bin/env bash
# Colouring the HTML page fixture against tidy's error check of the same page, whole processes side
# by side in one hyperfine run: opening the page in batch mode (which colours it) and colouring it
# once more with HO, against `tidy -q -e` (which exits non-zero when the page has warnings, so
# failures are ignored for it).
#
#   bench/colouring_vs_tidy.sh [QUORVANE] [PAGE]
#
# QUORVANE defaults to build/quorvane; PAGE to bench/out/page.html, generated when missing.
# The figures go to stdout and to bench/out/colouring_vs_tidy.{md,json}.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane}
page=${2:-$here/out/page.html}
mkdir -p "$here/out"
[ -f "$page" ] || python3 "$here/gen_fixture.py" --html "$page"
for tool in hyperfine tidy; do
  command -v "$tool" > /dev/null || { echo "colouring_vs_tidy: $tool is not installed" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "colouring_vs_tidy: no program at $binary (build it first)" >&2; exit 2; }
# The page must really be coloured: its first line shows more than one colour.
colours=$("$binary" --batch "$page" --colours | sed -n '2s/^fg://p' | fold -w1 | sort -u | wc -l)
[ "$colours" -gt 1 ] || { echo "colouring_vs_tidy: the page was not coloured" >&2; exit 1; }
echo "quorvane coloured $page ($(stat -c %s "$page") bytes, $colours colours on its first line)"
hyperfine --warmup 5 --runs "${RUNS:-30}" -N \
  --export-markdown "$here/out/colouring_vs_tidy.md" --export-json "$here/out/colouring_vs_tidy.json" \
  -n quorvane-open-HO "$binary --batch $page --keys '##HO'" \
  -n tidy-errors "tidy -q -e $page" -i
