#!/usr/bin/env bash
# Runs the game headless on a fresh data folder with a command script: run-script.sh TAVREK SCRIPT [OPTIONS...]
set -euo pipefail
tavrek=$1 script=$2
shift 2
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
source "$(dirname "$0")/chat-server-helpers.sh"
trap 'stop_chat_server; rm -rf "$data"' EXIT
# A line "#options: ..." in the script gives the game extra command-line options.
read -r -a opts <<<"$(sed -n 's/^#options: *//p' "$script" | head -n 1)"
# A line "#env: NAME=VALUE ..." sets its environment.
read -r -a envs <<<"$(sed -n 's/^#env: *//p' "$script" | head -n 1)"
# A line "#servers: chat" starts the chat endpoint stand-in (beside the game) for the run.
if sed -n 's/^#servers: *//p' "$script" | head -n 1 | grep -qw chat; then
  start_chat_server "$(dirname "$tavrek")/tavrek-chat-server" "$data"
fi
env "${envs[@]}" "$tavrek" --data "$data" --script "$script" "${opts[@]}" "$@"
