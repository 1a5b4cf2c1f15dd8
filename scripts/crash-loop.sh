#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments while it plays (clicks, purchases, the
# offline window), restarts it on the same save and checks after every round that nothing was
# lost: the save opens and exports as a whole save (the export imports into an empty folder),
# the log has no error line, no save was set aside as damaged, the cash of the save is what the
# game last showed less at most one second of production, and the next run starts from it (an
# offline payout only adds).
# Usage: bash scripts/crash-loop.sh [ROUNDS] [SEED]   (10 rounds and seed 1 unless given)
# Environment: TANKYARD_BUILD (build/release), KEEP=1 keeps the data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-10}
seed=${2:-1}
case "$rounds$seed" in
  *[!0-9]*)
    echo "crash-loop.sh: ROUNDS and SEED are whole numbers; usage: bash scripts/crash-loop.sh [ROUNDS] [SEED]" >&2
    exit 2
    ;;
esac

build=${TANKYARD_BUILD:-build/release}
if [ -z "${TANKYARD_BUILD:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target tankyard >/dev/null
fi
game="$build/src/app/tankyard"

work=$(mktemp -d "${TMPDIR:-/tmp}/tankyard-crash-loop.XXXXXX")
data="$work/data"
mkdir -p "$data"
if [ "${KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$work"' EXIT
else
  echo "data folder: $data"
fi

# The round's play: past the loading screen and the tutorial, then ticks of purchases, a
# clicker tap and a little time, each tick printing "tick", the saved cash and the production.
# "buying" comes before the purchases, so a kill among them is known: the cash may then have
# dropped by a price since the tick before.
play="$work/play.txt"
{
  echo "wait Canvas/Hub/ClickerButton"
  echo "wait-gone LoadingCanvas/Loading/Content"
  echo "wait-gone LoadingCanvas/Loading/General"
  printf 'echo tick\nsave MONEY\ntext Canvas/Hub/ProductionText\n'
  for tick in $(seq 1 6000); do
    echo "click-if Canvas/OfflineEarnings/Window/Panel/CloseButton"
    echo "click-if Canvas/ClickerChallenge/Window/Panel/SkipButton"
    echo "click-if Canvas/BoostPanel/Window/Panel/CloseButton"
    echo "echo buying"
    # A part a tick, round the Tiger's 22.
    printf 'click-if Canvas/ShopPanel/BuildShop/List/Content/Part%02d/BuyButton\n' $((tick % 22 + 1))
    echo "click-if Canvas/ShopPanel/UpgradeShop/List/Content/Part01/BuyButton"
    echo "echo tick"
    echo "save MONEY"
    echo "text Canvas/Hub/ProductionText"
    echo "click-if Canvas/Hub/ClickerButton"
    # The tutorial's last step waits for the boost panel.
    if [ $((tick % 100)) -eq 1 ]; then
      echo "click-if Canvas/Hub/BoostsButton"
    fi
    echo "frames 10"
  done
} >"$play"

# "1.5K / sec" to an amount at least as large: the hub truncates to hundredths of its unit.
production_upper_bound() {
  awk -v text="$1" 'BEGIN {
    split(text, words, " ")
    amount = words[1]
    unit = 1
    suffix = amount
    gsub(/[0-9.]/, "", suffix)
    if (suffix == "K") unit = 1e3
    else if (suffix == "M") unit = 1e6
    else if (suffix == "B") unit = 1e9
    else if (suffix == "T") unit = 1e12
    else if (suffix != "") { print "unreadable"; exit }
    sub(/[A-Za-z]+$/, "", amount)
    printf "%.0f\n", (amount + (suffix == "" ? 1 : 0.01)) * unit
  }'
}

# Whether `low` + `slack` >= `high`, as amounts.
at_least_less() {
  awk -v low="$1" -v slack="$2" -v high="$3" 'BEGIN { exit !(low + slack >= high) }'
}

saved_value() {
  sed -n "s/^  \"$1\": \"\(.*\)\",\{0,1\}\$/\1/p" "$2"
}

RANDOM=$seed
faults=0
fault() {
  echo "round $round: FAULT: $*" >&2
  faults=$((faults + 1))
}

# 2026-01-01T00:00:00Z in 100-ns ticks since 0001-01-01; each round starts where the save's
# clock left off, with a pause of its own: mostly seconds, now and then more than the minute
# that brings the offline window, or a clock set back.
clock_ticks=639030240000000000
previous_money=""
previous_production=1
killed=0
ended=0
unchecked=0
lost_total=0
for round in $(seq 1 "$rounds"); do
  out="$work/out.txt"
  "$game" --headless --data-dir "$data" --clock "$clock_ticks" --script "$play" \
    >"$out" 2>"$work/err.txt" &
  pid=$!
  # 50 to 1500 ms: the first rounds are killed during the loading screen as often as in play.
  sleep "$(awk -v r=$((RANDOM % 1450 + 50)) 'BEGIN { printf "%.3f", r / 1000 }')"
  if kill -KILL "$pid" 2>/dev/null; then
    killed=$((killed + 1))
  else
    ended=$((ended + 1))
  fi
  wait "$pid" 2>/dev/null || true

  export_file="$work/export.json"
  if ! "$game" save export --data-dir "$data" >"$export_file" 2>"$work/export-err.txt"; then
    fault "save export failed: $(cat "$work/export-err.txt")"
    break
  fi
  rm -rf "$work/import"
  mkdir -p "$work/import"
  if ! "$game" save import "$export_file" --data-dir "$work/import" >/dev/null 2>"$work/import-err.txt"; then
    fault "the export is not a whole save: $(cat "$work/import-err.txt")"
  fi
  if grep -q '^\[error\]' "$data/tankyard.log"; then
    fault "error in the log: $(grep '^\[error\]' "$data/tankyard.log" | head -3)"
  fi
  if compgen -G "$data/prefs.sqlite3.damaged-*" >/dev/null; then
    fault "a save was set aside as damaged: $(ls "$data"/prefs.sqlite3.damaged-*)"
  fi
  money=$(saved_value MONEY "$export_file")
  time=$(saved_value TIME "$export_file")

  # The first tick is the cash the run started from; the last complete one what the game
  # showed before the kill.
  first_money=$(awk '$0 == "tick" { getline m; print m; exit }' "$out")
  last=$(awk '$0 == "tick" { getline m; getline p; last = m "|" p; buying = 0; next }
              $0 == "buying" { buying = 1 }
              END { print last "|" buying }' "$out")
  last_money=${last%%|*}
  rest=${last#*|}
  last_production=${rest%|*}
  kill_while_buying=${rest##*|}

  if [ -n "$previous_money" ] && [ -n "$first_money" ]; then
    if ! at_least_less "$first_money" "$previous_production" "$previous_money"; then
      fault "the run started with $first_money cash, the save before it held $previous_money"
    fi
  fi
  if [ -n "$last_money" ]; then
    production=$(production_upper_bound "$last_production")
    if [ "$production" = unreadable ]; then
      fault "cannot read the production \"$last_production\""
      production=0
    fi
    if [ "$kill_while_buying" = 1 ]; then
      unchecked=$((unchecked + 1))
    elif ! at_least_less "$money" "$production" "$last_money"; then
      fault "the save holds $money cash, the game showed $last_money at $last_production"
    else
      lost=$(awk -v a="$last_money" -v b="$money" 'BEGIN { d = a - b; printf "%.0f", d > 0 ? d : 0 }')
      lost_total=$(awk -v a="$lost_total" -v b="$lost" 'BEGIN { printf "%.0f", a + b }')
    fi
    previous_production=$production
  fi
  previous_money=$money

  gap=$((RANDOM % 20))
  case $((RANDOM % 10)) in
    0) gap=$((RANDOM % 3600 + 60)) ;;
    1) gap=-$((RANDOM % 60)) ;;
  esac
  clock_ticks=$((time + gap * 10000000))
  if [ $((round % 10)) -eq 0 ] || [ "$round" -eq "$rounds" ]; then
    echo "round $round: cash $money, production ${last_production:-?}, $killed killed, $ended ended by themselves"
  fi
done

echo "crash loop: $rounds rounds (seed $seed), $killed killed, $ended ended by themselves," \
  "$unchecked killed among purchases (cash not compared), cash lost to kills $lost_total in all," \
  "$faults faults"
[ "$faults" -eq 0 ]
