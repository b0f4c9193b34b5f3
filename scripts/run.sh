#!/usr/bin/env bash
# Builds the project, then loads an add-on into the stand-in host program on
# the shipped sample project with its shipped Migration preferences and plays
# a scenario. By default Migration plays "Migrate Objects…" over the entire
# project, then "Migrate Attributes…" over the current view; "Reveal in Plan"
# runs the Shortcut add-on from its own scenario.
# Exits non-zero when a step's expectation fails.
#
#   scripts/run.sh [scenario.json [migration|shortcut]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
scenarios=$root/platform/standin/hostapp/scenarios
scenario=${1:-$scenarios/migrate-sample.json}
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
cd "$build"
"$build/platform/standin/hostapp/orvanta_host" --root "$host_root" \
  --project "$root/platform/standin/hostapp/projects/sample.json" \
  --preferences "$root/platform/standin/hostapp/projects/sample-preferences/com.orvantagroup.halden_tools_migration.xml" \
  "$scenario" "${addons[@]}"
