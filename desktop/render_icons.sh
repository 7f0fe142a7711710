#!/usr/bin/env bash
# Renders the icon's PNG sizes from quorvane.svg into icons/ (needs rsvg-convert, Debian package
# librsvg2-bin). The PNGs are kept in the repository, so a build needs no renderer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" "$here/quorvane.svg" -o "$here/icons/quorvane-$size.png"
done
