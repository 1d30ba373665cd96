#!/usr/bin/env bash
# Sets up, builds and starts the game: in a window on a desktop, otherwise (or with --headless) in
# the text front end, with the chat endpoint stand-in beside it. Extra arguments go to the game.
# JOBS sets the parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
JOBS=${JOBS:-$(nproc)}
BUILD=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREK_TESTS=OFF -DTAVREK_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target tavrek tavrek-backend tavrek-chat-server
# The game's data folder: --data DIR when given, else the one the game finds itself.
data=""
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --data) data=${args[i + 1]:-} ;;
    --data=*) data=${args[i]#--data=} ;;
  esac
done
if [[ -z "$data" ]]; then
  base=${XDG_DATA_HOME:-}
  [[ "$base" == /* ]] || base="${HOME:-${TMPDIR:-/tmp}}/.local/share"
  data="$base/tavrek"
fi
mkdir -p "$data"
source tests/e2e/chat-server-helpers.sh
start_chat_server "$BUILD/tavrek-chat-server" "$data"
trap stop_chat_server EXIT
"$BUILD/tavrek" "$@"
