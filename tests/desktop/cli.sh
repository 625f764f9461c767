#!/usr/bin/env bash
# The command line of the real binary: what each argument prints and the status it exits with.
# Usage: cli.sh ZORBELO_BINARY VERSION
set -uo pipefail
bin=$1
version=$2
failed=0
errfile=$(mktemp)
# The game's settings go to a folder of the test's own, never the user's.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$errfile" "$XDG_CONFIG_HOME"' EXIT

# No display at all: options are answered before any window could be opened.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# arguments | exit status | what standard output must hold | what standard error must hold
cases=(
  "--help|0|^Usage: zorbelo \[options\]|^$"
  "-h|0|-v, --version|^$"
  "--version|0|^Zorbelo $version$|^$"
  "-v|0|^Zorbelo $version$|^$"
  "--bogus|2|^$|^zorbelo: Unknown option 'bogus'\.$"
  "-reverse|2|^$|^zorbelo: Unknown option 'reverse'\.$"
  "--help-all|2|^$|^zorbelo: Unknown option 'help-all'\.$"
  "-platform minimal|2|^$|^zorbelo: Unknown option 'platform'\.$"
  "game.sav|2|^$|^zorbelo: unexpected argument 'game.sav'\.$"
)
for row in "${cases[@]}"; do
  IFS='|' read -r args want_status want_out want_err <<<"$row"
  # shellcheck disable=SC2086  # the arguments are split on purpose
  out=$(timeout 20 "$bin" $args 2>"$errfile")
  status=$?
  err=$(cat "$errfile")
  if [ "$status" != "$want_status" ]; then
    echo "FAIL '$args': exit status $status, wanted $want_status"; failed=1
  fi
  if ! grep -Eq -- "$want_out" <<<"$out"; then
    echo "FAIL '$args': standard output lacks /$want_out/:"; echo "$out"; failed=1
  fi
  if ! grep -Eq -- "$want_err" <<<"$err"; then
    echo "FAIL '$args': standard error lacks /$want_err/:"; echo "$err"; failed=1
  fi
  if [ "$(wc -l <<<"$err")" -gt 1 ]; then
    echo "FAIL '$args': more than one line on standard error"; failed=1
  fi
done

# Without arguments the game starts and keeps running, on the platform the environment names.
timeout 5 "$bin" >/dev/null 2>&1
status=$?
if [ "$status" != 124 ]; then
  echo "FAIL no arguments: the game ended with status $status instead of running"; failed=1
fi
# The environment still reaches Qt: a platform that does not exist stops the start.
QT_QPA_PLATFORM=no-such-platform timeout 20 "$bin" >/dev/null 2>&1
status=$?
if [ "$status" = 0 ] || [ "$status" = 124 ]; then
  echo "FAIL QT_QPA_PLATFORM=no-such-platform was not used (status $status)"; failed=1
fi

[ "$failed" = 0 ] && echo "command line passed"
exit "$failed"
