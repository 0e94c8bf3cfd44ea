#!/usr/bin/env bash
# Checks of the installed files, the Debian package and the start without a display;
# called by ctest (tests/installation/CMakeLists.txt), one check per first argument.
set -euo pipefail

fehler() { echo "FEHLER: $*" >&2; exit 1; }

# The files every installation holds, relative to the prefix.
erwartete_dateien() {
    local id="$1"
    echo bin/quellwart
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    for g in 16 22 24 32 48 64 128 256 512; do
        echo "share/icons/hicolor/${g}x${g}/apps/$id.png"
    done
}

case "$1" in
installieren)  # BUILD ROOT PREFIX
    rm -rf "$3"
    cmake --install "$2" --prefix "$4"
    ;;

dateien)  # PREFIX ID
    prefix="$2" id="$3"
    erwartete_dateien "$id" | sort > erwartet.txt
    (cd "$prefix" && find . -type f -printf '%P\n' | sort) > installiert.txt
    diff -u erwartet.txt installiert.txt || fehler "installierte Dateien weichen ab"
    [ -x "$prefix/bin/quellwart" ] || fehler "bin/quellwart ist nicht ausführbar"
    # Every PNG has the size of its folder.
    for png in "$prefix"/share/icons/hicolor/*x*/apps/*.png; do
        g="$(basename "$(dirname "$(dirname "$png")")")"
        file -b "$png" | grep -q "PNG image data, ${g%x*} x ${g#*x}," \
            || fehler "$png ist nicht $g: $(file -b "$png")"
    done
    # The desktop entry starts the installed program and names the installed icon; the
    # AppStream file points to that entry.
    desktop="$prefix/share/applications/$id.desktop"
    exec_prog="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
    [ -x "$prefix/bin/$exec_prog" ] || fehler "Exec=$exec_prog ist nicht installiert"
    grep -qx "Icon=$id" "$desktop" || fehler "Icon ist nicht $id"
    grep -q "^Name=Quellwart$" "$desktop" || fehler "Name fehlt"
    grep -q "^Comment=.*[Bb]runnen.*Fragen" "$desktop" || fehler "Kommentar nicht deutsch"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
        "$prefix/share/metainfo/$id.metainfo.xml" || fehler "launchable nennt nicht $id.desktop"
    ;;

paket)  # BUILD OUTDIR ID VERSION
    build="$2" aus="$3" id="$4" version="$5"
    rm -rf "$aus"
    cpack -G DEB --config "$build/CPackConfig.cmake" -B "$aus"
    debs=("$aus"/quellwart_"$version"_*.deb)
    [ -f "${debs[0]}" ] || fehler "kein Paket quellwart_${version}_*.deb in $aus"
    deb="${debs[0]}"
    dpkg-deb -c "$deb"
    dpkg-deb -f "$deb"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort > im-paket.txt
    erwartete_dateien "$id" | sed 's#^#usr/#' | sort > erwartet.txt
    diff -u erwartet.txt im-paket.txt || fehler "Dateien im Paket weichen ab"
    [ "$(dpkg-deb -f "$deb" Package)" = quellwart ] || fehler "Paketname"
    [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fehler "Version"
    depends="$(dpkg-deb -f "$deb" Depends)"
    namen="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')"
    # From dpkg-shlibdeps: the C library and the Qt libraries; named by hand: the German
    # Qt translation and the font.
    for paket in libc6 libstdc++6 libqt6widgets6 libcups2 libqt6gui6 libqt6core6 \
                 qt6-translations-l10n fonts-dejavu-core; do
        grep -Fqx "$paket" <<<"$namen" || fehler "Depends ohne $paket: $depends"
    done
    ;;

ohne-anzeige)  # PROGRAM
    prog="$2"
    # A display number that no X server uses here (no socket, no lock file).
    frei=90
    while [ -e "/tmp/.X11-unix/X$frei" ] || [ -e "/tmp/.X$frei-lock" ]; do frei=$((frei + 1)); done
    for anzeige in "" ":$frei"; do
        set +e
        if [ -n "$anzeige" ]; then umgebung=(DISPLAY="$anzeige"); else umgebung=(-u DISPLAY); fi
        ausgabe="$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "${umgebung[@]}" "$prog" 2>&1)"
        rc=$?
        set -e
        echo "DISPLAY='$anzeige': exit $rc: $ausgabe"
        [ "$rc" -eq 1 ] || fehler "exit $rc statt 1"
        [ "$(wc -l <<<"$ausgabe")" -eq 1 ] || fehler "mehr als eine Zeile"
        grep -q "no display" <<<"$ausgabe" || fehler "Meldung fehlt"
    done
    ;;

anzeige-weg)  # PROGRAM
    # The X server ends under the running program: one German line says so, exit code 1.
    prog="$2"
    command -v Xvfb >/dev/null || fehler "Xvfb fehlt (Paket xvfb)"
    # Xvfb picks a free display number itself and writes it once it is ready.
    rm -f anzeige-nummer.txt
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>anzeige-nummer.txt >/dev/null 2>&1 &
    xserver=$!
    for _ in $(seq 100); do [ -s anzeige-nummer.txt ] && break; sleep 0.1; done
    frei="$(cat anzeige-nummer.txt)"
    [ -n "$frei" ] || fehler "Xvfb startet nicht"
    # In a sanitizer build: the X keyboard library reads a string that is not
    # NUL-terminated with strndup, which strict string checks take for an overflow; and
    # Qt ends the program with exit() in the middle of its run, where whatever the
    # libraries hold counts as leaked.
    asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}strict_string_checks=0:detect_leaks=0"
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=":$frei" ASAN_OPTIONS="$asan" "$prog" 2>anzeige-weg.txt &
    programm=$!
    sleep 3
    kill "$xserver"
    set +e
    wait "$programm"
    rc=$?
    set -e
    cat anzeige-weg.txt
    [ "$rc" -eq 1 ] || fehler "exit $rc statt 1"
    grep -q "^quellwart: die Verbindung zur Anzeige ist abgebrochen" anzeige-weg.txt || fehler "deutsche Meldung fehlt"
    ;;

*)
    fehler "unbekannte Prüfung $1"
    ;;
esac
