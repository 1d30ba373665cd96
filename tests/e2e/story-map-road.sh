#!/usr/bin/env bash
# One chapter from the story map to the backup and back: story-map-road.sh TAVREK TAVREK_BACKEND SAMPLE ROAD.
# Chapter 1 is read to its end over two launches (SAMPLE/first.script, SAMPLE/second.script with
# ROAD/chapter-one-home.script after it), which ends on the story map with its reward claimed and chapter
# 2 open (its battle comes after it). ROAD/chapter-two.script then plays chapter 2 from its node on the map
# and claims its reward, the first card among it; ROAD/later-launch.script finds it still claimed. The
# backend is checked after each launch: balances, energy, cards, stage save and backup.
set -euo pipefail
tavrek=$1 backend=$2 sample=$3 road=$4
road_name=story-map-road
# shellcheck source=road-helpers.sh
source "$(dirname "$0")/road-helpers.sh"
# items ID: how many of an item the player holds.
items() { "$backend" show "$player" --data "$data" | awk -v id="$1" '$1 == id {sub("x", "", $2); n += $2} END {print n + 0}'; }
# claimed STAGE...: the first-clear rewards claimed are exactly these, and the stages finished.
claimed() {
  python3 - "$(stage_save)" "$@" <<'PY' || fail "stage save $(stage_save) is not as expected (claimed $*)"
import json, sys
save = json.loads(sys.argv[1])
stages = sys.argv[2:]
assert save["firstTimeRewardClaimedStages"] == stages, save
assert all(stage in save["finishedStages"] for stage in stages), save
PY
}

launch "chapter 1, first part" "$sample/first.script"
player=$("$backend" players --data "$data" | awk 'NR>1 && $1 != "" {print $1; exit}')
# The second part buys an affection tip.
"$backend" set-currency "$player" DM 50 --data "$data" --content "$TAVREK_CONTENT" >/dev/null
cat "$sample/second.script" "$road/chapter-one-home.script" >"$work/chapter-one.script"
launch "chapter 1 to its end, then the story map" "$work/chapter-one.script"
[ "$(balance DM)" -eq 60 ] || fail "diamonds $(balance DM) after chapter 1: 50, 10 for the tip, 20 for the reward"
claimed stage_story_main_001

diamonds=$(balance DM) energy=$(balance EN) exps=$(items item_exps)
launch "chapter 2 from the story map" "$road/chapter-two.script"
[ "$(balance EN)" -eq $((energy - 5)) ] || fail "energy $energy before chapter 2 and $(balance EN) after, not 5 less"
[ "$(balance DM)" -eq $((diamonds + 20)) ] || fail "diamonds $diamonds before and $(balance DM) after, not the 20 of the reward"
[ "$(items item_exps)" -eq $((exps + 2)) ] || fail "item_exps $exps before and $(items item_exps) after, not the 2 of the reward"
[ "$(items card_019)" -eq 1 ] || fail "card_019 $(items card_019) after chapter 2, not the 1 of the reward"
claimed stage_story_main_001 stage_story_main_002
stage_save | grep -q '"finishedStages":\["stage_story_main_001","stage_story_main_002"\]' ||
  fail "chapter 2's stage is not finished in $(stage_save)"
backup=$("$backend" backup "$player" --data "$data")
for key in "FinishChapter1Once  int  1" "Offline1_ChapterIndex  int  3" "Offline1_MaximumFinishedChapter  int  2" \
  "Seen_Offline1_Chapter2  int  1" "Offline1_Plot_Chapter_2  int  0"; do
  grep -qxF "$key" <<<"$backup" || fail "the backup has no \"$key\": $backup"
done
! grep -q "^Offline1_Watching_Chapter2 " <<<"$backup" || fail "the backup still has the chapter-2 reading key"

launch "a later launch" "$road/later-launch.script"
[ "$(balance DM)" -eq $((diamonds + 20)) ] || fail "diamonds $(balance DM) after the later launch"
[ "$(items item_exps)" -eq $((exps + 2)) ] || fail "item_exps $(items item_exps) after the later launch"
[ "$(items card_019)" -eq 1 ] || fail "card_019 $(items card_019) after the later launch"
claimed stage_story_main_001 stage_story_main_002
