#!/usr/bin/env bash
# Printing the fixture to a PDF file, side by side in one hyperfine run (warm cache, alternating):
# the editor's print dialog with heading and line numbers through its PDF printer against enscript
# (a header with the page number, line numbers) piped into ps2pdf. Then the memory of the editor's
# print at a quarter, half and all of the fixture's lines: the peak after loading and after
# printing, whose difference is what the pages cost.
#
#   bench/print_vs_enscript.sh [BUILD] [FIXTURE]
#
# BUILD defaults to build/ (it needs bench/print_pdf); FIXTURE to bench/out/fixture.txt, generated
# when missing. The tables go to stdout and to bench/out/print_vs_enscript.{md,json}.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build}
fixture=${2:-$here/out/fixture.txt}
printer=$build/bench/print_pdf
mkdir -p "$here/out"
[ -f "$fixture" ] || python3 "$here/gen_fixture.py" "$fixture"
for tool in hyperfine enscript ps2pdf pdfinfo; do
  command -v "$tool" > /dev/null || { echo "print_vs_enscript: $tool is not installed" >&2; exit 2; }
done
[ -x "$printer" ] || { echo "print_vs_enscript: no program at $printer (build it first)" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Both must really print every line: the page counts show it.
"$printer" "$fixture" "$out/quorvane.pdf" 2> /dev/null
enscript -q -C -b '$n|%W|Page $% of $=' -p - "$fixture" | ps2pdf - "$out/enscript.pdf"
echo "pages: quorvane $(pdfinfo "$out/quorvane.pdf" | sed -n 's/^Pages: *//p')," \
  "enscript $(pdfinfo "$out/enscript.pdf" | sed -n 's/^Pages: *//p')"
hyperfine --warmup 2 --runs "${RUNS:-10}" \
  --export-markdown "$here/out/print_vs_enscript.md" --export-json "$here/out/print_vs_enscript.json" \
  -n quorvane "$printer $fixture $out/quorvane.pdf" \
  -n enscript+ps2pdf "enscript -q -C -b '\$n|%W|Page \$% of \$=' -p - $fixture | ps2pdf - $out/enscript.pdf"
total=$(wc -l < "$fixture")
echo "memory of the print (KB): lines, pages, peak after loading, peak after printing, difference"
for part in 4 2 1; do
  lines=$((total / part))
  head -n "$lines" "$fixture" > "$out/part.txt"
  report=$("$printer" "$out/part.txt" "$out/part.pdf" 2>&1 | grep rss_)
  loaded=$(sed -n 's/.*rss_loaded_kb=\([0-9]*\).*/\1/p' <<< "$report")
  printed=$(sed -n 's/.*rss_printed_kb=\([0-9]*\).*/\1/p' <<< "$report")
  pages=$(pdfinfo "$out/part.pdf" | sed -n 's/^Pages: *//p')
  echo "$lines $pages $loaded $printed $((printed - loaded))"
done
