#!/usr/bin/env bash
# No secret of a session leaves the secure store: a patient's journey
# (registration, sign-out, sign-in, booking, appointments, sign-out) runs
# against a fresh sandbox with every log category on, HOME, the XDG folders
# and TMPDIR in a scratch folder and the session in a private keyring. The
# access and refresh tokens, the password and the request signatures that the
# sandbox received are then looked for in the journey's output and in every
# file written under the scratch folders (the keyring's own storage aside).
#   secrets-journey.sh JOURNEY SANDBOX WITH_KEYRING CA_PEM SIGNING_KEY
set -uo pipefail
journey="$1" sandbox="$2" with_keyring="$3" ca="$4" key="$5"
scratch="$(mktemp -d /tmp/qelora-secrets.XXXXXX)"
sandbox_pid=
cleanup() {
  if [ -n "$sandbox_pid" ]; then kill "$sandbox_pid" 2>/dev/null; wait "$sandbox_pid" 2>/dev/null; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAIL!  : $*"; exit 1; }

mkdir -p "$scratch/sandbox" "$scratch/written" "$scratch/tmp"
"$sandbox" --port 0 --data-dir "$scratch/sandbox" --seed --signing-key "$key" \
  >"$scratch/sandbox.out" 2>"$scratch/sandbox.err" &
sandbox_pid=$!
port=
for _ in $(seq 200); do
  port="$(sed -n 's|^listening on https://127\.0\.0\.1:\([0-9]*\)/$|\1|p' "$scratch/sandbox.out")"
  [ -n "$port" ] && break
  kill -0 "$sandbox_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { cat "$scratch/sandbox.err"; fail "the sandbox did not start"; }
base="https://127.0.0.1:$port/"
admin() { curl -sS --cacert "$ca" -X "$1" "${base}__admin/$2" ${3:+-H 'Content-Type: application/json' -d "$3"}; }

# The first request that needs the signed-in patient is refused once, so the
# client renews its token: the refresh token then crosses the wire as well.
admin POST fault '{"refuse_tokens": true, "times": 1}' >/dev/null || fail "the fault was not set"

phone="77$(shuf -i 1000000-9999999 -n 1)"
password="Jr-$(head -c 9 /dev/urandom | base64 | tr '+/' '-_')"

# The journey, then a copy of what it wrote, taken inside the keyring's
# session (its scratch folder goes when that session ends).
export QT_LOGGING_RULES="*.debug=true"
export QT_DEBUG_PLUGINS=1
export QT_QPA_PLATFORM=offscreen
export QELORA_JOURNEY_PHONE="$phone" QELORA_JOURNEY_PASSWORD="$password" QELORA_JOURNEY_RENEWAL=1
export TMPDIR="$scratch/tmp"
bash "$with_keyring" --unlocked -- bash -c '
  "$1" "$2" >"$3/journey.out" 2>"$3/journey.err"
  echo $? >"$3/journey.rc"
  tar -C "$QELORA_KEYRING_SCRATCH" --exclude=./home/.local/share/keyrings -cf - . 2>/dev/null |
    tar -C "$3/written" -xf - 2>/dev/null
  true
' journey "$journey" "$base" "$scratch" >"$scratch/keyring.out" 2>&1
unset QT_LOGGING_RULES QT_DEBUG_PLUGINS TMPDIR
rc="$(cat "$scratch/journey.rc" 2>/dev/null || echo missing)"
if [ "$rc" != 0 ]; then
  grep -a '^journey:' "$scratch/journey.err" || tail -n 20 "$scratch/journey.err"
  cat "$scratch/keyring.out"
  fail "the journey did not finish (exit $rc)"
fi
lines="$(wc -l <"$scratch/journey.err")"
[ "$lines" -gt 100 ] || fail "the debug output is missing ($lines lines): the logging rules did not apply"

# The secrets, as the sandbox received them.
admin GET requests >"$scratch/requests.json" || fail "no request log"
secrets() { jq -r "$1" "$scratch/requests.json" | sort -u | grep -v '^$'; }
access="$(secrets '.[] | .headers.authorization // empty | sub("^Bearer +"; "")')"
refresh="$(secrets '.[] | select(.path == "api/token/refresh/") | .body | fromjson | .refresh // empty')"
passwords="$(secrets '.[] | select(.path == "api/token/" or .path == "api/auth/register/") | .body | fromjson | .password // empty')"
signatures="$(secrets '.[] | .headers["x-request-signature"] // empty')"
count() { [ -z "$1" ] && echo 0 || echo "$1" | wc -l; }
echo "secrets sought: $(count "$access") access tokens, $(count "$refresh") refresh tokens," \
  "$(count "$passwords") passwords, $(count "$signatures") signatures"
[ "$(count "$access")" -ge 2 ] || fail "fewer than two access tokens in the request log"
[ "$(count "$refresh")" -ge 1 ] || fail "no refresh token in the request log"
[ "$(count "$signatures")" -ge 3 ] || fail "fewer than three request signatures in the request log"
[ "$passwords" = "$password" ] || fail "the password in the request log is not the one typed"

# Where they must not be: the output and every file written.
leaks=0
look() { # kind values
  local kind="$1" value
  while IFS= read -r value; do
    [ -n "$value" ] || continue
    for place in "$scratch/journey.out" "$scratch/journey.err" "$scratch/keyring.out"; do
      if grep -qaiF -- "$value" "$place"; then
        echo "  $kind in $(basename "$place"): line $(grep -naiF -- "$value" "$place" | head -1 | cut -d: -f1)"
        leaks=$((leaks + 1))
      fi
    done
    while IFS= read -r file; do
      echo "  $kind in a written file: ${file#"$scratch/written/"}"
      leaks=$((leaks + 1))
    done < <(grep -rlaiF -- "$value" "$scratch/written" "$scratch/tmp")
  done <<<"$2"
}
look "an access token" "$access"
look "a refresh token" "$refresh"
look "the password" "$passwords"
look "a request signature" "$signatures"
files="$(find "$scratch/written" "$scratch/tmp" -type f | wc -l)"
echo "searched: the journey's output ($lines error lines) and $files written files"
[ "$leaks" -eq 0 ] || fail "$leaks places hold a secret"
echo "PASS   : no secret in the output or in written files"
