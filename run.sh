#!/usr/bin/env bash
# Builds Quorvane into build/ (installing what is missing) and starts it on the given files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/quorvane" "$@"
