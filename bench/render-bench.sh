#!/usr/bin/env bash
# Renders the same pages of the 117-page corpus file at 300 dpi in PNG and JPG with the engine
# (orvane-cli), one gs call over all pages, pdftoppm and mutool draw, and prints per-page medians
# and the ratios engine/peer; then the helper process's overhead per page against in-process calls.
#
#   bench/render-bench.sh            (env: BUILD_DIR, PAGES=12, REPEATS=3, DPI=300, ORVANE_CORPUS_DIR)
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$REPO/build}"
PAGES="${PAGES:-12}"
REPEATS="${REPEATS:-3}"
DPI="${DPI:-300}"

CORPUS="${ORVANE_CORPUS_DIR:-}"
if [ -z "$CORPUS" ]; then
    for c in "$REPO/../shared/corpus" /work/shared/corpus; do
        [ -f "$c/MANIFEST.tsv" ] && CORPUS="$c" && break
    done
fi
PDF="$CORPUS/GeoTopo-komprimiert.pdf"
[ -f "$PDF" ] || { echo "render-bench: GeoTopo-komprimiert.pdf not found (set ORVANE_CORPUS_DIR)" >&2; exit 2; }
for tool in gs pdftoppm mutool cmake; do
    command -v "$tool" >/dev/null || { echo "render-bench: $tool is missing (scripts/setup-deps.sh)" >&2; exit 2; }
done

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$REPO" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target orvane-cli orvane-gs-render orvane-bench-gs -j2 >/dev/null
CLI="$BUILD_DIR/bin/orvane-cli"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

now() { date +%s.%N; }

# Runs "$@" REPEATS times in a clean folder; prints the median wall time per page.
per_page_median() {
    local times=() start end
    for ((r = 0; r < REPEATS; r++)); do
        rm -rf "$WORK/out" && mkdir -p "$WORK/out"
        start=$(now)
        "$@" >/dev/null 2>&1
        end=$(now)
        times+=("$(echo "$start $end $PAGES" | awk '{ printf "%.4f", ($2 - $1) / $3 }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

engine() { "$CLI" --format "$1" --dpi "$DPI" --quality 80 --pages "1-$PAGES" --existing overwrite --output "$WORK/out" "$PDF"; }
gs_once() {
    if [ "$1" = png ]; then set -- -sDEVICE=png16m -dGraphicsAlphaBits=4; else set -- -sDEVICE=jpeg -dJPEGQ=80; fi
    gs -q -dSAFER -dBATCH -dNOPAUSE "$@" -r"$DPI" -dFirstPage=1 -dLastPage="$PAGES" \
        -sOutputFile="$WORK/out/gs_%d.img" "$PDF"
}
poppler() {
    if [ "$1" = png ]; then set -- -png; else set -- -jpeg -jpegopt quality=80; fi
    pdftoppm "$@" -r "$DPI" -f 1 -l "$PAGES" "$PDF" "$WORK/out/pp"
}
mupdf() { mutool draw -q -r "$DPI" -o "$WORK/out/mu_%d.png" "$PDF" "1-$PAGES"; }

echo "GeoTopo-komprimiert.pdf, pages 1-$PAGES, $DPI dpi, median of $REPEATS runs; seconds per page"
printf '%-6s %-9s %-9s %-9s %-9s   %-10s %-14s %-12s\n' format engine gs pdftoppm mutool engine/gs engine/pdftoppm engine/mutool
for fmt in png jpg; do
    e=$(per_page_median engine "$fmt")
    g=$(per_page_median gs_once "$fmt")
    p=$(per_page_median poppler "$fmt")
    if [ "$fmt" = png ]; then m=$(per_page_median mupdf); else m="n/a"; fi
    ratio() { [ "$2" = n/a ] && echo n/a || echo "$1 $2" | awk '{ printf "%.2f", $1 / $2 }'; }
    printf '%-6s %-9s %-9s %-9s %-9s   %-10s %-14s %-12s\n' "$fmt" "$e" "$g" "$p" "$m" \
        "$(ratio "$e" "$g")" "$(ratio "$e" "$p")" "$(ratio "$e" "$m")"
done
echo "(mutool 1.21 writes no JPEG)"

echo
echo "Helper process against in-process interpreter calls (new instance per page both ways):"
"$BUILD_DIR/bin/orvane-bench-gs" "$PDF" "$PAGES" png "$DPI" "$REPEATS"
"$BUILD_DIR/bin/orvane-bench-gs" "$PDF" "$PAGES" jpg 72 "$REPEATS"
