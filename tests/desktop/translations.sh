#!/usr/bin/env bash
# The translation template: the build target writes it with every text the player sees, and each
# text with plural forms has its English forms in the built-in English translation.
# Usage: translations.sh BUILD_DIR ENGLISH_TS
set -euo pipefail
build=$1
english=$2
template=$build/translations/zorbelo.ts
rm -f "$template"
cmake --build "$build" --target zorbelo_ts_template >/dev/null
[ -s "$template" ] || { echo "the target wrote no template"; exit 1; }
failed=0
# A few texts of each kind: menu, message pane, board, dialog, goal, command line.
for text in 'Buy &amp;One Ticket' 'Right button to start, left to shoot.' 'Game Over!' \
            'Increase Skill Level When You Win' 'Hit the Duck %n time(s) in %1 shots.' \
            'Paused' 'Displays this help.' 'Best Scores'; do
  grep -qF "<source>$text</source>" "$template" || { echo "the template lacks: $text"; failed=1; }
done
numerus() { grep -A1 'numerus="yes"' "$1" | sed -n 's|.*<source>\(.*\)</source>.*|\1|p' | sort -u; }
missing=$(comm -23 <(numerus "$template") <(numerus "$english"))
if [ -n "$missing" ]; then
  echo "plural texts without English forms in $(basename "$english"):"; echo "$missing"; failed=1
fi
if grep -q 'type="unfinished"' "$english"; then
  echo "unfinished English forms in $(basename "$english")"; failed=1
fi
echo "$(grep -c '<message' "$template") texts in the template"
[ "$failed" = 0 ] && echo "translations passed"
exit "$failed"
