#!/usr/bin/env bash
# The card collection on the real host: cards-road.sh TAVREK TAVREK_BACKEND SAMPLE MAP_ROAD CARDS_ROAD.
# A new player reads chapters 1 and 2 (SAMPLE/first.script, SAMPLE/second.script with
# MAP_ROAD/chapter-one-home.script, then MAP_ROAD/chapter-two.script) and so holds chapter 2's reward card,
# which CARDS_ROAD/first-card.script puts in the battle team. A card granted with the backend tool then shows
# owned after the next launch's inventory fetch and joins and leaves the team (granted-card.script); a later
# launch finds the team as it was (team-kept.script). Three granted small potions take card_001 to level 7
# (level-up.script), which the backend holds. The settings file is checked after each launch.
set -euo pipefail
tavrek=$1 backend=$2 sample=$3 road=$4 cards=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
fail() {
  echo "cards-road: $*"
  exit 1
}
launch() {
  echo "== $1"
  "$tavrek" --data "$data" --script "$2"
}
items() { "$backend" show "$player" --data "$data" | awk -v id="$1" '$1 == id {sub("x", "", $2); n += $2} END {print n + 0}'; }
# pref KEY: a value of the settings file, or "-" when the key is absent.
pref() {
  python3 -c 'import json, sys; v = json.load(open(sys.argv[1]))["values"].get(sys.argv[2]); print(v["value"] if v else "-")' \
    "$data/prefs.json" "$1"
}
team() { echo "$(pref TeamSlot_0) $(pref TeamSlot_1) $(pref TeamSlot_2) $(pref TeamSlot_3) $(pref TeamSlot_4)"; }

launch "chapter 1, first part" "$sample/first.script"
player=$("$backend" players --data "$data" | awk 'NR>1 && $1 != "" {print $1; exit}')
"$backend" set-currency "$player" DM 50 --data "$data" --content "$TAVREK_CONTENT" >/dev/null
cat "$sample/second.script" "$road/chapter-one-home.script" >"$work/chapter-one.script"
launch "chapter 1 to its end" "$work/chapter-one.script"
[ "$(items card_019)" -eq 0 ] || fail "card_019 held before chapter 2"
launch "chapter 2" "$road/chapter-two.script"
[ "$(items card_019)" -eq 1 ] || fail "card_019 not held after chapter 2's reward"

launch "the first card into the team" "$cards/first-card.script"
[ "$(team)" = "card_019 - - - -" ] || fail "team $(team) after the first card"
[ "$(pref FilledTeamSlots)" = 1 ] || fail "FilledTeamSlots $(pref FilledTeamSlots)"

"$backend" grant "$player" card_001 --data "$data" --content "$TAVREK_CONTENT" >/dev/null
launch "a granted card" "$cards/granted-card.script"
[ "$(team)" = "card_019 - - - -" ] || fail "team $(team) after adding and removing the granted card"
[ "$(pref WallpaperCG)" = card_001 ] || fail "WallpaperCG $(pref WallpaperCG)"

launch "a later launch" "$cards/team-kept.script"
[ "$(team)" = "card_019 - - - -" ] || fail "team $(team) after a later launch"

potions=$(items item_exps)
"$backend" grant "$player" item_exps 3 --data "$data" --content "$TAVREK_CONTENT" >/dev/null
launch "a level-up" "$cards/level-up.script"
[ "$(items item_exps)" -eq "$potions" ] || fail "$(items item_exps) potions left after the level-up, not $potions"
"$backend" show "$player" --data "$data" | grep card_001 | grep -q '"Card_Level":"7"' ||
  fail "card_001 not at level 7: $("$backend" show "$player" --data "$data" | grep card_001)"
