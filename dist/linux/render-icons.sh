#!/usr/bin/env bash
# Renders the hicolor PNG icons from the scalable icon. Run after editing the SVG and commit the PNGs,
# so that building and installing need no SVG renderer. Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
id=io.github.orvane.Orvane
svg="$here/icons/$id.svg"
for size in 16 22 24 32 48 64 128 256; do
    out="$here/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$out"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$svg" --output "$out/$id.png"
done
