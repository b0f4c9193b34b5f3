#!/usr/bin/env bash
# Configures and builds the project in build/ (or $BUILD_DIR), warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DORVANTA_WERROR=ON "$@"
# The load limit keeps several builds on one machine from swamping it.
cmake --build "$build" --parallel "$(nproc)" -- -l "$(( $(nproc) * 2 ))"
