#!/usr/bin/env bash
# Fails when a bitmap, sound, menu command or help context is passed as a bare number in src/ or
# tests/: those ids have names (platform/BitmapIds.h, booths/Sounds.h, app/MenuCommands.h,
# CHelpViewer::HelpContext). Usage: bare_ids.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
bitmap='(1[3-9][0-9]|2[0-3][0-9])u?'
patterns=(
  "\b(CSprite|SetBitmap|SetStockBitmap|LoadGamePalette|FindBitmapResource|AddPrize|CPlayer)[ a-z]*\($bitmap[,)]"
  "\b(GetBitmapId|GetStockBitmap|GetMarkerBitmap)\(\), $bitmap\)"
  "\bCShot[ a-z]*\([^)]*, $bitmap\)"
  "(->Play|[Bb]ank\.Play|\bPlaySound)\([0-9]+\)"
  "\b(Command|FindAction)\([0-9]+"
  "\b(ShowHelp|ShowHelpFile|ShowContext)\(.*[(, ][0-9]+\)"
)
status=0
for p in "${patterns[@]}"; do
  if grep -rnE --include='*.cpp' --include='*.h' "$p" src tests; then
    status=1
  fi
done
[ $status = 0 ] || echo "ids written as bare numbers (above): use their names"
exit $status
