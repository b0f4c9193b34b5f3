#!/usr/bin/env bash
# Configures and builds the project in build/ (or $BUILD_DIR), warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DORVANTA_WERROR=ON "$@"
# As many jobs as the cores this process may use; a load-average limit would
# hold a shared machine's build to one job at a time.
cmake --build "$build" --parallel "$(nproc)"
