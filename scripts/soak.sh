#!/usr/bin/env bash
# Plays the headless game for HOURS of game time in random play over every screen
# (tools/soak/play-run.sh), a new process on the same save for each simulated hour, with the
# pause between two runs, the rewarded videos' settings and the clock drawn from SEED. Every
# simulated minute the script checks that cash and crystals are not negative and that the save
# file holds what the game has; after every run, that it ended well, that its log has no error
# line, and that the save exports, as a whole save, the values the game last had. The resident
# memory is read at every minute; the curve goes to soak-memory.tsv in the build folder (in
# SOAK_DIR when given) and a growth after the warm-up fails the soak.
# Usage: bash scripts/soak.sh [HOURS] [SEED]   (24 hours and seed 1 unless given; HOURS may be
#        a fraction: 0.05 is three minutes)
# Environment: TANKYARD_BUILD (build/release), SOAK_DIR (a fresh temporary folder, removed
#              after a soak that passed), SOAK_RUN_HOURS (1): simulated hours per process,
#              SOAK_MEMORY_GROWTH_KIB (8192): the growth in KiB allowed after the warm-up, or
#              "off" for none checked (an ASan build's quarantine of freed memory grows the
#              resident set).
set -euo pipefail
cd "$(dirname "$0")/.."
# sort and join agree on the order of keys.
export LC_ALL=C

hours=${1:-24}
seed=${2:-1}
run_hours=${SOAK_RUN_HOURS:-1}
total_minutes=$(awk -v h="$hours" 'BEGIN { if (h !~ /^[0-9]*\.?[0-9]+$/) exit 1; printf "%d", h * 60 + 0.5 }') || total_minutes=0
run_minutes=$(awk -v h="$run_hours" 'BEGIN { if (h !~ /^[0-9]*\.?[0-9]+$/) exit 1; printf "%d", h * 60 + 0.5 }') || run_minutes=0
if [ "$total_minutes" -lt 1 ] || [ "$run_minutes" -lt 1 ] || [[ ! $seed =~ ^[0-9]+$ ]]; then
  echo "soak.sh: HOURS (at least a minute's worth) and SOAK_RUN_HOURS are numbers of hours," \
    "SEED a whole number; usage: bash scripts/soak.sh [HOURS] [SEED]" >&2
  exit 2
fi

