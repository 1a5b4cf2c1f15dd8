#!/usr/bin/env bash
# Draws docs/screenshot.png: the game started windowed in a virtual display on the prepared save
# docs/saves/tiger-part-built.json (the Tiger part-built), its last frame after a few seconds.
# Usage: bash scripts/readme-screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tankyard --parallel "$(nproc)"
game=build/release/src/app/tankyard

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$game" --data-dir "$data" save import docs/saves/tiger-part-built.json
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
  timeout --preserve-status -s TERM 8 "$game" --data-dir "$data" --screenshot "$PWD/docs/screenshot.png"
