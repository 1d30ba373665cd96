#!/usr/bin/env bash
# The road into a chapter across two launches on one data folder: one-chapter-road.sh TAVREK TAVREK_BACKEND.
# The first launch runs into chapter 1; its end is then written into the saved settings (chapter 1
# finished once, the book at chapter 2) and the second launch plays chapter 2 from the main screen.
# The backend then holds the energy spent once and the settings backup of the chapter entered.
set -euo pipefail
tavrek=$1 backend=$2
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$data"' EXIT
fail() {
  echo "one-chapter-road: $*"
  exit 1
}
"$tavrek" --data "$data" --script "$here/launches/first-launch.script"
python3 - "$data/prefs.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
for key, value in {"FinishChapter1Once": 1, "Offline1_ChapterIndex": 2, "Offline1_MaximumFinishedChapter": 1}.items():
    prefs["values"][key] = {"type": "int", "value": value}
json.dump(prefs, open(path, "w"))
PY
player=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['values']['GuestLoginCustomId']['value'])" "$data/prefs.json")
before=$("$backend" show "$player" --data "$data" | sed -n 's/^  EN \([0-9]*\).*/\1/p')
"$tavrek" --data "$data" --script "$here/launches/chapter-two.script"
after=$("$backend" show "$player" --data "$data" | sed -n 's/^  EN \([0-9]*\).*/\1/p')
[ "$after" -eq $((before - 5)) ] || fail "energy $before before chapter 2 and $after after, not 5 less"
backup=$("$backend" backup "$player" --data "$data")
grep -q "Offline1_Watching_Chapter2" <<<"$backup" || fail "the backup has no chapter-2 reading key: $backup"
grep -q "Seen_Offline1_Chapter2" <<<"$backup" || fail "the backup has no chapter-2 seen key: $backup"
