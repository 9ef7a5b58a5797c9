#!/usr/bin/env bash
# Plays scenarios headless and prints each one's game time per CPU second
# (user + sys of the process, so other load on the machine hardly counts),
# then the lowest and highest of them.
# usage: scripts/level-speed.sh [--against BEFORE [--before-content DIR]] [BINARY] [SCENARIO...]
#   default: the release build's longhaul-headless and the sixteen career levels
#   --against BEFORE: plays each scenario with BEFORE, then with BINARY, in
#   turn, so that both meet the same load on the machine
#   --before-content DIR: BEFORE plays its own content folder (an older
#   binary may not read today's), the scenarios of the same names in it
set -euo pipefail
cd "$(dirname "$0")/.."
before=""
beforeContent=""
if [ "${1:-}" = "--against" ]; then
  before=$2
  shift 2
fi
if [ "${1:-}" = "--before-content" ]; then
  beforeContent=$2
  shift 2
fi
exe=${1:-build/release/src/app/longhaul-headless}
shift || true
scenarios=("$@")
if [ ${#scenarios[@]} -eq 0 ]; then scenarios=(content/scenarios/career/level01-recorded.scn content/scenarios/career/level[0-9][0-9].scn); fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Prints "GAME CPU" for one run, or nothing when the scenario did not pass.
measure() {
  # The child's user + sys time to the microsecond (time(1) prints it in
  # 10 ms steps, a tenth of a short level).
  # Counted from before the run, since a launcher script in front of python
  # may already have spent some on children of its own.
  python3 -c 'import resource, subprocess, sys
before = resource.getrusage(resource.RUSAGE_CHILDREN)
with open(sys.argv[1], "w") as out:
    subprocess.run(sys.argv[3:], stdout=out, stderr=subprocess.DEVNULL)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
open(sys.argv[2], "w").write("%.6f %.6f\n" % (r.ru_utime - before.ru_utime, r.ru_stime - before.ru_stime))' "$tmp/out" "$tmp/time" "$@" || true
  local game cpu
  game=$(sed -nE 's/.*passed \(.*, ([0-9.]+) s of game time\).*/\1/p' "$tmp/out" | tail -1)
  cpu=$(awk 'NF == 2 { print $1 + $2 }' "$tmp/time" | tail -1)
  if [ -n "$game" ] && [ -n "$cpu" ]; then echo "$game $cpu"; fi
}
speed() { awk -v g="$1" -v c="$2" 'BEGIN { printf "%.0f", (c > 0 ? g / c : 0) }'; }

: >"$tmp/speeds"
for s in "${scenarios[@]}"; do
  if [ -n "$before" ]; then
    if [ -n "$beforeContent" ]; then
      read -r bgame bcpu <<<"$(measure "$before" --content "$beforeContent" --headless --scenario "$beforeContent/${s#content/}")" || true
    else
      read -r bgame bcpu <<<"$(measure "$before" --headless --scenario "$s")" || true
    fi
  fi
  read -r game cpu <<<"$(measure "$exe" --headless --scenario "$s")" || true
  if [ -z "${game:-}" ]; then
    echo "$s: did not pass"
    continue
  fi
  line=$(awk -v s="$s" -v g="$game" -v c="$cpu" 'BEGIN { printf "%s: %.1f s of game time in %.3f s CPU", s, g, c }')
  if [ -n "$before" ] && [ -n "${bgame:-}" ]; then
    echo "$line = $(speed "$game" "$cpu")x (before: $bcpu s CPU = $(speed "$bgame" "$bcpu")x)"
    echo "$(speed "$bgame" "$bcpu") $(speed "$game" "$cpu")" >>"$tmp/speeds"
  else
    echo "$line = $(speed "$game" "$cpu")x"
    echo "0 $(speed "$game" "$cpu")" >>"$tmp/speeds"
  fi
  unset game cpu bgame bcpu
done
if [ -s "$tmp/speeds" ]; then
  awk -v against="$before" 'NR == 1 { bl = bh = $1; l = h = $2 }
    { if ($1 < bl) bl = $1; if ($1 > bh) bh = $1; if ($2 < l) l = $2; if ($2 > h) h = $2 }
    END { if (against != "") printf "range: %d-%dx before, %d-%dx after\n", bl, bh, l, h;
          else printf "range: %d-%dx\n", l, h }' "$tmp/speeds"
fi
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
