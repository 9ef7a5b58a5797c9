#!/usr/bin/env bash
# Fuzzes one target for MINUTES (fractions allowed) under the sanitizers, seeded from
# the shipped content; findings are written to build/fuzz/findings/TARGET.
#   scripts/fuzz.sh content|save|scenario|all [MINUTES=10]
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh content|save|scenario|all [MINUTES]}
minutes=${2:-10}
if [[ $target == all ]]; then
  for t in content save scenario; do "$0" "$t" "$minutes"; done
  exit 0
fi
[[ -f build/fuzz/build.ninja ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -- -j "${JOBS:-$(nproc)}" >/dev/null
exe=build/fuzz/tests/fuzz/fuzz_$target
[[ -x $exe ]] || { echo "no fuzz target '$target'" >&2; exit 2; }

corpus=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$corpus" "$findings"
shopt -s nullglob globstar
case $target in
  content) cp -n content/build.json content/scenes/*.json content/templates/*.json "$corpus"/ ;;
  scenario) for f in content/scenarios/**/*.scn; do cp -n "$f" "$corpus/$(echo "$f" | tr / _)"; done ;;
  save)
    # A real save of the shipped menu, and the empty file a fresh install starts from.
    if [[ ! -f $corpus/menu.db ]]; then
      build/dev/src/app/longhaul --headless --save "$corpus/menu.db" --scene MainMenu >/dev/null 2>&1 ||
        rm -f "$corpus/menu.db"
      rm -f "$corpus"/menu.db-*
      : > "$corpus/empty.db"
    fi ;;
esac
seconds=$(awk -v m="$minutes" 'BEGIN { s = int(m * 60); print (s < 1 ? 1 : s) }')
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== fuzz $target for ${seconds}s"
"$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -max_len=65536 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|==[0-9]+==|SUMMARY|artifact)' || true
if compgen -G "$findings/crash-*" >/dev/null || compgen -G "$findings/leak-*" >/dev/null || compgen -G "$findings/timeout-*" >/dev/null; then
  echo "fuzz $target: findings in $findings" >&2
  exit 1
fi
