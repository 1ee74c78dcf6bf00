#!/usr/bin/env bash
# Start-up probes of the whole application against a floor measured in the
# same run: the time to the first frame and the peak memory of `qelora
# --probe` beside bench_startup_floor (a bare window with the same style and
# fonts), median of RUNS runs, floor and application interleaved; then the
# processor time the application uses over IDLE quiet seconds once start-up
# has settled. Headless: the offscreen platform, and a private keyring.
# The application's tabs load real content: a fresh seeded sandbox answers
# on the development address (port 8443, which must be free) for the whole
# run. With NO_SERVER=1 nothing answers there and every tab shows its
# failure instead, the lightest the screens can be.
#
#   startup-probe.sh BUILD_DIR [RUNS] [IDLE]
set -euo pipefail
build="${1:-build/ci}"
runs="${2:-7}"
idle="${3:-10}"
here="$(cd "$(dirname "$0")" && pwd)"
app="$build/src/qelora"
floor="$build/bench/bench_startup_floor"
with_keyring="$here/../tests/support/with-keyring.sh"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
scratch="$(mktemp -d)"
sandbox=
stop() {
  if [ -n "$sandbox" ]; then kill "$sandbox" 2>/dev/null || true; wait "$sandbox" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap stop EXIT

if [ "${NO_SERVER:-0}" != 1 ]; then
  key="$(sed -n 's/^QELORA_REQUEST_SIGNING_KEY:STRING=//p' "$build/CMakeCache.txt")"
  mkdir -p "$scratch/sandbox"
  "$build/sandbox/qelora-sandbox" --port 8443 --data-dir "$scratch/sandbox" --seed --signing-key "$key" \
    >"$scratch/sandbox.out" 2>"$scratch/sandbox.err" &
  sandbox=$!
  for _ in $(seq 100); do
    grep -q "listening on" "$scratch/sandbox.out" 2>/dev/null && break
    kill -0 "$sandbox" 2>/dev/null || { echo "the sandbox did not start (is port 8443 in use?)" >&2; cat "$scratch/sandbox.err" >&2; exit 1; }
    sleep 0.1
  done
  echo "tabs against a seeded sandbox on port 8443"
else
  echo "tabs with no server answering (NO_SERVER=1)"
fi

# Runs one probe; prints "MS KB" (first frame after the start, peak memory)
# or, with an idle period, the idle line.
probe() { # binary [arguments...]
  local out="$scratch/probe.out"
  bash "$with_keyring" --unlocked -- bash -c 'echo "start-us ${EPOCHREALTIME/./}"; exec "$@"' probe "$@" \
    >"$out" 2>"$scratch/probe.err" || { echo "probe failed: $*" >&2; cat "$scratch/probe.err" >&2; return 1; }
  awk '/^start-us/ {s=$2} /^first-frame-us/ {f=$2} /^peak-rss-kb/ {m=$2} /^idle-ticks/ {print > "/dev/stderr"}
       END { if (s == "" || f == "" || m == "") exit 1; printf "%.1f %d\n", (f - s) / 1000, m }' "$out" 2>"$scratch/idle.line"
}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

: >"$scratch/floor"; : >"$scratch/app"
for ((i = 0; i < runs; i++)); do
  probe "$floor" >>"$scratch/floor"
  probe "$app" --probe >>"$scratch/app"
done

floor_ms=$(cut -d' ' -f1 "$scratch/floor" | median)
app_ms=$(cut -d' ' -f1 "$scratch/app" | median)
floor_kb=$(cut -d' ' -f2 "$scratch/floor" | median)
app_kb=$(cut -d' ' -f2 "$scratch/app" | median)
echo "startup runs (ms, KiB): floor [$(tr '\n' ';' <"$scratch/floor")] app [$(tr '\n' ';' <"$scratch/app")]"
awk -v a="$app_ms" -v f="$floor_ms" -v n="$runs" 'BEGIN {
  printf "startup-first-frame: app %.0f ms / floor %.0f ms = %.2fx (goal <= 1.3x), median of %d\n", a, f, a / f, n }'
awk -v a="$app_kb" -v f="$floor_kb" 'BEGIN {
  goal = 1.3 * f / 1024 + 15
  printf "startup-peak-memory: app %.1f MB / floor %.1f MB = %.2fx, +%.1f MB (goal <= 1.3x floor + 15 MB = %.1f MB) after the five tabs\n",
         a / 1024, f / 1024, a / f, (a - f) / 1024, goal }'

if [ "$idle" -gt 0 ]; then
  probe "$app" --probe "--probe-idle=$idle" >/dev/null
  ticks=$(awk '{print $2}' "$scratch/idle.line")
  echo "idle-cpu: $ticks ticks over $idle s after the splash and the five tabs (goal 0)"
fi
