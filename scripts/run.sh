#!/usr/bin/env bash
# Sets everything up and runs the game. With no display it plays the first
# career level headless and prints what a player would see.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh dev
exe=build/dev/src/app/longhaul
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$exe" "$@"
fi
# With no display, play a player's first session headless: the boot scene,
# the main menu, the garage, career level 1 to its level-clear dialog.
echo "No display found: playing the first career level headless."
exec "$exe" --headless --demo --scenario content/scenarios/career-level1.scn "$@"
