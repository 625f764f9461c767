#!/usr/bin/env bash
# Fails when the includes of src/ form a cycle, between folders or between classes (a .h and its
# .cpp count as one). Usage: include_cycles.sh SRC_DIR
set -euo pipefail
cd "$1"
edges=$(grep -rHo --include='*.h' --include='*.cpp' '^#include "[^"]*"' . |
  sed -E 's#^\./([^:]*)\.(h|cpp):\#include "([^"]*)\.h"$#\1 \3#')
status=0
check() {
  local what=$1 pairs=$2
  if ! out=$(printf '%s\n' "$pairs" | awk '$1 != $2' | tsort 2>&1 >/dev/null) || [ -n "$out" ]; then
    echo "include cycle between $what:"
    printf '%s\n' "$out"
    status=1
  fi
}
check files "$edges"
check folders "$(printf '%s\n' "$edges" | awk '{split($1,a,"/"); split($2,b,"/"); print a[1], b[1]}')"
exit $status
