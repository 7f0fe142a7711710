#!/usr/bin/env bash
# The long command-sequence run: the fuzzer of the sanitizer build for SECONDS (default 3600)
# from seed SEED (default the current time), reporting how many sequences and steps it ran.
#
#   bench/command_fuzz.sh [SECONDS] [SEED]
#
# A broken invariant, a sanitizer report or a hang stops it with the seed and the sequence to
# replay (build-sanitize/tests/command_fuzz --seed S --first N --sequences 1 --verbose).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
seed=${2:-$(date +%s)}
build="$here/build-sanitize"
"$here/scripts/setup.sh" "$build" -DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF >/dev/null
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "seed $seed, $seconds seconds"
"$build/tests/command_fuzz" --seed "$seed" --sequences 1000000000 --seconds "$seconds"
