#!/usr/bin/env bash
# Fuzzes one target for MINUTES (fractions allowed) under the sanitizers, seeded from
# the shipped content and the inputs that once broke a target (tests/fuzz/corpus);
# findings are written to build/fuzz/findings/TARGET.
#   scripts/fuzz.sh content|save|scenario|all [MINUTES=10]
# With all, the three run one after another. FUZZ_BUILD=0 skips the build step;
# JOBS sets its parallel jobs (4).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh content|save|scenario|all [MINUTES]}
minutes=${2:-10}
if [[ ${FUZZ_BUILD:-1} == 1 ]]; then
  [[ -f build/fuzz/build.ninja ]] || cmake --preset fuzz >/dev/null
  # Quiet when it builds; the whole build log when it does not.
  log=$(mktemp)
  if ! cmake --build --preset fuzz -- -j "${JOBS:-4}" > "$log" 2>&1; then
    grep -E 'error|FAILED' "$log" >&2 || cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
if [[ $target == all ]]; then
  for t in content save scenario; do FUZZ_BUILD=0 "$0" "$t" "$minutes"; done
  exit 0
fi
exe=build/fuzz/tests/fuzz/fuzz_$target
[[ -x $exe ]] || { echo "no fuzz target '$target'" >&2; exit 2; }

# Inputs longer than this are cut by the fuzzer, so the large scenes are left out:
# cut JSON would only exercise the parser's first error.
max_len=65536
corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
rm -rf "$findings"
mkdir -p "$corpus" "$findings"
shopt -s nullglob globstar
# Flattens a path into one file name, so seeds from different folders never collide.
seed() { cp -n "$1" "$corpus/${2:-}$(echo "${1#content/}" | tr / _)"; }
case $target in
  content)
    for f in content/**/*.json; do
      (($(stat -c %s "$f") <= max_len)) && seed "$f"
    done ;;
  scenario)
    for f in content/scenarios/**/*.scn; do seed "$f"; done ;;
  save)
    # Saves the game itself wrote: the menu's first visit, and a career level under
    # way on a played save; and the empty file a fresh install starts from.
    game=build/dev/src/app/longhaul-headless
    if [[ ! -f $corpus/career.save && -x $game ]]; then
      script=$(mktemp)
      for run in "menu:load MainMenu|wait 2" \
                 "career:set-int coins 4200|set-int LevelsCleared 6|set-int CareerLevel 5|set-int SelectedVehicle 1|set-string Mode Career|set-float Sound 0.25|load Career|wait 6"; do
        name=${run%%:*}
        tr '|' '\n' <<< "${run#*:}" > "$script"
        rm -f "$corpus/$name.save"*
        "$game" --headless --save "$corpus/$name.save" --scenario "$script" >/dev/null 2>&1 || true
        rm -f "$corpus/$name.save"-*
      done
      rm -f "$script"
    fi
    : > "$corpus/empty.save" ;;
esac
[[ -d tests/fuzz/corpus/$target ]] && cp -n tests/fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true

seconds=$(awk -v m="$minutes" 'BEGIN { s = int(m * 60); print (s < 1 ? 1 : s) }')
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== fuzz $target for ${seconds}s ($(ls "$corpus" | wc -l) inputs in the corpus)"
"$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=$max_len \
  -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" 2>&1 |
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact|Test unit written)' || true
if compgen -G "$findings/crash-*" >/dev/null || compgen -G "$findings/leak-*" >/dev/null ||
   compgen -G "$findings/timeout-*" >/dev/null || compgen -G "$findings/oom-*" >/dev/null; then
  echo "fuzz $target: findings in $findings" >&2
  exit 1
fi
