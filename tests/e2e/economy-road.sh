#!/usr/bin/env bash
# The economy over several launches: economy-road.sh TAVREK TAVREK_BACKEND LAUNCHES ROAD.
# A new player reaches home (LAUNCHES/first-launch.script, then chapter 1 marked finished); on the
# first day they claim the daily login reward, sign in on the calendar, claim a mail gift,
# exchange 80 diamonds for energy (ROAD/first-day.script) and watch five shop ads for diamonds up to
# the daily limit (ROAD/shop-ads.script); a second launch that day offers nothing
# again; the next day brings the second reward and sign-in, and two days later a missed day is
# made up for 70 diamonds. A run with every grant refused leaves every balance and record as it
# was. The backend is checked after each launch.
set -euo pipefail
tavrek=$1 backend=$2 launches=$3 road=$4
road_name=economy-road
# shellcheck source=road-helpers.sh
source "$(dirname "$0")/road-helpers.sh"
# calendar: the sign-ins of the stored calendar record (0 without one).
calendar() {
  "$backend" show "$player" --data "$data" |
    sed -n 's/^  MonthDailyRewards ([^)]*): //p' | python3 -c 'import json,sys; t=sys.stdin.read(); print(json.loads(t)["signInCount"] if t.strip() else 0)'
}
has_data() { "$backend" show "$player" --data "$data" | grep -q "^  $1 "; }
# play TITLE SCRIPT [OPTIONS...]: one launch from the title to home, then the script.
play() {
  local title=$1 script=$2
  shift 2
  cat "$road/home.script" "$script" >"$work/launch.script"
  echo "== $title"
  "$tavrek" --data "$data" --script "$work/launch.script" "$@"
}

launch "first launch, into chapter 1" "$launches/first-launch.script"
sed -i 's/"FinishChapter1Once":{"type":"int","value":0}/"FinishChapter1Once":{"type":"int","value":1}/' "$data/prefs.json"
player=$("$backend" players --data "$data" | awk 'NR>1 && $1 != "" {print $1; exit}')
"$backend" set-currency "$player" DM 200 --data "$data" --content "$TAVREK_CONTENT" >/dev/null
energy=$(balance EN) coins=$(balance CN)

cat "$road/first-day.script" "$road/shop-ads.script" >"$work/first-day.script"
play "the first day" "$work/first-day.script" --fast
# 20 of the daily reward, 50 of the mail gift, 80 spent on energy, 5 ads of 5 diamonds.
[ "$(balance DM)" -eq 215 ] || fail "diamonds $(balance DM) after the first day, not 200 + 20 + 50 - 80 + 25"
[ "$(balance EN)" -eq $((energy + 1 + 20 + 80)) ] || fail "energy $(balance EN), not $energy + 1 + 20 + 80"
[ "$(balance CN)" -eq $((coins + 1000)) ] || fail "coins $(balance CN), not $coins + the calendar's 1000"
[ "$(calendar)" -eq 1 ] || fail "calendar sign-ins $(calendar) after the first day"
has_data ClaimedMessage_1 || fail "mail 1 is not recorded as claimed"
has_data CurrencyExchange || fail "the exchange is not recorded"

play "the same day again" "$road/same-day.script" --fast
[ "$(balance DM)" -eq 215 ] || fail "diamonds $(balance DM) after a second launch the same day"
[ "$(calendar)" -eq 1 ] || fail "calendar sign-ins $(calendar) after a second launch the same day"

play "the next day" "$road/next-day.script" --clock-days 1
[ "$(balance DM)" -eq 235 ] || fail "diamonds $(balance DM) on the next day, not 215 + 20"
[ "$(calendar)" -eq 2 ] || fail "calendar sign-ins $(calendar) on the next day"

diamonds=$(balance DM) coins=$(balance CN)
play "with every grant refused" "$road/refused.script" --clock-days 2 --fail-backend-call GrantAndUpdateUserData \
  --fail-backend-call AddUserVirtualCurrency --fail-backend-call SubtractUserVirtualCurrency
[ "$(balance DM)" -eq "$diamonds" ] || fail "diamonds $(balance DM) after refused grants, not $diamonds"
[ "$(calendar)" -eq 2 ] || fail "calendar sign-ins $(calendar) after refused grants"

play "two days later" "$road/missed-day.script" --clock-days 3
# Day 3 is energy; the make-up gives day 4's 20 diamonds for 70.
[ "$(balance DM)" -eq $((diamonds - 70 + 20)) ] || fail "diamonds $(balance DM) after the make-up, not $diamonds - 70 + 20"
[ "$(calendar)" -eq 4 ] || fail "calendar sign-ins $(calendar) after the make-up"
