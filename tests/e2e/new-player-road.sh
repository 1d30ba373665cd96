#!/usr/bin/env bash
# Chapters 1 to 3 of the built-in book as a new player plays them, over six launches on one data folder:
# new-player-road.sh TAVREK TAVREK_BACKEND SAMPLE ROAD.
# Chapter 1 is read over two launches (SAMPLE/first.script, SAMPLE/second.script with
# ROAD/chapter-one-end.script after it) and ends as a chapter, on the story map with its rewards claimed.
# The battles the map then opens are written into the stage save as their victories would be, and each
# later launch plays the map's new story node: chapter 2 is killed (SIGKILL) in its middle
# (ROAD/chapter-two-start.script) and resumed on the same line in the next launch
# (ROAD/chapter-two-resumed.script), then ROAD/chapter-three.script. The backend is checked after each
# launch: chapter index, stage save and balances.
set -euo pipefail
tavrek=$1 backend=$2 sample=$3 road=$4
road_name=new-player-road
# shellcheck source=road-helpers.sh
source "$(dirname "$0")/road-helpers.sh"
# backup_has LINE...: the settings backup holds each of these lines.
backup_has() {
  local backup
  backup=$("$backend" backup "$player" --data "$data")
  for key in "$@"; do grep -qxF "$key" <<<"$backup" || fail "the backup has no \"$key\": $backup"; done
}
# stories FIELD STAGE...: the stage save's list FIELD holds exactly these story stages (battles aside).
stories() {
  python3 - "$(stage_save)" "$@" <<'PY' || fail "stage save $(stage_save) is not as expected ($*)"
import json, sys
save, field, stages = json.loads(sys.argv[1]), sys.argv[2], sys.argv[3:]
assert [s for s in save[field] if "_story_" in s] == stages, save
PY
}
# launch_killed TITLE SCRIPT: a launch whose commands come through a pipe; once they have all run (an
# expectation that fails on purpose marks the end), the game is killed with SIGKILL.
launch_killed() {
  echo "== $1"
  mkfifo "$work/in" "$work/out"
  "$tavrek" --data "$data" --headless <"$work/in" >"$work/out" 2>&1 &
  local pid=$! line failed=""
  exec 3>"$work/in" 4<"$work/out"
  { grep -v '^#' "$2"; echo 'expect "end-of-commands"'; } >&3
  while IFS= read -r line <&4; do
    case $line in
      *'"end-of-commands"'*) break ;;
      '! '*) failed="$failed$line"$'\n' ;;
    esac
  done
  kill -9 "$pid"
  { wait "$pid"; } 2>/dev/null || true
  exec 3>&- 4<&-
  rm -f "$work/in" "$work/out"
  [ -z "$failed" ] || fail "before the kill: $failed"
}
# Every battle of the first zone that the map has open is won with one star, as its victory records it,
# until none is left open (a won battle may open the next).
win_open_battles() {
  python3 - "$data/backend/backend.db" "$player" "$TAVREK_CONTENT/title-data" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
where = "key = 'StagesManager' and player = (select id from players where playfab_id = ?)"
(value,) = db.execute("select value from user_data where " + where, (sys.argv[2],)).fetchone()
save = json.loads(value)
needs = {r["Stage ID"]: r["Unlock Requirement"] for r in json.load(open(sys.argv[3] + "/BattleStagesData.json"))}
zone = [r["Stage ID"] for r in json.load(open(sys.argv[3] + "/StageMapArrangementData.json")) if r["Zone"] == "zone_main_001"]
won = True
while won:
    won = False
    for stage in zone:
        if "_battle_" in stage and stage not in save["finishedStages"] and needs[stage] in ("", *save["finishedStages"]):
            save["finishedStages"].append(stage)
            save["ratings"][stage] = 1
            save["firstTimeRewardClaimedStages"].append(stage)
            won = True
            print("won", stage)
db.execute("update user_data set value = ? where " + where, (json.dumps(save, separators=(",", ":")), sys.argv[2]))
db.commit()
PY
}

launch "chapter 1, first part" "$sample/first.script"
player=$("$backend" players --data "$data" | awk 'NR>1 && $1 != "" {print $1; exit}')
# The second part buys an affection tip.
"$backend" set-currency "$player" DM 50 --data "$data" --content "$TAVREK_CONTENT" >/dev/null
cat "$sample/second.script" "$road/chapter-one-end.script" >"$work/chapter-one.script"
launch "chapter 1 to its end, its rewards on the story map" "$work/chapter-one.script"
stories finishedStages stage_story_main_001
stories firstTimeRewardClaimedStages stage_story_main_001
stories affectionRewardClaimedStages stage_story_main_001
[ "$(balance DM)" -eq 60 ] || fail "diamonds $(balance DM) after chapter 1: 50, 10 for the tip, 20 for the reward"
backup_has "Offline1_ChapterIndex  int  2" "Offline1_MaximumFinishedChapter  int  1" "FinishChapter1Once  int  1"
! "$backend" backup "$player" --data "$data" | grep -q "^HalvgardStoryEnd " || fail "chapter 1 ended the book"

win_open_battles
launch_killed "chapter 2 from the story map, killed in its middle" "$road/chapter-two-start.script"
launch "chapter 2 resumed where it was killed" "$road/chapter-two-resumed.script"
stories finishedStages stage_story_main_001 stage_story_main_002
stories firstTimeRewardClaimedStages stage_story_main_001 stage_story_main_002
backup_has "Offline1_ChapterIndex  int  3" "Offline1_MaximumFinishedChapter  int  2" "FirstShowRateUs  int  1"

win_open_battles
# The energy a player gets back while playing the battles.
"$backend" set-currency "$player" EN 5 --data "$data" --content "$TAVREK_CONTENT" >/dev/null
launch "chapter 3 from the story map" "$road/chapter-three.script"
stories finishedStages stage_story_main_001 stage_story_main_002 stage_story_main_003
stories firstTimeRewardClaimedStages stage_story_main_001 stage_story_main_002 stage_story_main_003
backup_has "Offline1_MaximumFinishedChapter  int  3"
[ "$(balance EN)" -eq 0 ] || fail "energy $(balance EN) after chapter 3, not the 5 it cost"
