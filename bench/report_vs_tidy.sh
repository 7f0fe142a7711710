#!/usr/bin/env bash
# The HTML report of the page fixture against tidy's indenting of the same page, whole processes
# side by side in one hyperfine run, at a quarter, a half and the whole of the page: opening the
# page in batch mode (which colours it) and writing the report with HR from the shipped html.sdf,
# against `tidy -q -indent` (which exits non-zero when the page has warnings, so failures are
# ignored for it). The report must take at most tidy's time at every size and grow linearly.
#
#   bench/report_vs_tidy.sh [QUORVANE] [BYTES]
#
# QUORVANE defaults to build/quorvane; BYTES (1 MB) is the whole page's size. The pages go to
# bench/out/page-*.html, the figures to stdout and to bench/out/report_vs_tidy.{md,json}.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane}
whole=${2:-1048576}
mkdir -p "$here/out"
for tool in hyperfine tidy; do
  command -v "$tool" > /dev/null || { echo "report_vs_tidy: $tool is not installed" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "report_vs_tidy: no program at $binary (build it first)" >&2; exit 2; }
commands=()
for part in 4 2 1; do
  bytes=$((whole / part))
  page=$here/out/page-$bytes.html
  [ -f "$page" ] || python3 "$here/gen_fixture.py" --html "$page" "$bytes"
  # The report must really be made: the run ends in the report window, whose tag section lists
  # the page's paragraphs.
  report=$("$binary" --batch "$page" --keys '##HR' --dump 2> /dev/null)
  grep -q '^<p>  ' <<< "$report" || { echo "report_vs_tidy: no report was made of $page" >&2; exit 1; }
  commands+=(-n "quorvane-HR-$bytes" "$binary --batch $page --keys '##HR'"
             -n "tidy-indent-$bytes" "tidy -q -indent $page")
done
hyperfine --warmup 3 --runs "${RUNS:-20}" -N -i \
  --export-markdown "$here/out/report_vs_tidy.md" --export-json "$here/out/report_vs_tidy.json" \
  "${commands[@]}"
