#!/usr/bin/env bash
# Renders the PNG sizes of the program icon from its SVG (needs rsvg-convert, Debian package
# librsvg2-bin). The PNGs are kept in the repository, so a build does not need this.
set -euo pipefail
cd "$(dirname "$0")/icons/hicolor"
svg=scalable/apps/com.orvane.VraxNetControl.svg
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "${size}x${size}/apps/com.orvane.VraxNetControl.png"
done
