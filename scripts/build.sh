#!/usr/bin/env bash
# Configures and builds the project in build/ (or $BUILD_DIR), warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DORVANTA_WERROR=ON "$@"
cmake --build "$build" --parallel "$(nproc)"
