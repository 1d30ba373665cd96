#!/usr/bin/env bash
# A crash in the middle of chapter 1 loses at most the last second of reading:
# crash-keeps-reading-position.sh TAVREK FOLDER. The game reads FOLDER/before.script from a pipe
# (chapter 1 read into its first scenes); once the output shows a last expectation that cannot hold,
# every command has run, and the game is killed with SIGKILL (no quit, no pause, no save on the way
# out). FOLDER/after.script is then a relaunch on the same data folder that must resume at the line
# last shown.
set -uo pipefail
tavrek=$1 folder=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
pid=
# The game is stopped before its folder goes, so that nothing is written into it while it is removed.
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; wait; rm -rf "$work"' EXIT
fail() {
  echo "crash-keeps-reading-position: $*"
  exit 1
}
mkfifo "$work/in" "$work/out"
"$tavrek" --data "$work/data" <"$work/in" >"$work/out" 2>"$work/err" &
pid=$!
exec 3>"$work/in" 4<"$work/out"
end="every command has run"
{ grep -v '^#' "$folder/before.script"; printf 'expect "%s"\n' "$end"; } >&3
ran=no
while IFS= read -r line <&4; do
  case $line in
    *"! expect: \"$end\""*) ran=yes; break ;;
    "! "*) echo "$line" ;;  # a failed step of the first launch, shown for the record
  esac
done
[ "$ran" = yes ] || fail "the first launch ended before its commands had run: $(tail -5 "$work/err")"
kill -KILL "$pid"
wait "$pid" 2>/dev/null
exec 3>&- 4<&-
# The settings document or its journal of the saves since it was last written.
grep -qs '"Offline1_Plot_Chapter_1"' "$work/data/prefs.json" "$work/data/prefs.journal" ||
  fail "no reading position in the settings files"
"$tavrek" --data "$work/data" --script "$folder/after.script" || fail "the relaunch did not resume at the last line"
