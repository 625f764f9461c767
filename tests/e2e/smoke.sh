#!/usr/bin/env bash
# End-to-end check: the real game binary in a real X server (Xvfb), driven with xdotool.
# Usage: smoke.sh ZORBELO_BINARY OUT_DIR
set -euo pipefail
bin=$1
out=${2:-.}
mkdir -p "$out"

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "missing $tool (scripts/setup.sh installs it)"; exit 1
  fi
done

display=":$(( 90 + RANDOM % 400 ))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
"$bin" >"$out/zorbelo.log" 2>&1 &
game=$!

win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zorbelo' | head -n 1)
[ -n "$win" ] || { echo "no Zorbelo window"; exit 1; }
xdotool windowsize "$win" 800 600
sleep 0.5
xdotool windowfocus --sync "$win" 2>/dev/null || true
# Aim across the gallery and fire a few shots.
for p in "200 150" "400 250" "500 300" "300 200"; do
  xdotool mousemove --window "$win" $p
  sleep 0.15
  xdotool click 1
  sleep 0.15
done
sleep 0.5
kill -0 "$game" || { echo "the game died"; cat "$out/zorbelo.log"; exit 1; }
import -window root "$out/screenshot.png"
colours=$(convert "$out/screenshot.png" -format '%k' info:)
echo "screenshot $out/screenshot.png with $colours colours"
[ "$colours" -gt 40 ] || { echo "the window looks empty"; exit 1; }
echo "e2e smoke passed"
