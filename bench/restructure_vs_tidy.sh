#!/usr/bin/env bash
# Restructuring an HTML page in batch mode, side by side with tidy -q -indent on the same page, over
# a growth series of pages: one hyperfine run per page, both commands alternating (warm cache).
#
#   bench/restructure_vs_tidy.sh [QUORVANE]
#
# QUORVANE defaults to build/quorvane. Each quorvane run loads the page, restructures it with two
# columns a level and one tag per line, trees it and colours it (both part of the restructure);
# each tidy run reads the page and writes it indented to standard output (hyperfine's null
# device). The pages are written
# by gen_fixture.py --html: 1/4, 1/2 and 1 megabyte (a page past the 65,535-line limit when
# restructured would be refused, and shows as "refused"). The table
# of each page goes to bench/out/restructure_vs_tidy_BYTES.{md,json}; a summary of the means, the
# ratio to tidy and the growth to stdout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
binary=${1:-$root/build/quorvane}
for tool in hyperfine tidy python3; do
  command -v "$tool" > /dev/null || { echo "restructure_vs_tidy: $tool is not installed" >&2; exit 2; }
done
[ -x "$binary" ] || { echo "restructure_vs_tidy: no program at $binary (build it first)" >&2; exit 2; }
mkdir -p "$here/out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sizes=(262144 524288 1048576)
for size in "${sizes[@]}"; do
  page="$work/page$size.htm"
  python3 "$here/gen_fixture.py" --html "$page" "$size"
  quorvane=("$binary" --batch "$page" --answer text:2 --answer yes --keys '##HI')
  # The run must restructure (or, past the limit, refuse) and exit 0; tidy fails on warnings.
  "${quorvane[@]}" --state > "$work/state" || { echo "restructure_vs_tidy: quorvane failed" >&2; exit 1; }
  lines=$(sed -n 's/^lines=//p' "$work/state")
  grep -q '^message 66:' "$work/state" && lines="refused"
  echo "page of $(stat -c %s "$page") bytes, $(wc -l < "$page") lines: restructured $lines"
  echo "$lines" > "$work/lines$size"
  hyperfine --warmup 3 --runs "${RUNS:-20}" --ignore-failure \
    --export-markdown "$here/out/restructure_vs_tidy_$size.md" \
    --export-json "$here/out/restructure_vs_tidy_$size.json" \
    -n quorvane "$(printf '%q ' "${quorvane[@]}")" \
    -n tidy "tidy -q -indent $page"
done
python3 - "$here/out" "$work" "${sizes[@]}" <<'PY'
import json, sys
out, work, sizes = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
print(f"{'bytes':>8} {'lines':>8} {'quorvane ms':>12} {'tidy ms':>9} {'ratio':>6} {'us/KiB':>7}")
for size in sizes:
    results = json.load(open(f"{out}/restructure_vs_tidy_{size}.json"))["results"]
    mean = {r["command"]: r["mean"] * 1000 for r in results}
    lines = open(f"{work}/lines{size}").read().strip()
    q, t = mean["quorvane"], mean["tidy"]
    print(f"{size:>8} {lines:>8} {q:>12.1f} {t:>9.1f} {q / t:>6.2f} {q * 1000 / (size / 1024):>7.1f}")
PY
