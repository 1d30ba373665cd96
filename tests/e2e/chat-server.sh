#!/usr/bin/env bash
# The chat endpoint stand-in as the runner and play.sh start it: refused without an access value,
# started on a free port with one made for the data folder, answering only that value, writing the
# endpoint table, and ended by its pid. chat-server.sh TAVREK-CHAT-SERVER
set -euo pipefail
server=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-chat-test-$$-XXXXXX")
source "$(dirname "$0")/chat-server-helpers.sh"
trap 'stop_chat_server; rm -rf "$data"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# No access value anywhere: refused with a usage-like message.
set +e
env -u TAVREK_CHAT_ACCESS "$server" --port 0 --data "$data" >"$data/out" 2>&1
code=$?
set -e
[[ $code -eq 2 ]] || fail "started without an access value (exit $code)"
grep -q "No access value" "$data/out" || fail "no message for the missing access value"

start_chat_server "$server" "$data"
[[ $(stat -c %a "$data/chat-access") == 600 ]] || fail "the access file is readable by others"
grep -q "127.0.0.1:$CHAT_SERVER_PORT/chat/Jun" "$data/cloud/database.json" || fail "endpoint table not written"
access=$(head -n 1 "$data/chat-access")
ask() {  # ask ACCESS LINE -> "status body"
  python3 - "$CHAT_SERVER_PORT" "$1" "$2" <<'PY'
import json, sys, urllib.request, urllib.error
port, access, line = sys.argv[1:4]
body = json.dumps({"question": line + "[Your current relationship score with the user is 0. Use English as your primary language for the response.]",
                   "overrideConfig": {"returnSourceDocuments": True, "sessionId": "Jun_e2e"}, "history": []}).encode()
request = urllib.request.Request(f"http://127.0.0.1:{port}/chat/Jun", body, {"Content-Type": "application/json", "Authorization": access})
try:
    with urllib.request.urlopen(request, timeout=10) as reply:
        print(reply.status, reply.read().decode())
except urllib.error.HTTPError as e:
    print(e.code, e.read().decode())
PY
}
[[ $(ask "wrong" "Hi") == 401* ]] || fail "a wrong access value was answered"
reply=$(ask "$access" "Hi")
[[ $reply == "200 "*"I was hoping you'd write."* ]] || fail "unexpected greeting: $reply"

pid=$CHAT_SERVER_PID
stop_chat_server
kill -0 "$pid" 2>/dev/null && fail "still running after its stop"
echo "chat server ok"
