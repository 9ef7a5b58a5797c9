#!/usr/bin/env bash
# Kills the game N times (default 1000) at random moments while it plays and saves,
# checking after each kill that the save passes the full integrity check and holds
# every value the game was told is confirmed. Uses the dev build.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
exe=build/dev/tests/app_tests
[[ -x $exe ]] || { echo "build first: scripts/build.sh dev" >&2; exit 2; }
LH_KILLS=$kills "$exe" --gtest_filter='GameKillTest.*'
