# Starting and stopping the chat endpoint stand-in for a game run (sourced by run-script.sh and
# scripts/play.sh). start_chat_server SERVER DATA: gives DATA an access value when it has none,
# starts SERVER on a free loopback port, points the game's endpoint table (DATA/cloud/database.json)
# at it and sets CHAT_SERVER_PID; stop_chat_server ends it by that pid.
start_chat_server() {
  local server=$1 data=$2
  mkdir -p "$data/cloud"
  if [[ ! -s "$data/chat-access" ]]; then
    (umask 077 && head -c 32 /dev/urandom | base64 >"$data/chat-access")
  fi
  local out
  out=$(mktemp "${TMPDIR:-/tmp}/tavrek-chat-XXXXXX")
  "$server" --port 0 --data "$data" >"$out" 2>&1 &
  CHAT_SERVER_PID=$!
  local port="" i
  for i in $(seq 1 100); do
    port=$(sed -n 's|^listening on http://127.0.0.1:\([0-9]*\)$|\1|p' "$out")
    [[ -n "$port" ]] && break
    kill -0 "$CHAT_SERVER_PID" 2>/dev/null || break
    sleep 0.05
  done
  if [[ -z "$port" ]]; then
    cat "$out" >&2
    rm -f "$out"
    return 1
  fi
  rm -f "$out"
  local url="http://127.0.0.1:$port/chat"
  printf '{"API_URL": {"Jun": "%s/Jun", "Ronin": "%s/Ronin", "Aizen": "%s/Aizen", "QueenK": "%s/QueenK"}}\n' \
    "$url" "$url" "$url" "$url" >"$data/cloud/database.json"
  CHAT_SERVER_PORT=$port
}

stop_chat_server() {
  if [[ -n "${CHAT_SERVER_PID:-}" ]]; then
    kill "$CHAT_SERVER_PID" 2>/dev/null || true
    wait "$CHAT_SERVER_PID" 2>/dev/null || true
    CHAT_SERVER_PID=
  fi
}
