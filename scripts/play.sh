#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Without a display
# ($DISPLAY unset) the game runs for a few seconds in a virtual one (Xvfb) and leaves a
# screenshot behind instead. Arguments are passed on to the game.
# Usage: bash scripts/play.sh [tankyard options]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tankyard --parallel "$(nproc)"
game=build/release/src/app/tankyard

if [ -n "${DISPLAY:-}" ]; then
  exec "$game" "$@"
fi

screenshot="$PWD/build/release/tankyard-screenshot.png"
echo "No display found: running Tankyard for a few seconds in a virtual display (Xvfb)."
# The software renderer draws without a GPU; the dummy audio driver plays without a sound card.
LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --frames 300 --screenshot "$screenshot" "$@"
echo "Screenshot of the last frame: $screenshot"
