#!/usr/bin/env bash
# Builds the project, then loads the add-ons into the stand-in host program and
# plays a scenario (default: the shipped one). Exits non-zero when a step's
# expectation fails.
#
#   scripts/run.sh [scenario.json]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
scenario=${1:-$root/platform/hostapp/scenarios/test-addon.json}

"$root/scripts/build.sh"

# The test add-on stands in for the project's add-ons until they are built.
addons=("$build/tests/environment/orvanta_test_addon.so")

# The host's special folders (reports, preferences) go to a scratch folder.
host_root=$(mktemp -d)
trap 'rm -rf "$host_root"' EXIT
"$build/platform/hostapp/orvanta_host" --root "$host_root" "$scenario" "${addons[@]}"
