#!/usr/bin/env bash
# Builds the project, then loads the Shortcut add-on into the stand-in host
# program on the shipped sample project and plays a scenario (default: "Reveal
# in Plan" on a selection made in the 3D window). Exits non-zero when a step's
# expectation fails.
#
#   scripts/run.sh [scenario.json]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
scenario=${1:-$root/platform/standin/hostapp/scenarios/reveal-in-plan.json}

"$root/scripts/build.sh"

addons=("$build/shortcut/Shortcut.so")

# The host's special folders (reports, preferences) go to a scratch folder.
host_root=$(mktemp -d)
trap 'rm -rf "$host_root"' EXIT
"$build/platform/standin/hostapp/orvanta_host" --root "$host_root" \
  --project "$root/platform/standin/hostapp/projects/sample.json" "$scenario" "${addons[@]}"
