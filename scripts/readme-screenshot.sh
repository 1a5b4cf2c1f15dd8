#!/usr/bin/env bash
# Draws the README's screenshots, each the last frame of the game started windowed in a virtual
# display after a few seconds:
#   docs/screenshot.png  the build shop over the part-built Tiger, from the prepared save
#                        docs/saves/tiger-part-built.json;
#   docs/tutorial.png    a new game at the tutorial's first step;
#   docs/vehicle-select.png
#                        the vehicle selection waiting for a choice, from the prepared save
#                        docs/saves/vehicle-select.json (the Tiger part-built, the T-34
#                        bought and begun, cash for the Sherman but not the StuG III).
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

mkdir -p "$data/part-built" "$data/new" "$data/choice"
"$game" --data-dir "$data/part-built" save import docs/saves/tiger-part-built.json
# The clock starts where the save was left, so no offline payout covers the shop (both prepared
# saves were left at the same moment).
left_at=$(sed -n 's/.*"TIME": "\([0-9]*\)".*/\1/p' docs/saves/tiger-part-built.json)
shoot "$data/part-built" docs/screenshot.png --clock "$left_at"
shoot "$data/new" docs/tutorial.png
"$game" --data-dir "$data/choice" save import docs/saves/vehicle-select.json
shoot "$data/choice" docs/vehicle-select.png --clock "$left_at"