build=${TANKYARD_BUILD:-build/release}
if [ -z "${TANKYARD_BUILD:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tankyard >/dev/null
fi
game="$build/src/app/tankyard"

work=${SOAK_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/tankyard-soak.XXXXXX")}
data="$work/data"
rm -rf "$data"
mkdir -p "$data"
memory="${SOAK_DIR:-$build}/soak-memory.tsv"
printf 'run\tminute\trss_kib\n' >"$memory"

RANDOM=$seed
faults=0
fault() {
  echo "soak run $run: FAULT: $*" >&2
  faults=$((faults + 1))
}

saved_lines() {
  sed -n 's/^  "\([A-Z0-9_]*\)": "\(.*\)",\{0,1\}$/\1=\2/p' "$1"
}

# The keys of the save, from a new game's export.
"$game" --headless --data-dir "$work/keys" --frames 60 >/dev/null 2>&1
"$game" save export --data-dir "$work/keys" >"$work/keys.json"
saved_lines "$work/keys.json" | cut -d= -f1 >"$work/keys.txt"
rm -rf "$work/keys"

# 2026-01-01T00:00:00Z in 100-ns ticks since 0001-01-01.
clock_ticks=639030240000000000
runs=$(((total_minutes + run_minutes - 1) / run_minutes))
started=$SECONDS
for run in $(seq 1 "$runs"); do
  minutes=$((total_minutes - (run - 1) * run_minutes))
  [ "$minutes" -gt "$run_minutes" ] && minutes=$run_minutes
  play="$work/play-$run.txt"
  bash tools/soak/play-run.sh $((seed * 10000 + run)) "$minutes" "$work/keys.txt" >"$play"

  # The stand-in videos: mostly always there, now and then scarce, missing or broken. A video
  # that does not load or show is logged as an error, which these settings lead to expect.
  case $((RANDOM % 6)) in
    0) ads='"ads_fill": 0.5, "ads_fail_show": false' expected_error='Failed to load video ad. ' ;;
    1) ads='"ads_fill": "never", "ads_fail_show": false' expected_error='Failed to load video ad. ' ;;
    2) ads='"ads_fill": "always", "ads_fail_show": true' expected_error='Failed to show video ad. ' ;;
    *) ads='"ads_fill": "always", "ads_fail_show": false' expected_error='' ;;
  esac
  echo "{ $ads }" >"$work/settings.json"

  out="$work/out-$run.txt"
  fifo="$work/out.fifo"
  rm -f "$fifo"
  mkfifo "$fifo"
  "$game" --headless --data-dir "$data" --config "$work/settings.json" --clock "$clock_ticks" \
    --script "$play" >"$fifo" 2>"$work/err-$run.txt" &
  pid=$!
  : >"$out"
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$out"
    case $line in
      "minute "*)
        rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        printf '%s\t%s\t%s\n' "$run" "$(((run - 1) * run_minutes + ${line#minute }))" "${rss:-?}" >>"$memory"
        ;;
    esac
  done <"$fifo"
  status=0
  wait "$pid" || status=$?
  rm -f "$fifo"

  if [ "$status" -ne 0 ]; then
    fault "the game ended with $status: $(grep -v '^\[info\]\|^\[warning\]' "$work/err-$run.txt" | tail -3)"
  fi
  cp "$data/tankyard.log" "$work/log-$run.txt"
  errors=$(grep '^\[error\]' "$data/tankyard.log" |
    { if [ -n "$expected_error" ]; then grep -v -F "[error] $expected_error"; else cat; fi; } || true)
  if [ -n "$errors" ]; then
    fault "error in the log: $(head -3 <<<"$errors")"
  fi
  export_file="$work/export-$run.json"
  if ! "$game" save export --data-dir "$data" >"$export_file" 2>"$work/export-err.txt"; then
    fault "save export failed: $(cat "$work/export-err.txt")"
    break
  fi
  rm -rf "$work/import"
  if ! "$game" save import "$export_file" --data-dir "$work/import" >/dev/null 2>"$work/import-err.txt"; then
    fault "the export is not a whole save: $(cat "$work/import-err.txt")"
  fi
  # The game prints "KEY=" and the value on the next line, the export "KEY": "VALUE".
  if [ "$status" -eq 0 ]; then
    awk 'f && /=$/ { key = $0; getline value; print key value } $0 == "final" { f = 1 }' "$out" |
      sort >"$work/game-values.txt"
    # A key first written during the run was not printed; the next run prints it.
    saved_lines "$export_file" | sort | join -t= -o 1.1,1.2 - <(cut -d= -f1 "$work/game-values.txt") |
      sort >"$work/saved-values.txt"
    if ! diff "$work/game-values.txt" "$work/saved-values.txt" >"$work/values.diff"; then
      fault "the save does not reload to the game's values: $(head -6 "$work/values.diff")"
    fi
  fi
  saved_lines "$export_file" | cut -d= -f1 | sort -u - "$work/keys.txt" >"$work/keys.next"
  mv "$work/keys.next" "$work/keys.txt"
  money=$(sed -n 's/^  "MONEY": "\(.*\)",\{0,1\}$/\1/p' "$export_file")
  crystals=$(sed -n 's/^  "CRYSTALS": "\(.*\)",\{0,1\}$/\1/p' "$export_file")
  prestige=$(sed -n 's/^  "PRESTIGE_COUNT": "\(.*\)",\{0,1\}$/\1/p' "$export_file")
  echo "soak run $run/$runs: $minutes minutes, cash $money, crystals $crystals, prestige $prestige," \
    "$((SECONDS - started)) s so far"
  [ "$faults" -eq 0 ] || break

  # Away between two runs: seconds, or long enough for the offline window, or a clock set back.
  time=$(sed -n 's/^  "TIME": "\(.*\)",\{0,1\}$/\1/p' "$export_file")
  case $((RANDOM % 4)) in
    0) gap=$((RANDOM % 30)) ;;
    1) gap=-$((RANDOM % 300)) ;;
    *) gap=$((RANDOM % 20000 + 60)) ;;
  esac
  clock_ticks=$((time + gap * 10000000))
done

# Memory: after a warm-up of a quarter of each run (at least two minutes), the resident set of
# a run grows by no more than SOAK_MEMORY_GROWTH_KIB.
growth=$(awk -F'\t' -v warm="$run_minutes" 'NR > 1 && $3 != "?" {
    minute = ($2 - 1) % warm
    if (minute < (warm / 4 > 2 ? warm / 4 : 2)) next
    if (!($1 in first)) first[$1] = $3
    if ($3 - first[$1] > most) { most = $3 - first[$1]; at = $1 }
  }
  END { printf "%d %s\n", most, (most > 0 ? "in run " at : "in any run") }' "$memory")
growth_kib=${growth%% *}
rss_min=$(awk -F'\t' 'NR > 1 && $3 != "?" && (m == "" || $3 < m) { m = $3 } END { print m }' "$memory")
rss_max=$(awk -F'\t' 'NR > 1 && $3 != "?" && $3 > m { m = $3 } END { print m }' "$memory")
echo "soak memory: resident ${rss_min:-?} to ${rss_max:-?} KiB, the most a run grew after its warm-up" \
  "${growth_kib} KiB ${growth#* }; every minute's sample in $memory"
allowed_growth=${SOAK_MEMORY_GROWTH_KIB:-8192}
if [ "$allowed_growth" != off ] && [ "$growth_kib" -gt "$allowed_growth" ]; then
  echo "soak: FAULT: the resident memory grew by $growth_kib KiB after the warm-up ${growth#* }" >&2
  faults=$((faults + 1))
fi
echo "soak: $total_minutes simulated minutes in $runs runs (seed $seed), $((SECONDS - started)) s," \
  "$faults faults"
if [ "$faults" -eq 0 ] && [ -z "${SOAK_DIR:-}" ]; then
  rm -rf "$work"
elif [ "$faults" -ne 0 ]; then
  echo "soak: the runs' scripts, output, logs and exports are in $work" >&2
fi
[ "$faults" -eq 0 ]
