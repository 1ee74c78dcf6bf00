#!/usr/bin/env bash
# The application's console at start-up: with a working keyring it prints
# nothing; with no Secret Service it prints exactly the session fallback line
# and still starts (signed out). Usage: startup-console.sh QELORA WITH_KEYRING
set -uo pipefail
app="$1"
with_keyring="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

run_case() { # name mode expected-stderr (an extended regular expression for the whole output)
  local name="$1" mode="$2" expected="$3"
  bash "$with_keyring" "$mode" -- bash -c "'$app' --self-test >'$scratch/$name.out' 2>'$scratch/$name.err'; echo \$? >'$scratch/$name.rc'" \
    >/dev/null 2>&1
  local rc; rc="$(cat "$scratch/$name.rc" 2>/dev/null || echo missing)"
  local err; err="$(cat "$scratch/$name.err")"
  local out; out="$(cat "$scratch/$name.out")"
  if [ "$rc" = "0" ] && [[ "$err" =~ ^${expected}$ ]] && [ -z "$out" ]; then
    echo "PASS   : $name"
  else
    echo "FAIL!  : $name (exit $rc)"
    echo "  expected stderr: [$expected]"
    echo "  actual stderr:   [$err]"
    echo "  actual stdout:   [$out]"
    failures=$((failures + 1))
  fi
}

run_case keyring --unlocked ""
# One line: the fixed text and the store's reason (not empty, no line break).
run_case no-service --no-service "Session initialization fallback on Windows: [^[:cntrl:]]+"

passed=$((2 - failures))
echo "Totals: $passed passed, $failures failed"
[ "$failures" -eq 0 ]
