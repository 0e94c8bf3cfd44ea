#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/erwartungen-erneuern.sh [RUNNER] [SCENARIO...]: writes the expected output of
# the scenario tests anew from what the runner prints now (RUNNER defaults to
# build/src/app/quellwart-scenario; without SCENARIO, every tests/scenarios/**/*.scn).
# Each file is played on both back ends; where they disagree nothing is written for it
# and the script fails. Look at `git diff tests/scenarios` before committing the result.
set -euo pipefail
wurzel="$(cd "$(dirname "$0")/.." && pwd)"
runner="${1:-$wurzel/build/src/app/quellwart-scenario}"
shift || true
if [ $# -eq 0 ]; then
    mapfile -t dateien < <(find "$wurzel/tests/scenarios" -name '*.scn' | sort)
else
    dateien=("$@")
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
tmp="$(mktemp)"
trap 'rm -f "$tmp" "$tmp.fehler"' EXIT
fehler=0
for datei in "${dateien[@]}"; do
    erwartet="${datei%.scn}.expected"
    "$runner" --backend=model "$datei" > "$erwartet.neu"
    qt=0
    "$runner" --backend=qt "$datei" > "$tmp" 2>"$tmp.fehler" || qt=$?
    if grep -q "no Qt back end" "$tmp.fehler"; then
        cp "$erwartet.neu" "$tmp"  # a build without Qt: the model back end alone
    fi
    if [ "$qt" -ne 0 ] && ! grep -q "no Qt back end" "$tmp.fehler" || ! cmp -s "$erwartet.neu" "$tmp"; then
        echo "$datei: the back ends differ, $erwartet left as it was" >&2
        rm -f "$erwartet.neu"
        fehler=1
        continue
    fi
    if cmp -s "$erwartet.neu" "$erwartet" 2>/dev/null; then
        rm -f "$erwartet.neu"
    else
        mv "$erwartet.neu" "$erwartet"
        echo "written: ${erwartet#"$wurzel/"}"
    fi
done
exit $fehler
