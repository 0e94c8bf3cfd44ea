#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes sure the Debian packages that building, running and testing need are installed:
# one list for ./run, ./test and CI. Further packages given as arguments are checked too
# (the screenshot script asks for its X server this way).
# As root it installs what is missing (apt-get update, then apt-get install);
# otherwise it prints the apt-get lines to run and fails.
set -euo pipefail

pakete=(
    # building
    build-essential
    cmake
    qt6-base-dev
    qt6-base-private-dev
    libgl-dev
    libgtest-dev
    libcups2-dev
    # the benchmark: clicks as X input events (XTEST)
    libxtst-dev
    # running: Qt's German translation and a sans-serif font
    qt6-translations-l10n
    fonts-dejavu-core
    # printing tests: a private CUPS scheduler with a PDF queue, and reading the PDF files
    cups-daemon
    cups-client
    printer-driver-cups-pdf
    poppler-utils
    # tests of the installed files and of the Debian package (cpack, dpkg-shlibdeps,
    # dpkg-buildflags, lintian)
    desktop-file-utils
    appstream
    shared-mime-info
    man-db
    dpkg-dev
    file
    lintian
    # the test of the program losing its X server
    xvfb
)
pakete+=("$@")

fehlend=()
for paket in "${pakete[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "install ok installed"; then
        fehlend+=("$paket")
    fi
done
[ ${#fehlend[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${fehlend[@]}"
else
    echo "Missing Debian packages. Install them as root, or prefixed with sudo:" >&2
    echo "  apt-get update" >&2
    echo "  apt-get install -y --no-install-recommends ${fehlend[*]}" >&2
    exit 1
fi
