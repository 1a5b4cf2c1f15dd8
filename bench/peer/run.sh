#!/bin/sh
# Side-by-side peer benchmark of the per-frame amount work: our exact amount types (bench_peer)
# against the JavaScript library break_infinity.js run with node, on the same amounts.
#
#   cmake --preset release -B build/release
#   cmake --build build/release --target bench_peer
#   bench/peer/run.sh build/release
#
# The library is installed from the npm registry into <build dir>/peer, never into the game.
# Prints both rates in operations (frames) per second and their ratio.
set -eu

build_dir=${1:-build/release}
script_dir=$(cd "$(dirname "$0")" && pwd)
peer_dir="$build_dir/peer"
ours="$build_dir/bench/peer/bench_peer"

if [ ! -x "$ours" ]; then
    echo "run.sh: $ours not found; build the bench_peer target of a release build first" >&2
    exit 1
fi

mkdir -p "$peer_dir"
npm install --silent --no-audit --no-fund --prefix "$peer_dir" break_infinity.js

"$ours" --write-inputs "$peer_dir/inputs.json"
"$ours" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out_format=json --benchmark_out="$peer_dir/ours.json"
node "$script_dir/frame.js" "$peer_dir/inputs.json" "$peer_dir" >"$peer_dir/theirs.json"

node - "$peer_dir/ours.json" "$peer_dir/theirs.json" <<'SUMMARY'
const fs = require('fs');
const ours = JSON.parse(fs.readFileSync(process.argv[2], 'utf8')).benchmarks
  .find((entry) => entry.run_name === 'FrameAmountWork' && entry.aggregate_name === 'median')
  .items_per_second;
const theirs = JSON.parse(fs.readFileSync(process.argv[3], 'utf8')).opsPerSecond;
console.log(`tankyard (exact):    ${Math.round(ours)} frames/s`);
console.log(`break_infinity.js:   ${Math.round(theirs)} frames/s`);
console.log(`ratio ours/theirs:   ${(ours / theirs).toFixed(2)}`);
SUMMARY
