#!/usr/bin/env bash
# Formats every tracked C++ source with clang-format (.clang-format at the
# root), in place; CTest's format check fails on any it would change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

formatter=$(command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
cd "$root"
git ls-files -z -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.cxx' | xargs -0 -n 50 -P "$(nproc)" "$formatter" -i
