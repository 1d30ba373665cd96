#!/usr/bin/env bash
# Summoning on the real host: summon-road.sh TAVREK TAVREK_BACKEND.
# A new player (first launch to the chapter-1 popup) is given 10 moonstones with the backend tool and has
# read the opening chapter (the settings key that marks it, set here; the chapters have roads of their
# own). The summon tab is locked until "stage_story_main_004" is finished, then (the stage save written
# with the backend tool) opens: a ten-pull is revealed card by card, each new card's panel tapped as it
# waits, and the backend then holds exactly the ten cards the reveal showed, with the moonstones gone.
# A one-pull with no currency left opens the not-enough popup and changes nothing.
set -euo pipefail
tavrek=$1 backend=$2
road_name=summon-road
# shellcheck source=road-helpers.sh
source "$(dirname "$0")/road-helpers.sh"
content=${TAVREK_CONTENT:?TAVREK_CONTENT names the content folder}

cat >"$work/first.script" <<'EOF'
waitfor "Tap to start" 10
tap "Tap to start"
waitfor "Choose your language" 5
tap English
waitfor "Chapter 1" 30
quit
EOF
launch "first launch" "$work/first.script"
player=$("$backend" players --data "$data" | awk 'NR>1 && $1 != "" {print $1; exit}')
"$backend" set-currency "$player" MS 10 --data "$data" --content "$content" >/dev/null
"$backend" set-currency "$player" DM 0 --data "$data" --content "$content" >/dev/null
python3 - "$data/prefs.json" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
prefs["values"]["FinishChapter1Once"] = {"type": "int", "value": 1}
json.dump(prefs, open(sys.argv[1], "w"))
PY

cat >"$work/locked.script" <<'EOF'
waitfor "Tap to start" 10
tap "Tap to start"
waitfor "Tides of Tavrek" 30
wait 3
waitfor "More games" 5
tap Close
waitfor "Daily reward" 1
tap Close
tap Summon
waitfor "Summoning is locked" 2
tap Close
wait 1
expectnot "Summon x10"
EOF
launch "summoning locked" "$work/locked.script"
[ "$(balance MS)" -eq 10 ] || fail "moonstones $(balance MS) after the locked launch"

"$backend" set-data "$player" StagesManager \
  '{"finishedStages":["stage_story_main_001","stage_story_main_002","stage_battle_main_normal_001","stage_story_main_003","stage_story_main_004"],"ratings":{},"firstTimeRewardClaimedStages":[],"affectionRewardClaimedStages":[],"ratingMilestoneClaimed":[]}' \
  --data "$data" >/dev/null

echo "== ten pulls, revealed"
# The reveal's order and new cards are drawn, so the game is driven line by line: each new-card panel
# is tapped as it waits, until the again button comes back; the slots' captions are then read.
python3 - "$tavrek" "$data" "$content" "$work/shown.json" <<'PY'
import json, re, subprocess, sys

tavrek, data, content, out = sys.argv[1:5]
game = subprocess.Popen([tavrek, "--data", data, "--interactive"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                        stderr=subprocess.STDOUT, text=True, bufsize=1)

def read_prompt():
    text = ""
    while not (text.endswith("\n> ") or text == "> "):
        ch = game.stdout.read(1)
        if not ch:
            raise SystemExit(f"summon-road: the game ended early ({game.wait()}):\n" + text[-3000:])
        text += ch
    return text

def send(command):
    game.stdin.write(command + "\n")
    game.stdin.flush()
    reply = read_prompt()
    if "\n! " in "\n" + reply:
        raise SystemExit(f"summon-road: {command!r} failed:\n{reply[-3000:]}")
    return reply

def usable(screen, label):
    return any(label in line and "(disabled)" not in line and "(covered)" not in line
               for line in screen.splitlines() if re.match(r"\s*\[\d+\]", line))

read_prompt()
for command in ['waitfor "Tap to start" 10', 'tap "Tap to start"', 'waitfor "Tides of Tavrek" 30', "wait 3",
                'waitfor "More games" 5', "tap Close", 'waitfor "Daily reward" 1', "tap Close", "tap Summon",
                'waitfor "Summon x10" 3', 'expect "10 Moonstones"', 'tap "Summon x10"']:
    screen = send(command)
panels = 0
for _ in range(400):
    screen = send("wait 0.25")
    if usable(screen, "New card!"):
        screen = send('tap "New card!"')
        panels += 1
    elif usable(screen, "Again x10"):
        break
else:
    raise SystemExit("summon-road: the reveal did not end:\n" + screen)
captions = [m.groups() for m in re.finditer(r"^  (.+?) (★+)( New!)?$", screen, re.M)]
names = {}
for row in json.load(open(f"{content}/title-data/CardInfoData.json")):
    names.setdefault(row["CardName"], row["CardID"])
shown = [{"id": names[name], "stars": len(stars), "new": bool(new)} for name, stars, new in captions]
# Nothing left to pay with: the not-enough popup, and nothing changes.
screen = send("tap OK")
screen = send('tap "Summon x1"')
screen = send('waitfor "Not enough currency" 5')
game.stdin.write("quit\n")
game.stdin.close()
game.wait(timeout=60)
json.dump({"shown": shown, "panels": panels}, open(out, "w"))
PY

python3 - "$work/shown.json" "$("$backend" show "$player" --data "$data")" <<'PY' || fail "the backend does not hold what the reveal showed"
import collections, json, re, sys
result = json.load(open(sys.argv[1]))
shown, show = result["shown"], sys.argv[2]
assert len(shown) == 10, f"the reveal showed {len(shown)} cards: {shown}"
held = collections.Counter()
for card, count in re.findall(r"^  (card_\d+) x(\d+)", show, re.M):
    held[card] += int(count)
assert held == collections.Counter(card["id"] for card in shown), (held, shown)
# A new player: every card is new, each new card's panel was tapped once.
assert all(card["new"] for card in shown), shown
assert result["panels"] == len(held), (result["panels"], held)
print("revealed:", ", ".join(f'{c["id"]} {c["stars"]}★' for c in shown))
PY
[ "$(balance MS)" -eq 0 ] || fail "moonstones $(balance MS) after ten pulls, not 0"
[ "$(balance DM)" -eq 0 ] || fail "diamonds $(balance DM) after the refused pull"
"$backend" show "$player" --data "$data" | grep -q "GuaranteedPulls_Normal Gacha Pool" || fail "no pity counter stored"
! "$backend" show "$player" --data "$data" | grep -q "PendingGachaGrant" || fail "a grant is still pending"
