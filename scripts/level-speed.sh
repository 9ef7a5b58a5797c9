#!/usr/bin/env bash
# Plays scenarios headless and prints each one's game time per CPU second
# (user + sys of the process, so other load on the machine hardly counts).
# usage: scripts/level-speed.sh [BINARY] [SCENARIO...]
#   default: the release build's longhaul-headless and the sixteen career levels
set -euo pipefail
cd "$(dirname "$0")/.."
exe=${1:-build/release/src/app/longhaul-headless}
shift || true
scenarios=("$@")
if [ ${#scenarios[@]} -eq 0 ]; then scenarios=(content/scenarios/career/level01-recorded.scn content/scenarios/career/level[0-9][0-9].scn); fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for s in "${scenarios[@]}"; do
  /usr/bin/time -o "$tmp/time" -f "%U %S" "$exe" --headless --scenario "$s" >"$tmp/out" 2>/dev/null || true
  game=$(sed -nE 's/.*passed \(.*, ([0-9.]+) s of game time\).*/\1/p' "$tmp/out" | tail -1)
  cpu=$(awk 'NF == 2 { print $1 + $2 }' "$tmp/time" | tail -1)
  if [ -z "$game" ] || [ -z "$cpu" ]; then
    echo "$s: did not pass"
    continue
  fi
  awk -v s="$s" -v g="$game" -v c="$cpu" 'BEGIN { printf "%s: %.1f s of game time in %.2f s CPU = %.0fx\n", s, g, c, (c > 0 ? g / c : 0) }'
done
