#!/usr/bin/env bash
# Plays a scenario through the desktop's controls (the mouse on the UI, the
# arrow keys for pedals and steering) and writes it down as a recording that
# replays frame for frame:
#   scripts/record-scenario.sh content/scenarios/career-level1.scn content/scenarios/career/level01-recorded.scn
# Re-record after changing the content the recording plays through.
set -euo pipefail
cd "$(dirname "$0")/.."
scenario=${1:?usage: scripts/record-scenario.sh SCENARIO OUT [longhaul]}
out=${2:?usage: scripts/record-scenario.sh SCENARIO OUT [longhaul]}
exe=${3:-build/dev/src/app/longhaul}
# Fixed device figures, so the recording does not carry this machine's.
"$exe" --headless --memory 4096 --clock 12:00 --internet on --seed 1 --scenario "$scenario" --record "$out" >/dev/null
"$exe" --headless --scenario "$out" | tail -1
