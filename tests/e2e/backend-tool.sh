#!/usr/bin/env bash
# The backend tool on a data folder: backend-tool.sh TAVREK_BACKEND
# Looking (players, show, backup) never writes; --data goes before or after the subcommand.
set -uo pipefail
tool=$1
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$data"' EXIT
db=$data/backend/backend.db
fail() {
  echo "tavrek-backend: $*"
  exit 1
}

mkdir -p "$data/backend"
: >"$db"
for args in "--data $data players" "players --data $data" "show --data $data guest-1" "backup guest-1 --data $data"; do
  # shellcheck disable=SC2086
  out=$("$tool" $args 2>&1) && fail "$args succeeded on an empty file"
  grep -q "empty, not a backend database" <<<"$out" || fail "$args on an empty file said: $out"
  [ -s "$db" ] && fail "$args wrote into an empty file"
done

# A change creates the schema (the grant itself fails: there is no player yet).
"$tool" grant guest-1 item_exps --data "$data" >/dev/null 2>&1
sqlite3 "$db" "INSERT INTO players (playfab_id, custom_id, created_ms) VALUES ('A1B2C3', 'guest-1', 0)" ||
  fail "no schema after a change"
before=$(sha256sum <"$db")
out=$("$tool" players --data "$data" 2>&1) || fail "players: $out"
grep -q "1 player(s)" <<<"$out" || fail "players said: $out"
out=$("$tool" show guest-1 --data "$data" 2>&1) || fail "show: $out"
grep -q "A1B2C3" <<<"$out" || fail "show said: $out"
out=$("$tool" backup guest-1 --data "$data" 2>&1) || fail "backup: $out"
grep -q "No settings backup" <<<"$out" || fail "backup said: $out"
[ "$(sha256sum <"$db")" = "$before" ] || fail "players, show or backup changed the database"

out=$("$tool" set-currency guest-1 DM 250 --data "$data" 2>&1) || fail "set-currency: $out"
[ "$(sha256sum <"$db")" != "$before" ] || fail "set-currency changed nothing"
# A refused change says so in one line.
out=$("$tool" grant guest-1 nosuchitem --data "$data" 2>&1 >/dev/null) && fail "granting an unknown item succeeded"
[ "$(wc -l <<<"$out")" -eq 1 ] && grep -q "nosuchitem" <<<"$out" || fail "an unknown item said: $out"
exit 0
