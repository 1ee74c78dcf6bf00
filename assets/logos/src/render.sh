#!/usr/bin/env bash
# Renders the logo sources into the PNG files the application ships.
# Needs rsvg-convert (librsvg2-bin). The wide logo sets its names in Cairo,
# so the renderer is pointed at assets/fonts through a private fontconfig.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fonts="$(cd "$here/../../fonts" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$work/fonts.conf"
rsvg-convert -w 800 -h 360 "$here/logo.svg" -o "$here/../logo.png"
rsvg-convert -w 512 -h 512 "$here/icon.svg" -o "$here/../icon.png"
rsvg-convert -w 600 -h 600 "$here/splash.svg" -o "$here/../splash.png"
