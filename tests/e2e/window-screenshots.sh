#!/usr/bin/env bash
# The window front end on SDL's offscreen video driver (no display needed), driven by a script that
# writes screenshots as PNG files: the title, the language choice, chapter 1's details, its first
# dialogue line, a line with two of the cast on stage, the first menu (one option priced), and the
# endings popup at the chapter's end (chapter 1 read as the sample chapter reads it, without buying);
# a later launch (chapter 1 marked finished) shows the home page and the story map; then the text
# front end's screenshot of the title, drawn offscreen. With SCREENSHOTS set, the pictures are kept there.
# window-screenshots.sh TAVREK
set -euo pipefail
tavrek=$1
sample=$(cd "$(dirname "$0")/sample-chapter" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/tavrek-test-$$-XXXXXX")
trap 'if [ -n "${SCREENSHOTS:-}" ]; then mkdir -p "$SCREENSHOTS"; cp "$dir"/*.png "$SCREENSHOTS"/; fi; rm -rf "$dir"' EXIT
# The sample chapter's two launches as one read: its first script up to Jun's warning, then its second
# from there, without the bought tip, with screenshots on the way.
{
  sed -n '/^waitfor "Tap to start"/,/^waitfor "Careful!/p' "$sample/first.script" |
    sed "s|^waitfor \"The ferry reaches\" 30|&\nwait 1\nscreenshot $dir/dialogue.png|;
         s|^waitfor \"Chapter 1\" 30|&\nscreenshot $dir/chapter.png|;
         s|^waitfor \"Choose your language\" 5|&\nscreenshot $dir/language.png|;
         s|^waitfor \"Tap to start\" 10|&\nwait 2\nscreenshot $dir/title.png|;
         s|^waitfor \"Mara It has been a long time, Jun.\" 5|&\nwait 0.5\nscreenshot $dir/two.png|"
  sed -n '/^waitfor "Careful!/,$p' "$sample/second.script" | tail -n +2 |
    grep -v -e '^expect "Diamonds' -e '^expectnot "Jun trusts' -e '^tap "Affection tip"' \
      -e '^waitfor "Jun trusts' -e '^waitfor "Diamonds' |
    sed "s|^waitfor \"the inn by the docks\" 3|&\nwait 1\nscreenshot $dir/choice.png|;
         s|^wait 1.2$|&\nscreenshot $dir/endings.png|"
} >"$dir/run.script"
cat >"$dir/home.script" <<SCRIPT
waitfor "Tap to start" 10
tap "Tap to start"
waitfor Home 30
wait 3
waitfor "More games" 5
tap Close
waitfor "Daily reward" 2
tap Close
wait 1
screenshot $dir/home.png
tap "Story map"
waitfor "01 Arrival" 10
wait 2
screenshot $dir/map.png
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
for shot in title language chapter dialogue two choice endings home map headless; do
  signature=$(head -c 8 "$dir/$shot.png" | od -An -tx1 | tr -d ' \n')
  if [ "$signature" != "89504e470d0a1a0a" ]; then echo "$shot.png is not a PNG file"; exit 1; fi
done
# The screens differ, so what is drawn follows the game.
if cmp -s "$dir/title.png" "$dir/language.png"; then echo "the title and the language choice look the same"; exit 1; fi
if cmp -s "$dir/chapter.png" "$dir/dialogue.png"; then echo "the book details and the dialogue look the same"; exit 1; fi
if cmp -s "$dir/title.png" "$dir/home.png"; then echo "the title and the main screen look the same"; exit 1; fi
if cmp -s "$dir/home.png" "$dir/map.png"; then echo "the main screen and the story map look the same"; exit 1; fi
if cmp -s "$dir/choice.png" "$dir/endings.png"; then echo "the menu and the endings look the same"; exit 1; fi
