#!/usr/bin/env bash
# The README's recipe for spreading a batch over machines with GNU parallel, run on this machine
# (--sshlogin :): every page image arrives once, the failing file shows in parallel's exit status
# and its job log.
# Usage: parallel-batch.sh BIN_DIR CORPUS_DIR
set -euo pipefail

bin=$(cd "$1" && pwd)
corpus=$2
command -v parallel >/dev/null || { echo "GNU parallel is not installed (package parallel)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir pdfs
for f in minimal-document.pdf imagemagick-images.pdf "Lorem Ipsum - Andrew Jackson.pdf" \
    "ünïcödé-日本語-habibi.pdf" smile-png-renamed.pdf; do
    cp "$corpus/$f" pdfs/
done
export PATH="$bin:$PATH"

status=0
find pdfs -name '*.pdf' -print0 |
    parallel -0 --sshlogin 2/: --transferfile {} --return 'images/{/.}' --cleanup \
        --joblog batch.log --tagstring '{/}' \
        'orvane-cli --format png --dpi 10 --existing overwrite --output images/{/.} {}' \
        >out.txt 2>err.txt || status=$?

fail=0
# parallel's exit status counts the failed jobs: only the renamed PNG fails.
[ "$status" -eq 1 ] || { echo "parallel exit status $status, expected 1"; fail=1; }
grep -qP '^smile-png-renamed\.pdf\t0/1$' out.txt || { echo "no 0/1 line for the non-PDF"; fail=1; }
[ "$(grep -cP '\t1/1$' out.txt)" -eq 4 ] || { echo "expected four 1/1 lines"; cat out.txt; fail=1; }
failed=$(awk -F'\t' 'NR > 1 && $7 != 0 { print $9 }' batch.log)
case "$failed" in
*smile-png-renamed.pdf) ;;
*) echo "job log failures: $failed"; fail=1 ;;
esac

expected=$(
    printf '%s\n' "Lorem Ipsum - Andrew Jackson/Lorem Ipsum - Andrew Jackson_"{1,2}.png \
        imagemagick-images/imagemagick-images_{1,2,3,4,5,6}.png minimal-document/minimal-document_1.png \
        "ünïcödé-日本語-habibi/ünïcödé-日本語-habibi_1.png" | LC_ALL=C sort
)
got=$(cd images && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$got" != "$expected" ]; then
    echo "images differ from the expected set:"
    diff <(echo "$expected") <(echo "$got") || true
    fail=1
fi
[ $fail -eq 0 ] && echo "all $(echo "$got" | wc -l) images arrived once"
exit $fail
