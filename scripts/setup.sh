#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, then configures and
# builds into the given folder. Usage: scripts/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake qt6-base-dev libfontconfig-dev libgtest-dev libgmock-dev libbenchmark-dev poppler-utils fonts-dejavu-core breeze-icon-theme libqt6svg6
  xvfb xdotool openbox x11-utils desktop-file-utils)
# The side-by-side benchmark scripts also need these: QV_BENCH=1 scripts/setup.sh BUILD_DIR.
[ "${QV_BENCH:-0}" = 1 ] && packages+=(hyperfine vim vim-gtk3 tidy enscript ghostscript)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

build_dir=$1
shift
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j "${QV_JOBS:-$(nproc)}"
