#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the normal build, then the
# whole suite again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

for preset in dev asan; do
  echo "== build ($preset)"
  scripts/build.sh "$preset"
  echo "== tests ($preset)"
  ctest --preset "$preset" -j "$jobs"
done

echo "== generated content matches its generators"
scripts/check-generated.sh

echo "== every behaviour the game builds is placed by content, or allowed with a reason"
python3 scripts/coverage.py

echo "== content and scenarios"
scripts/check-content.sh build/dev/src/app/longhaul-headless

echo "== fuzz: each target for 20 seconds, under the sanitizers"
JOBS=$jobs scripts/fuzz.sh all 0.34

echo "== the monkey: every scene and the garage at random, under the sanitizers"
# The three seeds play side by side; each one's log is shown whole if it fails.
pids=()
for seed in 1 2 3; do
  build/asan/src/app/longhaul --headless --monkey "$seed" --minutes 15 > "build/asan/monkey-$seed.log" 2>&1 &
  pids+=($!)
done
monkey_failed=0
for seed in 1 2 3; do
  if wait "${pids[$((seed - 1))]}"; then
    tail -n 1 "build/asan/monkey-$seed.log"
  else
    cat "build/asan/monkey-$seed.log"
    monkey_failed=1
  fi
done
((monkey_failed == 0))

echo "All tests passed."
