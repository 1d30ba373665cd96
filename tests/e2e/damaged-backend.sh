#!/usr/bin/env bash
# A backend data file that is not a database: damaged-backend.sh TAVREK SCRIPT. The game starts on a
# data folder whose backend/backend.db holds garbage; SCRIPT checks what the player is told, and the
# file must come out byte for byte as it went in.
set -euo pipefail
tavrek=$1 script=$2
data=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/backend"
head -c 4096 /dev/urandom >"$data/backend/backend.db"
cp "$data/backend/backend.db" "$data/garbage"
"$tavrek" --data "$data" --script "$script"
cmp -s "$data/garbage" "$data/backend/backend.db" || { echo "damaged-backend: the data file was changed"; exit 1; }
