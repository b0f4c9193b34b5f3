#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (or $FUZZ_BUILD_DIR)
# and runs each for $FUZZ_SECONDS seconds (30) on a copy of its seeds, as
# many at once as there are cores. Fails when a product object is built
# without coverage instrumentation, when a target cannot be built or when it
# finds a crash, a leak or a hang; its input is kept in the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-30}

"$root/scripts/setup.sh" clang
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DORVANTA_WERROR=ON \
  -DORVANTA_FUZZ=ON -DORVANTA_SANITIZE=ON "$@"
list=$build/tests/fuzz/fuzzers.tsv
if [ ! -s "$list" ]; then
  echo "fuzz.sh: no libFuzzer targets configured (is clang's fuzzer runtime installed?)" >&2
  exit 1
fi
# Coverage is seen only in instrumented code: every product object must be.
ctest --test-dir "$build" -R "^fuzz_instrumentation_check$" --no-tests=error --output-on-failure
cmake --build "$build" --parallel "$(nproc)" --target fuzzers

work=$(mktemp -d "${TMPDIR:-/tmp}/orvanta-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
artifacts=$build/fuzz-artifacts

# Runs one target; its output goes to $work/<name>.log.
run_target() {
  local name=$1 binary=$2 dictionary=$3
  shift 3
  local folders=() index=0 seed
  for seed in "$@"; do
    mkdir -p "$work/$name/$index"
    cp -R "$seed/." "$work/$name/$index/"
    folders+=("$work/$name/$index")
    index=$((index + 1))
  done
  local options=(-max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=1
                 -artifact_prefix="$work/$name-")
  if [ "$dictionary" != - ]; then options+=(-dict="$dictionary"); fi
  "$binary" "${options[@]}" "${folders[@]}" >"$work/$name.log" 2>&1
}

names=()
while IFS=$'\t' read -r name binary dictionary seeds; do
  IFS=$'\t' read -r -a folders <<<"$seeds"
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  (if run_target "$name" "$binary" "$dictionary" "${folders[@]}"; then echo 0; else echo $?; fi) \
    >"$work/$name.status" &
  names+=("$name")
done <"$list"
wait

failed=0
for name in "${names[@]}"; do
  if [ "$(cat "$work/$name.status")" = 0 ]; then
    # The last status line: runs, coverage and inputs a second.
    echo "$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$name.log" | tail -n 1)"
  else
    failed=1
    echo "$name: FAILED" >&2
    tail -n 60 "$work/$name.log" >&2
    mkdir -p "$artifacts"
    cp "$work/$name-"* "$artifacts/" 2>/dev/null && echo "$name: input kept in $artifacts" >&2
  fi
done
exit "$failed"
