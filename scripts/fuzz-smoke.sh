#!/usr/bin/env bash
# CI: installs clang and libFuzzer if missing, builds the fuzz preset and runs every fuzz target
# briefly from its committed seeds, four at a time, so that a target that no longer builds or an
# oracle that a seed or a short run breaks fails the build. Long runs are scripts/fuzz.sh's.
# Usage: bash scripts/fuzz-smoke.sh [SECONDS]   (15 per target by default)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --fuzz
FUZZ_JOBS=4 FUZZ_SEED=1 bash scripts/fuzz.sh all "${1:-15}"
