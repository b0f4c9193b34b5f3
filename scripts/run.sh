#!/usr/bin/env bash
# Builds the project, then plays a scenario in the stand-in host program with
# the add-on it needs on the shipped sample project.
set -euo pipefail

usage() {
  cat <<'EOF'
usage: scripts/run.sh [--project FILE] [host program option...] [SCENARIO.json [migration|shortcut|test]]

Builds the project (CMake's output goes to run-build.log in the build folder
and is printed only when the build fails), then plays SCENARIO in the stand-in
host program (build/host/program/orvanta_host) and exits with its
exit code: 0 every step held, 1 a step failed, 2 unusable input.

  SCENARIO         default host/program/scenarios/whole-road.json,
                   Migration's whole road
  migration|shortcut|test
                   the add-on library to load; by default the one the scenario
                   names in "library", else Migration
  --project FILE   the open project (default the shipped sample project,
                   host/program/projects/sample.json)
  --help, -h       prints this text

Other options go to the host program (orvanta_host --help lists them), e.g.
--verbose, --log FILE, --report FILE, --keep-going, --preferences FILE.

A scenario may name what it needs in top-level fields, each on its own line:
  "library": "migration"      the add-on it loads: migration, shortcut, test or none
  "workingFolder": ".."       the folder it runs in, from the scenario's folder
                              (default: the build folder, where saved projects land)
  "preferences": "none"       Migration's preference file, from the scenario's
                              folder, or none (default: the shipped sample preferences)

Environment: BUILD_DIR selects the build folder (default build/);
ORVANTA_SKIP_BUILD=1 plays with what is already built; ORVANTA_RUN_FOLDER
is the working folder of a scenario that names none (default the build folder).
EOF
}

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
program=$root/host/program
project=$program/projects/sample.json
host_options=()
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    --project)
      [ $# -ge 2 ] || { echo "run.sh: --project needs a file" >&2; exit 2; }
      [ -f "$2" ] || { echo "run.sh: $2: no such project file" >&2; exit 2; }
      project=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --root|--preferences|--report|--log)
      [ $# -ge 2 ] || { echo "run.sh: $1 needs a value" >&2; exit 2; }
      case "$2" in /*) value=$2 ;; *) value=$PWD/$2 ;; esac
      host_options+=("$1" "$value"); shift 2 ;;
    -*) host_options+=("$1"); shift ;;
    *) positional+=("$1"); shift ;;
  esac
done
[ ${#positional[@]} -le 2 ] || { echo "run.sh: too many arguments (see --help)" >&2; exit 2; }
scenario=${positional[0]:-$program/scenarios/whole-road.json}
[ -f "$scenario" ] || { echo "run.sh: $scenario: no such scenario" >&2; exit 2; }
scenario=$(cd "$(dirname "$scenario")" && pwd)/$(basename "$scenario")
scenario_folder=$(dirname "$scenario")

# A top-level text field of the scenario, on its own line; empty when absent.
field() {
  sed -n 's/^[[:space:]]*"'"$1"'"[[:space:]]*:[[:space:]]*"\([^"]*\)".*/\1/p' "$scenario" | head -n 1
}

addon=${positional[1]:-$(field library)}
case "${addon:-migration}" in
  migration) addons=("$build/migration/Migration.so") ;;
  shortcut) addons=("$build/shortcut/Shortcut.so") ;;
  test) addons=("$build/tests/runtime/orvanta_test_addon.so") ;;
  none) addons=() ;;
  *) echo "run.sh: unknown add-on \"$addon\": migration, shortcut, test or none" >&2; exit 2 ;;
esac

if [ "${ORVANTA_SKIP_BUILD:-}" != 1 ]; then
  mkdir -p "$build"
  if ! BUILD_DIR=$build "$root/scripts/build.sh" >"$build/run-build.log" 2>&1; then
    cat "$build/run-build.log" >&2
    echo "run.sh: the build failed (its output is above and in $build/run-build.log)" >&2
    exit 1
  fi
fi
host=$build/host/program/orvanta_host
[ -x "$host" ] || { echo "run.sh: $host is not built" >&2; exit 2; }

preferences=$(field preferences)
preference_options=()
case "$preferences" in
  none) ;;
  "") preference_options=(--preferences "$program/projects/sample-preferences/com.orvantagroup.halden_tools_migration.xml") ;;
  /*) preference_options=(--preferences "$preferences") ;;
  *) preference_options=(--preferences "$scenario_folder/$preferences") ;;
esac
working=$(field workingFolder)
case "$working" in
  "") working=${ORVANTA_RUN_FOLDER:-$build} ;;
  /*) ;;
  *) working=$scenario_folder/$working ;;
esac

# The host's special folders (reports, preferences) go to a scratch folder,
# removed at the end.
host_root=$(mktemp -d)
trap 'rm -rf "$host_root"' EXIT
cd "$working"
status=0
"$host" --root "$host_root" --project "$project" "${preference_options[@]}" \
  "${host_options[@]}" "$scenario" "${addons[@]}" || status=$?
exit "$status"
