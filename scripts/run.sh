#!/usr/bin/env bash
# Builds the project, then loads an add-on into the stand-in host program on
# the shipped sample project and plays a scenario. By default Migration plays
# the user's whole road without a preference file (whole-road.json: both
# managers, both migrations, Cancel, export and import); migrate-sample.json,
# the quick run, starts from the shipped Migration preferences; "Reveal in
# Plan" runs the Shortcut add-on from its own scenario.
# Exits non-zero when a step's expectation fails.
#
#   scripts/run.sh [scenario.json [migration|shortcut]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
scenarios=$root/platform/standin/hostapp/scenarios
scenario=${1:-$scenarios/whole-road.json}
scenario=$(cd "$(dirname "$scenario")" && pwd)/$(basename "$scenario")
addon=${2:-}
if [ -z "$addon" ]; then
  case "$(basename "$scenario")" in
    reveal-in-plan*) addon=shortcut ;;
    *) addon=migration ;;
  esac
fi
case "$addon" in
  migration) addons=("$build/migration/Migration.so") ;;
  shortcut) addons=("$build/shortcut/Shortcut.so") ;;
  *) echo "unknown add-on \"$addon\": migration or shortcut" >&2; exit 2 ;;
esac

"$root/scripts/build.sh"

# The host's special folders (reports, preferences) go to a scratch folder; a
# project the scenario saves lands in the build folder.
host_root=$(mktemp -d)
trap 'rm -rf "$host_root"' EXIT
# The whole road starts without a Migration preference file; the other
# scenarios start from the shipped one.
preferences=()
case "$(basename "$scenario")" in
  whole-road*) ;;
  *) preferences=(--preferences "$root/platform/standin/hostapp/projects/sample-preferences/com.orvantagroup.halden_tools_migration.xml") ;;
esac
cd "$build"
"$build/platform/standin/hostapp/orvanta_host" --root "$host_root" \
  --project "$root/platform/standin/hostapp/projects/sample.json" \
  "${preferences[@]}" "$scenario" "${addons[@]}"
