#!/usr/bin/env bash
# Lets the monkey play for hours: one run per seed, each for MINUTES of game time
# across every scene, under the sanitizers, until HOURS of real time have passed.
#   scripts/soak.sh [HOURS=2] [MINUTES=30]
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-2}
minutes=${2:-30}
exe=build/asan/src/app/longhaul
[[ -x $exe ]] || { echo "build first: scripts/build.sh asan" >&2; exit 2; }
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
end=$(( $(date +%s) + hours * 3600 ))
seed=${SEED:-$RANDOM}
while (( $(date +%s) < end )); do
  echo "== seed $seed"
  "$exe" --headless --save :memory: --monkey "$seed" --minutes "$minutes"
  seed=$((seed + 1))
done
