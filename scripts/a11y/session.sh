#!/usr/bin/env bash
# Inside a private D-Bus session and an X display (with-keyring.sh and
# xvfb-run): starts the accessibility bus (at-spi-bus-launcher, which brings
# up its own bus and the registry) and runs the command with the toolkit's
# accessibility bridge always on. Exits with the command's status.
#   session.sh COMMAND [ARGS...]
set -uo pipefail
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  if [ -x "$candidate" ]; then launcher="$candidate"; break; fi
done
if [ -z "$launcher" ]; then
  echo "a11y: at-spi-bus-launcher not found (package at-spi2-core)" >&2
  exit 1
fi
"$launcher" --launch-immediately >"${TMPDIR:-/tmp}/a11y-bus.$$.log" 2>&1 &
bus=$!
stop_bus() {
  kill "$bus" 2>/dev/null || true
  wait "$bus" 2>/dev/null || true
  rm -f "${TMPDIR:-/tmp}/a11y-bus.$$.log"
}
trap stop_bus EXIT

# The launcher owns org.a11y.Bus once the accessibility bus is up.
ready=
for _ in $(seq 300); do
  if dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus /org/a11y/bus \
       org.a11y.Bus.GetAddress 2>/dev/null | grep -q unix; then
    ready=1
    break
  fi
  kill -0 "$bus" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "a11y: the accessibility bus did not start" >&2
  cat "${TMPDIR:-/tmp}/a11y-bus.$$.log" >&2
  exit 1
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
"$@"
