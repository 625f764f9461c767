#!/usr/bin/env bash
# Runs the monkey test at any size under AddressSanitizer + UBSan: scripts/monkey.sh ACTIONS SEED...
# (one run of ACTIONS actions per seed, the seeds side by side), e.g. scripts/monkey.sh 600000 7
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/monkey.sh ACTIONS SEED [SEED...]" >&2
  exit 2
fi
actions=$1; shift

bash scripts/setup.sh
dir=${MONKEY_BUILD_DIR:-build-sanitize}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBELO_SANITIZE=ON >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc 2>/dev/null || echo 2)}" --target app_tests

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy MONKEY_ACTIONS=$actions
pids=()
for seed in "$@"; do
  MONKEY_SEEDS=$seed "$dir/tests/app/app_tests" --gtest_filter='Seeds/MonkeyTest.*' \
    > "$dir/monkey-$seed.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  seed=${*:$((i + 1)):1}
  if wait "${pids[$i]}"; then
    echo "seed $seed: $actions actions passed"
  else
    echo "seed $seed: FAILED (log: $dir/monkey-$seed.log)"
    grep -E 'Failure|Which is|step [0-9]+|ERROR' "$dir/monkey-$seed.log" | head -20 || true
    status=1
  fi
done
exit $status
