#!/usr/bin/env bash
# Launches the game headless several times on one fresh data folder, one command script per
# launch: run-launches.sh TAVREK STEP... where a STEP is a script, or "finish-chapter-1", which
# marks chapter 1 as finished once in the saved settings (as the main screen does after the
# chapter has ended).
set -euo pipefail
tavrek=$1
shift
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$data"' EXIT
for step in "$@"; do
  if [ "$step" = finish-chapter-1 ]; then
    sed -i 's/"FinishChapter1Once":{"type":"int","value":0}/"FinishChapter1Once":{"type":"int","value":1}/' "$data/prefs.json"
    grep -q '"FinishChapter1Once":{"type":"int","value":1}' "$data/prefs.json"
    continue
  fi
  echo "== $(basename "$step")"
  "$tavrek" --data "$data" --script "$step"
done
