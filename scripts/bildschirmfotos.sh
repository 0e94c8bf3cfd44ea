#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renews the README's screenshots docs/bilder/*.png: plays the steps of each
# docs/bilder/NAME.scn in the program on a private Xvfb display with the openbox window
# manager, and saves the screen as docs/bilder/NAME.png. The PNG files are committed.
#
#   scripts/bildschirmfotos.sh          display :77 (QUELLWART_ANZEIGE=:N for another)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/abhaengigkeiten.sh xvfb openbox
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-run -j"$(nproc)" --target quellwart-bildschirmfoto

anzeige="${QUELLWART_ANZEIGE:-:77}"
Xvfb "$anzeige" -screen 0 1366x768x24 -nolisten tcp &
xvfb=$!
wm=
aufraeumen() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    [ -n "${einstellungen:-}" ] && rm -rf "$einstellungen"
    true
}
trap aufraeumen EXIT
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${anzeige#:}" ] && break
    sleep 0.1
done
DISPLAY="$anzeige" openbox &
wm=$!
sleep 1

# The program's own settings (the result texts' zoom) at their defaults.
einstellungen=$(mktemp -d)
for schritte in docs/bilder/*.scn; do
    bild="${schritte%.scn}.png"
    env -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$einstellungen" DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb LANG=de_DE.UTF-8 \
        build-run/quellwart-bildschirmfoto "$schritte" "$bild"
    echo "$bild"
done
