#!/usr/bin/env bash
# Renders the 117-page corpus file at 300 dpi in PNG, JPG, TIFF, BMP and 1-bit PNG and TIFF with the
# engine (orvane-cli, default helpers and --jobs 1), one gs call over the same pages, pdftoppm and
# mutool draw where they have the format; prints wall times, the size of the images, the ratios
# engine/peer, a one-page file against one gs call, the peak memory of each render helper, and
# the peak memory of a helper on a 2400 dpi A0 page.
#
#   bench/render-bench.sh            (env: BUILD_DIR, PAGES=all, REPEATS=3, DPI=300, ORVANE_CORPUS_DIR,
#                                     FORMATS="png jpg tif bmp png-mono tif-mono", BIG=1 for the A0 page)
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

# One run of "$@" in a clean folder: prints its wall time in seconds and the MB of images it left, or
# "n/a n/a" when it left none (a tool without the format).
run_once() {
    rm -rf "$WORK/out" && mkdir -p "$WORK/out"
    local start end
    start=$(now)
    "$@" >/dev/null 2>&1 || true
    end=$(now)
    if [ -z "$(ls -A "$WORK/out")" ]; then
        echo "n/a n/a"
    else
        echo "$(echo "$start $end" | awk '{ printf "%.3f", $2 - $1 }') $(out_mb)"
    fi
}

# The median of the numbers on stdin ("n/a" when there are none).
median() {
    { grep -v '^n/a$' || true; } | sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs "$@" REPEATS times; prints the median wall time in seconds.
median_time() {
    for ((r = 0; r < REPEATS; r++)); do
        run_once "$@" | cut -d' ' -f1
    done | median
}

# The engine with its defaults (smooth text and lines, one helper per core) unless told otherwise.
engine() {
    local fmt="$1" pdf="$2" last="$3"; shift 3
    "$CLI" --format "$fmt" --dpi "$DPI" --quality 80 --pages "1-$last" --existing overwrite --output "$WORK/out" "$@" "$pdf"
}
# One gs call with the same device and smoothing. TIFF: tiff24nc, the engine's device before it
# encoded itself (uncompressed), and tiffg4 for 1-bit.
gs_once() {
    local fmt="$1" pdf="$2" last="$3"
    case "$fmt" in
    png) set -- -sDEVICE=png16m ;;
    jpg) set -- -sDEVICE=jpeg -dJPEGQ=80 ;;
    tif) set -- -sDEVICE=tiff24nc -dMaxStripSize=0 ;;
    bmp) set -- -sDEVICE=bmp16m ;;
    png-mono) set -- -sDEVICE=pngmono ;;
    tif-mono) set -- -sDEVICE=tiffg4 ;;
    esac
    gs -q -dSAFER -dBATCH -dNOPAUSE "$@" -dTextAlphaBits=4 -dGraphicsAlphaBits=4 -r"$DPI" -dFirstPage=1 \
        -dLastPage="$last" -sOutputFile="$WORK/out/gs_%d.img" "$pdf"
}
poppler() {
    case "$1" in
    png) set -- -png ;;
    jpg) set -- -jpeg -jpegopt quality=80 ;;
    tif) set -- -tiff -tiffcompression deflate ;;
    png-mono) set -- -mono ;; # PBM: pdftoppm writes no 1-bit PNG
    tif-mono) set -- -tiff -mono -tiffcompression g4 ;;
    *) return 1 ;;
    esac
    pdftoppm "$@" -r "$DPI" -f 1 -l "$PAGES" "$PDF" "$WORK/out/pp"
}
mupdf() {
    case "$1" in
    png) mutool draw -q -r "$DPI" -o "$WORK/out/mu_%d.png" "$PDF" "1-$PAGES" ;;
    png-mono) mutool draw -q -r "$DPI" -o "$WORK/out/mu_%d.pbm" "$PDF" "1-$PAGES" ;; # PBM only
    *) return 1 ;;
    esac
}
ratio() { [ "$1" = n/a ] || [ "$2" = n/a ] && echo n/a || echo "$1 $2" | awk '{ printf "%.2f", $1 / $2 }'; }
# Bytes of the images the last run left, in MB.
out_mb() { du -sb "$WORK/out" | awk '{ printf "%.1f", $1 / 1e6 }'; }
engine_mode() {
    local mode="$1"; shift
    case "$mode" in
    png-mono) engine png "$PDF" "$PAGES" --mono "$@" ;;
    tif-mono) engine tif "$PDF" "$PAGES" --mono "$@" ;;
    *) engine "$mode" "$PDF" "$PAGES" "$@" ;;
    esac
}

# The tools a format is compared over, each as the command that runs it.
tool_command() {
    local tool="$1" fmt="$2"
    case "$tool" in
    engine) echo "engine_mode $fmt" ;;
    jobs1) echo "engine_mode $fmt --jobs 1" ;;
    gs) echo "gs_once $fmt $PDF $PAGES" ;;
    pdftoppm) echo "poppler $fmt" ;;
    mutool) echo "mupdf $fmt" ;;
    esac
}
TOOLS="engine jobs1 gs pdftoppm mutool"
# A tool's "seconds/MB" in the current format's table, or n/a when it lacks the format.
cell() { [ "${med[$1]}" = n/a ] && echo n/a || echo "${med[$1]}/${sizes[$1]}MB"; }

