#!/usr/bin/env bash
# Sets everything up and runs the game. With no display it plays the demo
# scenario headless and prints what a player would see.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh dev
exe=build/dev/src/app/longhaul
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$exe" "$@"
fi
echo "No display found: playing the demo headless."
exec "$exe" --headless --demo "$@"
