#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that the desktop files are where software
# centres, menus and man look for them.
# Usage: installed_tree.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
prefix=$2/prefix
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

echo "installed tree:"
(cd "$prefix" && find . -type f | sort)

id=org.zorbelo.Zorbelo
want=(
  bin/zorbelo
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man6/zorbelo.6
  share/doc/zorbelo/LICENSE
)
for size in 16 22 24 32 48 64 128 256; do
  want+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
failed=0
for f in "${want[@]}"; do
  [ -s "$prefix/$f" ] || { echo "missing: $f"; failed=1; }
done
for size in 16 22 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || continue
  got=$(identify -format '%wx%h' "$png")
  [ "$got" = "${size}x${size}" ] || { echo "$png is $got, not ${size}x${size}"; failed=1; }
done
# The software centre's own check of the installed entry: metainfo, desktop file and icon together.
appstreamcli validate-tree --no-net "$prefix" || failed=1
# The manual page formats without a warning.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man6/zorbelo.6" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || { echo "man page warnings: $warnings"; failed=1; }
[ "$failed" = 0 ] && echo "installed tree passed"
exit "$failed"
