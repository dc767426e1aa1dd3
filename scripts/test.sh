#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs the whole suite.
#   --sanitize  the same in build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer; a memory
#               error, a leak or undefined behaviour fails the test that hit it.
#   --tsan      the core tests (or the tests the further arguments pick) in build-tsan/ under
#               ThreadSanitizer; a data race fails the test that hit it.
# Further arguments go to ctest (for example -R settings).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
build_options=()
if [ "${1:-}" = "--sanitize" ]; then
    shift
    dir=build-asan
    build_options=(--sanitize)
elif [ "${1:-}" = "--tsan" ]; then
    shift
    dir=build-tsan
    build_options=(--tsan)
    # The core tests by default: they drive the worker's threads; the window's tests add only Qt's.
    [ $# -gt 0 ] || set -- -R '^core/'
fi
./scripts/build.sh "${build_options[@]}"
cd "$dir"
ctest --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
