#!/usr/bin/env bash
# A chapter read tap by tap over two launches: run-reader.sh TAVREK TAVREK_BACKEND CONTENT FOLDER.
# The game's content is copied with chapter 1 of the built-in book replaced by FOLDER/1.json if there is one
# (without one the game's own chapter 1 is read);
# FOLDER/first.script is the first launch (quit mid-chapter), then the player is given diamonds
# and FOLDER/second.script resumes the chapter and reads it to its end.
set -euo pipefail
tavrek=$1 backend=$2 content=$3 folder=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$content" "$work/content"
if [[ -f $folder/1.json ]]; then cp "$folder/1.json" "$work/content/resources/Offline1/0/1.json"; fi
export TAVREK_CONTENT=$work/content
mkdir -p "$work/data"
echo "== first launch"
"$tavrek" --data "$work/data" --script "$folder/first.script"
player=$("$backend" players --data "$work/data" | awk 'NR>1 && $1 != "" {print $1; exit}')
"$backend" set-currency "$player" DM 50 --data "$work/data" --content "$work/content" >/dev/null
echo "== second launch"
"$tavrek" --data "$work/data" --script "$folder/second.script"
