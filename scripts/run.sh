#!/usr/bin/env bash
# Builds the program (installing what is missing) and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec build/bin/orvane "$@"
