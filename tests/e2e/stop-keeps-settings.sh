#!/usr/bin/env bash
# A language chosen less than a second before survives a stop signal at the prompt or in a wait:
# stop-keeps-settings.sh TAVREK SIGNAL [COMMAND]. The game reads commands from a pipe; once it has
# printed the screen after the choice, COMMAND (if any) runs and the signal must end the game cleanly
# with the settings saved.
set -uo pipefail
tavrek=$1 signal=$2 then=${3-}
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
pid=
# The game is stopped before its folder goes, so that nothing is written into it while it is removed.
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; wait; rm -rf "$work"' EXIT
mkfifo "$work/in" "$work/out"
"$tavrek" --data "$work/data" <"$work/in" >"$work/out" 2>"$work/err" &
pid=$!
exec 3>"$work/in" 4<"$work/out"
printf 'waitfor "Tap to start" 10\ntap "Tap to start"\nwaitfor "Choose your language" 10\ntap Français\n%s\n' "$then" >&3
screens=0
while IFS= read -r line <&4; do
  case $line in *"=== TitleScene"*) screens=$((screens + 1)) ;; esac
  [ "$screens" -ge 5 ] && break  # the first screen, then one after each of the four commands
done
kill -s "$signal" "$pid"
cat <&4 >/dev/null
wait "$pid"
code=$?
expected=$((128 + $(kill -l "$signal")))
if [ "$code" -ne "$expected" ]; then
  echo "exit code $code after SIG$signal, expected $expected"; cat "$work/err"; exit 1
fi
if ! grep -q "stopped by signal" "$work/err"; then
  echo "the game did not stop cleanly:"; cat "$work/err"; exit 1
fi
if ! grep -qF '"LanguageIndex":{"type":"int","value":3}' "$work/data/prefs.json" 2>/dev/null; then
  echo "the language choice was not saved:"; cat "$work/data/prefs.json" 2>&1; exit 1
fi
