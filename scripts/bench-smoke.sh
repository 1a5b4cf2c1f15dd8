#!/usr/bin/env bash
# Builds the whole release preset and runs every benchmark program once, briefly, then the peer
# benchmark, so that CI notices a benchmark that no longer builds, starts or finishes. Numbers
# from runs this short mean nothing: the README says how to measure.
# Usage: bash scripts/bench-smoke.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/release
# One short batch per benchmark; a benchmark that fixes its own time or iterations keeps them.
min_time=0.01

bash scripts/install-deps.sh --peer
cmake --preset release
cmake --build --preset release --parallel "$(nproc)"

# The desktop benchmarks open a window: a virtual display, Mesa's software renderer and no sound
# card, as the README runs them.
run_on_display() {
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}

# A benchmark that skips with an error still exits with 0, so its output is checked too.
run_benchmark() {
  local program=$1
  local output
  echo "== $program"
  case "$program" in
    "$build"/bench/desktop/*) output=$(run_on_display "$program" --benchmark_min_time="$min_time" 2>&1) ;;
    *) output=$("$program" --benchmark_min_time="$min_time" 2>&1) ;;
  esac
  echo "$output"
  if grep -q "ERROR OCCURRED" <<<"$output"; then
    echo "bench-smoke.sh: $program reported an error" >&2
    return 1
  fi
}

mapfile -t programs < <(find "$build/bench" -type f -executable -name 'bench_*' | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "bench-smoke.sh: no benchmark programs in $build/bench" >&2
  exit 1
fi
for program in "${programs[@]}"; do
  run_benchmark "$program"
done

echo "== bench/peer/run.sh"
bash bench/peer/run.sh "$build"
