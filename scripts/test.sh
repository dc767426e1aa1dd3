#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
cd build
ctest --output-on-failure --no-tests=error --parallel "$(nproc)" "$@"
