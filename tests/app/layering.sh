#!/usr/bin/env bash
# The shape of the sources: core/ includes nothing from features/ or app/,
# and the areas' QML takes every colour and font size from the theme.
# Usage: layering.sh SRC_DIR
set -uo pipefail
src="$1"
failures=0

report() { # name, offending lines
  if [ -n "$2" ]; then
    echo "FAIL!  : $1"
    echo "$2" | sed 's/^/  /'
    failures=$((failures + 1))
  else
    echo "PASS   : $1"
  fi
}

report "core includes no area and no application code" \
  "$(grep -rnE '#include "(features|app)/' "$src/core" || true)"
report "core QML names no area type" \
  "$(grep -rnE '\b(DoctorDirectory|BookingForm|LoginForm|MyAppointmentsModel)\b' "$src/core" --include='*.qml' || true)"
report "area screens have no literal colours" \
  "$(grep -rnE '"#[0-9A-Fa-f]{3,8}"|"(white|black|transparent|red|green|blue)"|Qt\.rgba\(' "$src/features" --include='*.qml' || true)"
report "area screens have no literal font sizes" \
  "$(grep -rnE 'font\.(pixelSize|pointSize): *[0-9]' "$src/features" --include='*.qml' || true)"

[ "$failures" -eq 0 ]
