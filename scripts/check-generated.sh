#!/usr/bin/env bash
# Regenerates the generated content into a scratch copy and fails if it
# differs from content/: an edit to tools/content that was not regenerated,
# or a hand edit to a generated file that the next regeneration would lose.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 tools/content/generate.py --out "$scratch/content" > /dev/null
if ! diff -r content "$scratch/content" > "$scratch/diff"; then
  echo "content/ is not what tools/content/generate.py writes:"
  head -40 "$scratch/diff"
  echo "Run: python3 tools/content/generate.py"
  exit 1
fi
echo "generated content is up to date"
