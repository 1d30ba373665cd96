#!/usr/bin/env bash
# Ads with consent over two launches on one data folder, where the consent form is required:
# ads-road.sh TAVREK TAVREK_BACKEND. The first launch shows the consent form on the way into chapter 1
# and the player consents; the built-in book is then marked finished up to chapter 3, and the second
# launch, with the consent already given, shows an app-open ad when the game comes back to the
# screen, closed by a tap. The backend then lists the ad's player event.
set -euo pipefail
road_name=ads-road
tavrek=$1 backend=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/road-helpers.sh"
echo "== first launch"
"$tavrek" --data "$data" --script "$here/ads-road/first.script" --consent-form
grep -q '"obtained":true' "$data/ads/consent.json" || fail "the consent answer is not kept: $(cat "$data/ads/consent.json")"
python3 - "$data/prefs.json" <<'PY'
import json, sys
path = sys.argv[1]
prefs = json.load(open(path))
for key, value in {"FinishChapter1Once": 1, "Offline1_MaximumFinishedChapter": 3}.items():
    prefs["values"][key] = {"type": "int", "value": value}
json.dump(prefs, open(path, "w"))
PY
echo "== second launch"
"$tavrek" --data "$data" --script "$here/ads-road/second.script" --consent-form
player=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['values']['GuestLoginCustomId']['value'])" "$data/prefs.json")
events=$("$backend" events "$player" --data "$data")
grep -q 'WatchAD {"ADType":"AppOpen","CurrencyType":"null"}' <<<"$events" || fail "no app-open WatchAD event: $events"
grep -q '"name":"evt_AppOpenAdImpression"' "$data/social/appsflyer.jsonl" || fail "no app-open impression for attribution"
