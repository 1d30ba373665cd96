#!/usr/bin/env bash
# The terminal and the log: terminal-and-log.sh TAVREK
# The log goes to tavrek.log, not the terminal: a bounded run prints its last screen and no info
# line; --verbose mirrors the log; `log` shows recent lines; a warning is one line on the terminal.
set -uo pipefail
tavrek=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "tavrek: $*"
  exit 1
}

out=$("$tavrek" --headless --fast --seconds 30 --data "$work/quiet" 2>&1) || fail "a bounded run failed: $out"
grep -q "^=== TitleScene" <<<"$out" || fail "a bounded run did not end with its screen: $out"
grep -q "^\[info\]" <<<"$out" && fail "info lines on the terminal: $(grep -m 3 '^\[info\]' <<<"$out")"
grep -q "^\[info\]" "$work/quiet/tavrek.log" || fail "tavrek.log has no info lines"

out=$("$tavrek" --headless --fast --seconds 1 --verbose --data "$work/verbose" 2>&1) || fail "a verbose run failed: $out"
grep -q "^\[info\]" <<<"$out" || fail "--verbose printed no info line: $out"

out=$(printf 'log 5\nquit\n' | "$tavrek" --headless --data "$work/quiet" 2>&1) || fail "log failed: $out"
grep -q "> \[info\] " <<<"$out" || fail "log showed no recent lines: $out"

# A log file that cannot be opened: the warning is one line on the terminal, and nothing else of the log.
mkdir -p "$work/blocked/tavrek.log"
out=$("$tavrek" --headless --fast --seconds 1 --data "$work/blocked" 2>&1) || fail "a run without a log file failed: $out"
warnings=$(grep -c "^\[warning\] Debug: cannot open the log file" <<<"$out")
[ "$warnings" -eq 1 ] || fail "the log file's warning showed $warnings times: $out"
grep -q "^\[info\]" <<<"$out" && fail "info lines on the terminal without a log file"
exit 0
