#!/usr/bin/env bash
# Validates every scene and template, then plays every scenario headless.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/dev/src/app/longhaul-headless}
"$exe" --check-content
shopt -s nullglob globstar
for scenario in content/scenarios/**/*.scn; do
  echo "-- $scenario"
  "$exe" --headless --scenario "$scenario"
done