echo "GeoTopo-komprimiert.pdf, pages 1-$PAGES, $DPI dpi, $(nproc) cores; median of $REPEATS rounds, each round"
echo "running every tool once in turn, so a machine that speeds up or slows down weighs on all of them alike;"
echo "seconds and MB of images (tif: the engine's default compression; gs tiff24nc is uncompressed)"
printf '%-9s %-14s %-14s %-14s %-14s %-14s  %-9s %-9s %-10s %-10s\n' format engine jobs1 gs pdftoppm mutool \
    engine/gs jobs1/gs engine/pp engine/mu
for fmt in ${FORMATS:-png jpg tif bmp png-mono tif-mono}; do
    declare -A times=() sizes=()
    for ((r = 0; r < REPEATS; r++)); do
        for tool in $TOOLS; do
            # The command's words are this script's own (the corpus path has no spaces).
            read -r t size <<<"$(run_once $(tool_command "$tool" "$fmt"))"
            times[$tool]+="$t "
            sizes[$tool]="$size"
        done
    done
    declare -A med=()
    for tool in $TOOLS; do
        med[$tool]=$(printf '%s\n' ${times[$tool]} | median)
    done
    printf '%-9s %-14s %-14s %-14s %-14s %-14s  %-9s %-9s %-10s %-10s\n' "$fmt" "$(cell engine)" \
        "${med[jobs1]}" "$(cell gs)" "$(cell pdftoppm)" "$(cell mutool)" "$(ratio "${med[engine]}" "${med[gs]}")" \
        "$(ratio "${med[jobs1]}" "${med[gs]}")" "$(ratio "${med[engine]}" "${med[pdftoppm]}")" \
        "$(ratio "${med[engine]}" "${med[mutool]}")"
done
echo "(mutool 1.21 writes no JPEG, TIFF or BMP, and 1-bit only as PBM; pdftoppm no BMP, 1-bit only as PBM or TIFF)"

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
        # The run's helpers only (children of the CLI the shell function started): other programs on
        # the machine may run helpers of their own.
        ppid = fields.get('PPid', '').strip()
        try:
            grand = open('/proc/%s/stat' % ppid).read().rsplit(')', 1)[1].split()[1]
        except (OSError, IndexError):
            grand = ''
        if fields.get('Name', '').strip().startswith('orvane-gs-rende') and parent in (ppid, grand):
            hwm = int(fields.get('VmHWM', '0 kB').split()[0])
            peaks[pid] = max(peaks.get(pid, 0), hwm)
    time.sleep(0.1)
for pid, kb in sorted(peaks.items()):
    print('  helper %s: %.0f MiB' % (pid, kb / 1024))
PY
wait "$CLI_PID" || true
echo "  (one A4 page at $DPI dpi in 24-bit colour is $(echo "$DPI" | awk '{ printf "%.0f", (8.27 * $1) * (11.69 * $1) * 3 / 1048576 }') MiB)"

# A 2400 dpi A0 page (79,000 x 112,000 pixels) is rendered in bands: each helper's memory stays
# bounded, in 1-bit and in colour. (JPEG ends at 65,500 pixels a side.)
if [ "${BIG:-1}" = 1 ]; then
    python3 - "$WORK/a0.pdf" <<'PY'
import sys
content = b"0.5 w 100 100 m 2284 3270 l S 100 3270 m 2284 100 l S BT /F1 200 Tf 300 1700 Td (A0 page) Tj ET"
objs = [b"<< /Type /Catalog /Pages 2 0 R >>",
        b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 2384 3370] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream",
        b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"]
out = b"%PDF-1.4\n"
offsets = []
for i, o in enumerate(objs):
    offsets.append(len(out))
    out += b"%d 0 obj\n" % (i + 1) + o + b"\nendobj\n"
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objs) + 1)
for off in offsets:
    out += b"%010d 00000 n \n" % off
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objs) + 1, xref)
open(sys.argv[1], "wb").write(out)
PY
    # Prints the helper's peak memory (VmHWM), the time and the image size of one run of the A0
    # page with the given options.
    big_page() {
        local label="$1"; shift
        rm -rf "$WORK/out" && mkdir -p "$WORK/out"
        local start status
        start=$(now)
        "$CLI" "$@" --dpi 2400 --output "$WORK/out" "$WORK/a0.pdf" >/dev/null 2>&1 &
        CLI_PID=$!
        local peak
        peak=$(python3 - "$CLI_PID" <<'PY'
import os, sys, time
parent = sys.argv[1]
peak = 0
while os.path.exists('/proc/%s' % parent):
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            status = open('/proc/%s/status' % pid).read()
        except OSError:
            continue
        fields = dict(line.split(':', 1) for line in status.splitlines() if ':' in line)
        if fields.get('Name', '').strip().startswith('orvane-gs-rende') and fields.get('PPid', '').strip() == parent:
            peak = max(peak, int(fields.get('VmHWM', '0 kB').split()[0]))
    time.sleep(0.2)
print('%.0f MiB' % (peak / 1024))
PY
)
        wait "$CLI_PID" && status=ok || status=failed
        echo "  $label: helper peak $peak, $status in $(echo "$start $(now)" | awk '{ printf "%.1f", $2 - $1 }') s," \
            "$(ls -l "$WORK"/out/* 2>/dev/null | awk '{ printf "%.1f MB", $5 / 1e6 }')"
    }
    echo
    echo "A0 page at 2400 dpi (79,000 x 112,000 pixels): peak memory of the helper, time, image size"
    big_page "1-bit PNG" --format png --mono
    big_page "colour PNG (25 GB of pixels)" --format png
    big_page "colour TIFF" --format tif
fi
