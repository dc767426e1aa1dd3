#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs the whole suite.
#   --sanitize  the same in build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer; a memory
#               error, a leak or undefined behaviour fails the test that hit it.
# Further arguments go to ctest (for example -R settings).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
build_options=()
if [ "${1:-}" = "--sanitize" ]; then
    shift
    dir=build-asan
    build_options=(--sanitize)
fi
./scripts/build.sh "${build_options[@]}"
cd "$dir"
ctest --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
