#!/usr/bin/env bash
# Draws the README's screenshots, each the last frame of the game started windowed in a virtual
# display after a few seconds:
#   docs/screenshot.png  the build shop over the part-built Tiger, from the prepared save
#                        docs/saves/tiger-part-built.json;
#   docs/tutorial.png    a new game at the tutorial's first step;
#   docs/vehicle-select.png
#                        the vehicle selection waiting for a choice, from the prepared save
#                        docs/saves/vehicle-select.json (the Tiger part-built, the T-34
#                        bought and begun, cash for the Sherman but not the StuG III);
#   docs/wheel.png, docs/daily.png, docs/prestige.png
#                        the prize wheel, the daily calendar and the prestige window, each
#                        opened by a click on its hub button in the part-built save with two
#                        prestiges, three free spins and the calendar's third day due.
# Usage: bash scripts/readme-screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tankyard --parallel "$(nproc)"
game=build/release/src/app/tankyard

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Plays the game on the data folder $1 and writes its last frame to $2; further arguments go to
# the game.
shoot() {
  local folder=$1 picture=$2
  shift 2
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    timeout --preserve-status -s TERM 8 "$game" --data-dir "$folder" --screenshot "$PWD/$picture" "$@"
}

# As shoot, with a click at the window's point ($3, $4) once the loading overlay has lifted, and
# the frame drawn a few seconds after it.
shoot_after_click() {
  local folder=$1 picture=$2 x=$3 y=$4
  shift 4
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash -c '
      x=$1 y=$2
      shift 2
      timeout --preserve-status -s TERM 12 "$@" &
      played=$!
      window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Tankyard$" | head -n 1)
      sleep 7
      xdotool mousemove --window "$window" "$x" "$y" click 1
      wait "$played"
    ' click "$x" "$y" "$game" --data-dir "$folder" --screenshot "$PWD/$picture" "$@"
}

mkdir -p "$data/part-built" "$data/new" "$data/choice"
"$game" --data-dir "$data/part-built" save import docs/saves/tiger-part-built.json
# The clock starts where the save was left, so no offline payout covers the shop (both prepared
# saves were left at the same moment).
left_at=$(sed -n 's/.*"TIME": "\([0-9]*\)".*/\1/p' docs/saves/tiger-part-built.json)
shoot "$data/part-built" docs/screenshot.png --clock "$left_at"
shoot "$data/new" docs/tutorial.png
"$game" --data-dir "$data/choice" save import docs/saves/vehicle-select.json
shoot "$data/choice" docs/vehicle-select.png --clock "$left_at"

# The part-built save with the features under way: two prestiges (x1.06), three free spins and
# the calendar's second day claimed 25 hours before the save was left, so the third is due.
claimed_at=$((left_at - 25 * 3600 * 10000000))
sed -e 's/"PRESTIGE_COUNT": "[0-9]*"/"PRESTIGE_COUNT": "2"/' \
  -e 's/"ACTIVE_BOOSTS": "0,1,/"ACTIVE_BOOSTS": "0,1.06,/' \
  -e 's/"SPINS": "[0-9]*"/"SPINS": "3"/' \
  -e "s/\"DAILY_REWARD\": \"[^\"]*\"/\"DAILY_REWARD\": \"2;$claimed_at\"/" \
  docs/saves/tiger-part-built.json >"$data/features.json"
# The hub buttons' centres in the 540x960 window.
for shot in "wheel 70 288" "daily 70 240" "prestige 470 336"; do
  read -r name x y <<<"$shot"
  mkdir -p "$data/$name"
  "$game" --data-dir "$data/$name" save import "$data/features.json"
  shoot_after_click "$data/$name" "docs/$name.png" "$x" "$y" --clock "$left_at"
done
