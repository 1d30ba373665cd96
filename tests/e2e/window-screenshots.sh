#!/usr/bin/env bash
# The window front end on SDL's offscreen video driver (no display needed), driven by a script that
# writes screenshots of the title, the language choice, chapter 1's details and its first dialogue
# line as PNG files; a later launch (chapter 1 marked finished) shows the main screen; then the text
# front end's screenshot of the title, drawn offscreen.
# window-screenshots.sh TAVREK
set -euo pipefail
tavrek=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'rm -rf "$dir"' EXIT
cat >"$dir/run.script" <<SCRIPT
waitfor "Tap to start" 10
screenshot $dir/title.png
tap "Tap to start"
waitfor "Choose your language" 5
screenshot $dir/language.png
tap English
waitfor "Chapter 1" 30
screenshot $dir/chapter.png
tap "Start Chapter"
waitfor "The ferry reaches" 30
wait 2
screenshot $dir/dialogue.png
SCRIPT
cat >"$dir/home.script" <<SCRIPT
waitfor "Tap to start" 10
tap "Tap to start"
waitfor Home 30
wait 3
screenshot $dir/home.png
SCRIPT
if ! SDL_VIDEODRIVER=offscreen "$tavrek" --data "$dir/data" --script "$dir/run.script" >"$dir/out" 2>"$dir/err"; then
  echo "the script run failed:"; tail -n 30 "$dir/out" "$dir/err"; exit 1
fi
if grep -q "playing in the text front end" "$dir/err"; then
  echo "no window opened:"; cat "$dir/err"; exit 1
fi
sed -i 's/"FinishChapter1Once":{"type":"int","value":0}/"FinishChapter1Once":{"type":"int","value":1}/' "$dir/data/prefs.json"
if ! SDL_VIDEODRIVER=offscreen "$tavrek" --data "$dir/data" --script "$dir/home.script" >"$dir/out" 2>"$dir/err"; then
  echo "the later launch failed:"; tail -n 30 "$dir/out" "$dir/err"; exit 1
fi
printf 'waitfor "Tap to start" 10\nscreenshot %s\n' "$dir/headless.png" >"$dir/headless.script"
if ! "$tavrek" --headless --data "$dir/data2" --script "$dir/headless.script" >"$dir/out" 2>&1; then
  echo "the headless run failed:"; tail -n 30 "$dir/out"; exit 1
fi
for shot in title language chapter dialogue home headless; do
  signature=$(head -c 8 "$dir/$shot.png" | od -An -tx1 | tr -d ' \n')
  if [ "$signature" != "89504e470d0a1a0a" ]; then echo "$shot.png is not a PNG file"; exit 1; fi
done
# The screens differ, so what is drawn follows the game.
if cmp -s "$dir/title.png" "$dir/language.png"; then echo "the title and the language choice look the same"; exit 1; fi
if cmp -s "$dir/chapter.png" "$dir/dialogue.png"; then echo "the book details and the dialogue look the same"; exit 1; fi
if cmp -s "$dir/title.png" "$dir/home.png"; then echo "the title and the main screen look the same"; exit 1; fi
