#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program icon (data/icons/hicolor/scalable/apps/*.svg) into the PNG sizes of
# the hicolor theme next to it. Run after changing the SVG; the PNG files are committed.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../data/icons/hicolor"
for svg in scalable/apps/*.svg; do
    name="$(basename "$svg" .svg)"
    for groesse in 16 22 24 32 48 64 128 256 512; do
        mkdir -p "${groesse}x${groesse}/apps"
        rsvg-convert -w "$groesse" -h "$groesse" "$svg" -o "${groesse}x${groesse}/apps/$name.png"
    done
done
