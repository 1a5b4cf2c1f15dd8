#!/usr/bin/env bash
# Builds the fuzz preset and runs one libFuzzer target for a while, or every target in turn.
# Each target keeps its growing corpus in build/fuzz/corpus/TARGET (seeded from
# tests/fuzz/corpus/TARGET, and for content_package from the packages the build made) and writes
# any crash or oracle failure to build/fuzz/crashes/TARGET/. Reproduce one with
#   build/fuzz/tests/fuzz/fuzz_TARGET build/fuzz/crashes/TARGET/crash-...
# Usage: bash scripts/fuzz.sh TARGET|all [SECONDS]   (SECONDS: 600 by default)
#   FUZZ_JOBS=N runs N targets at once for "all" (1 by default); FUZZ_SEED fixes libFuzzer's seed.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/fuzz
targets=(amount_text decimal_text save_text content_catalogue settings script_parser
  content_package save_keys save_load save_import)
target="${1:-}"
seconds="${2:-600}"

usage() {
  echo "usage: bash scripts/fuzz.sh TARGET|all [SECONDS]; targets: ${targets[*]}" >&2
  exit 2
}

[ -n "$target" ] || usage
if [ "$target" != all ] && [[ ! " ${targets[*]} " =~ " $target " ]]; then
  usage
fi
[[ "$seconds" =~ ^[0-9]+$ ]] || usage

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "${FUZZ_BUILD_JOBS:-$(nproc)}"

# The packages are a few hundred kilobytes each, a number's text is short, and every other input
# is text of a few lines.
max_len() {
  case "$1" in
    content_package) echo 1048576 ;;
    amount_text | decimal_text | save_text) echo 256 ;;
    *) echo 4096 ;;
  esac
}

run_target() {
  local name=$1
  local corpus="$build/corpus/$name"
  local crashes="$build/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  local seeds=("tests/fuzz/corpus/$name")
  [ "$name" = content_package ] && seeds=("$build/content")
  local options=(-max_total_time="$seconds" -max_len="$(max_len "$name")" -rss_limit_mb=4096
    -print_final_stats=1 -artifact_prefix="$crashes/")
  [ -f "tests/fuzz/dict/$name.dict" ] && options+=(-dict="tests/fuzz/dict/$name.dict")
  [ -n "${FUZZ_SEED:-}" ] && options+=(-seed="$FUZZ_SEED")
  echo "== fuzz_$name for ${seconds}s"
  # ASan's leak check runs at exit only; an oracle failure aborts with its own message.
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
    nice -n 10 "$build/tests/fuzz/fuzz_$name" "${options[@]}" "$corpus" "${seeds[@]}"
}

if [ "$target" != all ]; then
  run_target "$target"
  exit
fi

# Every target, FUZZ_JOBS at a time, each with its own log; the first failure is reported once
# all have finished.
jobs="${FUZZ_JOBS:-1}"
mkdir -p "$build/logs"
failed=()
pids=()
names=()
wait_for_one() {
  local status=0
  wait "${pids[0]}" || status=$?
  if [ "$status" -ne 0 ]; then
    failed+=("${names[0]}")
    tail -n 40 "$build/logs/${names[0]}.log" >&2
  fi
  grep -h "stat::number_of_executed_units" "$build/logs/${names[0]}.log" |
    sed "s/^/${names[0]}: /" || true
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
}
for name in "${targets[@]}"; do
  [ ${#pids[@]} -ge "$jobs" ] && wait_for_one
  run_target "$name" >"$build/logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
while [ ${#pids[@]} -gt 0 ]; do
  wait_for_one
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: failed: ${failed[*]} (inputs in $build/crashes/, logs in $build/logs/)" >&2
  exit 1
fi
