#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/.
#   --sanitize        build into build-asan/ with AddressSanitizer and UndefinedBehaviorSanitizer
#   --tsan            build into build-tsan/ with ThreadSanitizer
#   ORVANE_WERROR=ON  (environment) turns compiler warnings into errors, as CI does
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    options+=(-DORVANE_SANITIZE=ON)
elif [ "${1:-}" = "--tsan" ]; then
    dir=build-tsan
    options+=(-DORVANE_TSAN=ON)
fi
if [ -n "${ORVANE_WERROR:-}" ]; then
    options+=("-DORVANE_WERROR=${ORVANE_WERROR}")
fi
./scripts/setup-deps.sh
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
