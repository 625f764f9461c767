#!/bin/bash
# Pictures for reviewing the art: contact sheets of every bitmap family and whole gallery frames
# (practice and a game's first turn, 800 x 600 and 1920 x 1080, and 1920 x 1080 on a screen of
# two device pixels per window pixel, the largest scale), all from an existing build.
#   tools/art-review.sh [BUILD-DIR] [OUT-DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$build/art-review}
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
"$build/tools/contactsheet/zorbelo-sheet" "$here/resources/art/bitmaps.txt" "$build/resources/bitmaps" "$out/sheets" 3
for size in "800 600" "1920 1080"; do
  set -- $size
  "$build/tools/framepng/zorbelo-frame" "$1" "$2" "$out/frame-$1x$2.png" 40
  "$build/tools/framepng/zorbelo-frame" "$1" "$2" "$out/frame-$1x$2-game.png" 40 1 --game
done
"$build/tools/framepng/zorbelo-frame" 1920 1080 "$out/frame-1920x1080-ratio2-game.png" 40 1 --game --ratio=2
echo "$out"
