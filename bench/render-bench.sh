#!/usr/bin/env bash
# Renders the 117-page corpus file at 300 dpi in PNG and JPG with the engine (orvane-cli, default
# helpers and --jobs 1), one gs call over the same pages, pdftoppm and mutool draw; prints wall
# times, the ratios engine/peer, a one-page file against one gs call, and the peak memory of each
# render helper.
#
#   bench/render-bench.sh            (env: BUILD_DIR, PAGES=all, REPEATS=3, DPI=300, ORVANE_CORPUS_DIR)
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$REPO/build}"
REPEATS="${REPEATS:-3}"
DPI="${DPI:-300}"

CORPUS="${ORVANE_CORPUS_DIR:-}"
if [ -z "$CORPUS" ]; then
    for c in "$REPO/../shared/corpus" /work/shared/corpus; do
        [ -f "$c/MANIFEST.tsv" ] && CORPUS="$c" && break
    done
fi
PDF="$CORPUS/GeoTopo-komprimiert.pdf"
ONE="$CORPUS/minimal-document.pdf"
[ -f "$PDF" ] || { echo "render-bench: GeoTopo-komprimiert.pdf not found (set ORVANE_CORPUS_DIR)" >&2; exit 2; }
for tool in gs pdftoppm mutool cmake python3; do
    command -v "$tool" >/dev/null || { echo "render-bench: $tool is missing (scripts/setup-deps.sh)" >&2; exit 2; }
done
PAGES="${PAGES:-$(pdfinfo "$PDF" | awk '/^Pages:/ { print $2 }')}"

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$REPO" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$BUILD_DIR" --target orvane-cli orvane-gs-render -j2 >/dev/null
CLI="$BUILD_DIR/bin/orvane-cli"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

now() { date +%s.%N; }

# Runs "$@" REPEATS times in a clean folder; prints the median wall time in seconds.
median_time() {
    local times=() start end
    for ((r = 0; r < REPEATS; r++)); do
        rm -rf "$WORK/out" && mkdir -p "$WORK/out"
        start=$(now)
        "$@" >/dev/null 2>&1
        end=$(now)
        times+=("$(echo "$start $end" | awk '{ printf "%.3f", $2 - $1 }')")
    done
    printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The engine with its defaults (smooth text and lines, one helper per core) unless told otherwise.
engine() {
    local fmt="$1" pdf="$2" last="$3"; shift 3
    "$CLI" --format "$fmt" --dpi "$DPI" --quality 80 --pages "1-$last" --existing overwrite --output "$WORK/out" "$@" "$pdf"
}
# One gs call with the same device and smoothing.
gs_once() {
    local fmt="$1" pdf="$2" last="$3"
    if [ "$fmt" = png ]; then set -- -sDEVICE=png16m; else set -- -sDEVICE=jpeg -dJPEGQ=80; fi
    gs -q -dSAFER -dBATCH -dNOPAUSE "$@" -dTextAlphaBits=4 -dGraphicsAlphaBits=4 -r"$DPI" -dFirstPage=1 \
        -dLastPage="$last" -sOutputFile="$WORK/out/gs_%d.img" "$pdf"
}
poppler() {
    if [ "$1" = png ]; then set -- -png; else set -- -jpeg -jpegopt quality=80; fi
    pdftoppm "$@" -r "$DPI" -f 1 -l "$PAGES" "$PDF" "$WORK/out/pp"
}
mupdf() { mutool draw -q -r "$DPI" -o "$WORK/out/mu_%d.png" "$PDF" "1-$PAGES"; }
ratio() { [ "$2" = n/a ] && echo n/a || echo "$1 $2" | awk '{ printf "%.2f", $1 / $2 }'; }

echo "GeoTopo-komprimiert.pdf, pages 1-$PAGES, $DPI dpi, median of $REPEATS runs, $(nproc) cores; seconds"
printf '%-5s %-8s %-8s %-8s %-8s %-8s  %-9s %-12s %-11s %-10s\n' format engine jobs1 gs pdftoppm mutool \
    engine/gs jobs1/gs engine/pdftoppm engine/mutool
for fmt in png jpg; do
    e=$(median_time engine "$fmt" "$PDF" "$PAGES")
    e1=$(median_time engine "$fmt" "$PDF" "$PAGES" --jobs 1)
    g=$(median_time gs_once "$fmt" "$PDF" "$PAGES")
    p=$(median_time poppler "$fmt")
    if [ "$fmt" = png ]; then m=$(median_time mupdf); else m="n/a"; fi
    printf '%-5s %-8s %-8s %-8s %-8s %-8s  %-9s %-12s %-11s %-10s\n' "$fmt" "$e" "$e1" "$g" "$p" "$m" \
        "$(ratio "$e" "$g")" "$(ratio "$e1" "$g")" "$(ratio "$e" "$p")" "$(ratio "$e" "$m")"
done
echo "(mutool 1.21 writes no JPEG)"

echo
e=$(median_time engine png "$ONE" 1)
g=$(median_time gs_once png "$ONE" 1)
echo "One-page file (minimal-document.pdf, PNG): engine $e s, one gs call $g s, difference $(echo "$e $g" | awk '{ printf "%.0f", ($1 - $2) * 1000 }') ms"

echo
echo "Peak memory of each render helper (VmHWM), whole file, PNG, $DPI dpi:"
rm -rf "$WORK/out" && mkdir -p "$WORK/out"
engine png "$PDF" "$PAGES" >/dev/null 2>&1 &
CLI_PID=$!
python3 - "$CLI_PID" <<'PY'
import os, sys, time
parent = sys.argv[1]
peaks = {}
def alive(pid):
    return os.path.exists('/proc/%s' % pid)
while alive(parent):
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            status = open('/proc/%s/status' % pid).read()
        except OSError:
            continue
        fields = dict(line.split(':', 1) for line in status.splitlines() if ':' in line)
        # The run's helpers: no other render helpers run while the benchmark does.
        if fields.get('Name', '').strip().startswith('orvane-gs-rende'):
            hwm = int(fields.get('VmHWM', '0 kB').split()[0])
            peaks[pid] = max(peaks.get(pid, 0), hwm)
    time.sleep(0.1)
for pid, kb in sorted(peaks.items()):
    print('  helper %s: %.0f MiB' % (pid, kb / 1024))
PY
wait "$CLI_PID" || true
echo "  (one A4 page at $DPI dpi in 24-bit colour is $(echo "$DPI" | awk '{ printf "%.0f", (8.27 * $1) * (11.69 * $1) * 3 / 1048576 }') MiB)"
