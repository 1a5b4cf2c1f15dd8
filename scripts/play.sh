#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game. Without a display
# ($DISPLAY unset) the game runs for five seconds in a virtual one (Xvfb), is then closed as a
# player would close it, and leaves a screenshot of its last frame. Arguments are passed on to
# the game.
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
  xvfb-run -a -s "-screen 0 1280x1024x24" \
  timeout --preserve-status -s TERM 5 "$game" --screenshot "$screenshot" "$@"
echo "Screenshot of the last frame: $screenshot"
