#!/usr/bin/env bash
# Runs the game headless on a fresh data folder with a command script: run-script.sh TAVREK SCRIPT [OPTIONS...]
set -euo pipefail
tavrek=$1 script=$2
shift 2
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$data"' EXIT
# A line "#options: ..." in the script gives the game extra command-line options.
read -r -a opts <<<"$(sed -n 's/^#options: *//p' "$script" | head -n 1)"
# A line "#env: NAME=VALUE ..." sets its environment.
read -r -a envs <<<"$(sed -n 's/^#env: *//p' "$script" | head -n 1)"
env "${envs[@]}" "$tavrek" --data "$data" --script "$script" "${opts[@]}" "$@"
