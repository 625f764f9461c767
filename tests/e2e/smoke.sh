#!/usr/bin/env bash
# End-to-end check: the real game binary in a real X server (Xvfb), driven with xdotool.
# Usage: smoke.sh ZORBELO_BINARY OUT_DIR
set -euo pipefail
bin=$1
out=${2:-.}
mkdir -p "$out"

# Without the X tools there is nothing to run against: CTest counts status 77 as skipped.
for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing $tool (scripts/setup.sh installs it): skipped"; exit 77
  fi
done

# The server picks a free display itself and writes its number once it is ready, so test runs on
# a shared machine never collide over a display number.
Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
number=""
for _ in $(seq 200); do
  number=$(head -n 1 "$out/display" 2>/dev/null || true)
  [ -n "$number" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -n "$number" ] || { echo "Xvfb did not start:"; cat "$out/xvfb.log"; exit 1; }
export DISPLAY=":$number"

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
# The game's settings go to the test's folder, fresh each run, never the user's.
rm -rf "$out/config"
export XDG_CONFIG_HOME=$out/config
"$bin" >"$out/zorbelo.log" 2>&1 &
game=$!

win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorbelo - ' | head -n 1)
[ -n "$win" ] || { echo "no Zorbelo window"; exit 1; }
sleep 1
# The splash closes on a click; the gallery starts moving.
xdotool mousemove --window "$win" 400 300 click 1
sleep 0.5
xdotool windowfocus --sync "$win" 2>/dev/null || true
# Buy one ticket from the Options menu, start the turn with the right button, fire a few shots.
xdotool key --window "$win" alt+o
sleep 0.3
xdotool key --window "$win" o
sleep 0.5
import -window root "$out/board.png"
xdotool mousemove --window "$win" 300 200 click 3
sleep 0.3
for p in "250 150" "400 250" "500 300" "300 200"; do
  xdotool mousemove --window "$win" $p
  sleep 0.15
  xdotool click 1
  sleep 0.2
done
sleep 0.5
kill -0 "$game" || { echo "the game died"; cat "$out/zorbelo.log"; exit 1; }
import -window root "$out/screenshot.png"
colours=$(convert "$out/screenshot.png" -format '%k' info:)
echo "screenshot $out/screenshot.png with $colours colours"
[ "$colours" -gt 40 ] || { echo "the window looks empty"; exit 1; }
# Ctrl+Q ends the game, which leaves its window's place in the settings for the next run. The
# window may be gone before the keys are let go, which xdotool reports as an error.
xdotool key --window "$win" ctrl+q 2>/dev/null || true
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then echo "Ctrl+Q did not end the game"; exit 1; fi
game=""
grep -q '^geometry=' "$XDG_CONFIG_HOME/Zorbelo/Zorbelo.conf" || { echo "no window geometry in the settings"; exit 1; }
echo "e2e smoke passed"
