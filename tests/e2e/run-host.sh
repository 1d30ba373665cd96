#!/usr/bin/env bash
# Runs the game host with the given options on a fresh data folder (DATA in the options stands for it)
# and checks its exit code: run-host.sh EXPECTED_CODE TAVREK OPTIONS...
set -uo pipefail
expected=$1 tavrek=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
args=()
for a in "$@"; do args+=("${a//DATA/$data}"); done
"$tavrek" "${args[@]}" </dev/null >/dev/null 2>&1
code=$?
if [ "$code" -ne "$expected" ]; then
  echo "tavrek ${args[*]}: exit code $code, expected $expected"
  exit 1
fi
