#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing need are installed.
# As root it installs what is missing (apt-get update, then apt-get install);
# otherwise it prints the one apt-get line to run and fails.
set -euo pipefail

pakete=(build-essential cmake qt6-base-dev qt6-translations-l10n libgl-dev libgtest-dev
        libcups2-dev
        fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
    pakete+=(poppler-utils cups-daemon cups-client printer-driver-cups-pdf)
fi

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
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${fehlend[*]}" >&2
    exit 1
fi
