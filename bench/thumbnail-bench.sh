#!/usr/bin/env bash
# The page picker on a 300-page document made from the corpus with qpdf: time to the first screenful of
# thumbnails, the longest stall of the window's thread while scrolling to the end, the cache's peak bytes.
# Usage: bench/thumbnail-bench.sh [build-dir]   (ORVANE_CORPUS_DIR overrides the corpus folder)
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
corpus="${ORVANE_CORPUS_DIR:-$here/../shared/corpus}"
[ -f "$corpus/MANIFEST.tsv" ] || corpus=/work/shared/corpus
src="$corpus/GeoTopo-komprimiert.pdf"

cmake --build "$build" --target orvane-bench-thumbnails >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# 117 + 117 + 66 pages.
qpdf --empty --pages "$src" "$src" "$src" 1-66 -- "$work/big.pdf"
qpdf --encrypt user owner 256 -- "$work/big.pdf" "$work/big-protected.pdf"

echo "== 300 pages"
"$build/bin/orvane-bench-thumbnails" "$work/big.pdf"
echo "== 300 pages, AES-256, opened with the user password"
"$build/bin/orvane-bench-thumbnails" "$work/big-protected.pdf" user
