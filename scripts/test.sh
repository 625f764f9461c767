#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite (the release preset).
# With --sanitize (or CI=true) it also runs the suite of the asan preset (AddressSanitizer + UBSan).
# PRESETS="debug asan" picks other presets; JOBS sets the build and test parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

run_suite() {
  local preset=$1
  cmake --preset "$preset" -DZORBELO_WERROR=$werror
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}

presets=${PRESETS:-release}
if [ -z "${PRESETS:-}" ] && { [ "${CI:-}" = "true" ] || [ "${1:-}" = "--sanitize" ]; }; then
  presets="release asan"
fi
for preset in $presets; do
  run_suite "$preset"
done
