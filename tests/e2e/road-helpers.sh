# Shared by the end-to-end roads over several launches; sourced with road_name, tavrek and backend set.
# It makes the data folder $data in a temporary $work that goes at exit.
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$work"' EXIT
data=$work/data
mkdir -p "$data"
fail() {
  echo "$road_name: $*"
  exit 1
}
# launch TITLE SCRIPT: one launch of the game driven by the script.
launch() {
  echo "== $1"
  "$tavrek" --data "$data" --script "$2"
}
# balance CODE: the player's balance of a currency.
balance() { "$backend" show "$player" --data "$data" | sed -n "s/^  $1 \([0-9]*\).*/\1/p"; }
# stage_save: the user data "StagesManager" as one line of JSON.
stage_save() { "$backend" show "$player" --data "$data" | sed -n 's/^  StagesManager ([^)]*): //p'; }
