#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNG sizes from its SVG into data/icons/.
# The PNGs are kept in the tree; run this after changing the SVG and commit
# them too. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
ID=io.github.matematika.matematika
SVG="data/icons/hicolor/scalable/apps/$ID.svg"
for size in 16 22 24 32 48 64 128 256; do
  dir="data/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$dir"
  rsvg-convert --width "$size" --height "$size" "$SVG" --output "$dir/$ID.png"
done
