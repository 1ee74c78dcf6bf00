#!/usr/bin/env bash
# Runs a command in a private D-Bus session bus with its own Secret Service,
# so that tests of the secure store never touch the user's keyring.
#
#   with-keyring.sh [--unlocked | --no-keyring | --no-service] [--] COMMAND [ARGS...]
#
#   --unlocked    (default) gnome-keyring-daemon with a fresh login keyring,
#                 created and unlocked with a throw-away password
#   --no-keyring  gnome-keyring-daemon without any keyring: the Secret
#                 Service answers but has no default collection
#   --no-service  no Secret Service on the bus at all
#
# HOME and the XDG folders point into a scratch folder that is removed at
# exit. The bus has no service folders, so nothing is started on demand: the
# only Secret Service is the one started here. The command sees the mode in
# QELORA_KEYRING_MODE and exits with its own status.
set -euo pipefail

mode=unlocked
case "${1:-}" in
  --unlocked) mode=unlocked; shift ;;
  --no-keyring) mode=no-keyring; shift ;;
  --no-service) mode=no-service; shift ;;
esac
if [ "${1:-}" = "--" ]; then shift; fi
if [ "$#" -lt 1 ]; then
  echo "usage: $0 [--unlocked | --no-keyring | --no-service] [--] COMMAND [ARGS...]" >&2
  exit 2
fi

# Socket paths are limited to about 100 bytes, so the scratch folder stays short.
scratch=$(mktemp -d /tmp/qelora-keyring.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/run" "$scratch/bus"

cat >"$scratch/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$scratch/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF

unset GNOME_KEYRING_CONTROL SSH_AUTH_SOCK DISPLAY WAYLAND_DISPLAY
export HOME="$scratch/home"
export XDG_RUNTIME_DIR="$scratch/run"
export XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_CACHE_HOME="$scratch/home/.cache"
export QELORA_KEYRING_MODE="$mode"
export QELORA_KEYRING_SCRATCH="$scratch"

inner='
set -u
mode=$1
shift
daemon=
stop_daemon() {
  if [ -n "$daemon" ]; then
    kill "$daemon" 2>/dev/null || true
    wait "$daemon" 2>/dev/null || true
  fi
}
trap stop_daemon EXIT

bus_call() {
  dbus-send --session --print-reply=literal --reply-timeout=5000 "$@" 2>/dev/null
}

if [ "$mode" != no-service ]; then
  log="$QELORA_KEYRING_SCRATCH/daemon.log"
  if [ "$mode" = unlocked ]; then
    printf "%s" "qelora-throwaway-keyring" |
      gnome-keyring-daemon --foreground --unlock --components=secrets >"$log" 2>&1 &
  else
    gnome-keyring-daemon --foreground --components=secrets </dev/null >"$log" 2>&1 &
  fi
  daemon=$!

  # Wait (up to a minute on a busy machine) for the daemon to own its name
  # and, when unlocking, for the login keyring to be the unlocked default.
  ready=
  for _ in $(seq 600); do
    if bus_call --dest=org.freedesktop.DBus /org/freedesktop/DBus \
         org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q true; then
      if [ "$mode" != unlocked ] ||
         bus_call --dest=org.freedesktop.secrets /org/freedesktop/secrets/aliases/default \
           org.freedesktop.DBus.Properties.Get string:org.freedesktop.Secret.Collection \
           string:Locked | grep -q false; then
        ready=1
        break
      fi
    fi
    if ! kill -0 "$daemon" 2>/dev/null; then break; fi
    sleep 0.1
  done
  if [ -z "$ready" ]; then
    echo "with-keyring.sh: the Secret Service did not start ($mode)" >&2
    cat "$log" >&2
    exit 1
  fi
fi

"$@"
exit $?
'

dbus-run-session --config-file="$scratch/bus.conf" -- bash -c "$inner" with-keyring "$mode" "$@"
