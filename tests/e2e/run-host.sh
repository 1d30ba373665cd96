#!/usr/bin/env bash
# Runs the game host with the given options on a fresh data folder (DATA in the options stands for it)
# and checks its exit code: run-host.sh EXPECTED_CODE TAVREK OPTIONS...
# HOST_INPUT (printf escapes) is piped to its standard input, else it reads nothing; HOST_SAYS, when
# set, must appear in what it prints.
set -uo pipefail
expected=$1 tavrek=$2
shift 2
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$data"' EXIT
args=()
for a in "$@"; do args+=("${a//DATA/$data}"); done
output=$("$tavrek" "${args[@]}" 2>&1 < <(printf '%b' "${HOST_INPUT-}"))
code=$?
if [ "$code" -ne "$expected" ]; then
  echo "tavrek ${args[*]}: exit code $code, expected $expected"
  echo "$output" | tail -n 20
  exit 1
fi
if [ -n "${HOST_SAYS-}" ] && ! grep -qF -- "$HOST_SAYS" <<<"$output"; then
  echo "tavrek ${args[*]}: \"$HOST_SAYS\" not in what it printed:"
  echo "$output" | tail -n 20
  exit 1
fi
