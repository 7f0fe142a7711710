#!/usr/bin/env bash
# Builds Quorvane and runs every test. With --sanitize the same suite is built with the address and
# undefined-behaviour sanitizers in build-sanitize/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/build"
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$here/build-sanitize"
  extra=(-DQV_SANITIZE=ON -DQV_BUILD_BENCH=OFF)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
"$here/scripts/setup.sh" "$build" "${extra[@]}"
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure -j "${QV_JOBS:-$(nproc)}" --timeout 600
