#!/usr/bin/env bash
# Playing a coding template against replaying the same text and codes with --keys: both run the
# dispatcher's commands, so the template player should cost no more than twice the replay.
# Usage: bench/template_vs_keys.sh BUILD/quorvane [ROUNDS]
set -eu
bin=$1
rounds=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$(dirname "$bin")
cp "$data"/*.s?? "$work"/ 2>/dev/null || true

# 10,000 typed characters and 500 embedded codes: 500 lines of 20 characters, each ended by Enter.
body=""
for i in $(seq 1 500); do
  body+=$(printf 'line %04d of a body ' "$i")"##EN"
done
printf '%s' "$body" >"$work/keys.txt"
{
  printf '####'
  printf 'Bench####Bench####%s####' "$body"
  for n in $(seq 2 18); do printf '########'; done
} >"$work/tpl.sct"
printf '\n' >"$work/a.tpl"

run() {
  local start end
  start=$(date +%s%N)
  "$bin" --batch --home "$work" "$work/a.tpl" "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
best() {
  local best=0 t
  for _ in $(seq 1 "$rounds"); do
    t=$(run "$@")
    if [ "$best" = 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  echo "$best"
}
empty=$(best)
keys=$(best --keys-file "$work/keys.txt")
template=$(best --keys '##BB')
echo "start-up alone:        ${empty} us"
echo "--keys replay:         ${keys} us"
echo "template playback:     ${template} us"
awk -v k="$keys" -v t="$template" -v e="$empty" 'BEGIN {
  printf "ratio (whole runs):    %.2f\n", t / k
  printf "ratio (less start-up): %.2f\n", (t - e) / (k - e)
  exit (t - e > 2 * (k - e)) ? 1 : 0
}'
