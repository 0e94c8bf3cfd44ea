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
    echo "share/mime/packages/$id.xml"
    echo share/man/man1/quellwart.1.gz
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

mime)  # PREFIX ID
    # The installed file type as a MIME database of its own: update-mime-database reads
    # it with the rules of shared-mime-info; a *.quellwart file is then of that type, and
    # the desktop entry opens it with the file's name.
    prefix="$2" id="$3"
    rm -rf mime && mkdir -p mime/packages
    cp "$prefix/share/mime/packages/$id.xml" mime/packages/
    meldungen="$(XDG_DATA_HOME="$PWD" XDG_DATA_DIRS="$PWD" update-mime-database mime 2>&1 >/dev/null)"
    [ -z "$meldungen" ] || fehler "update-mime-database: $meldungen"
    grep -qx '50:application/x-quellwart-bewertung:\*\.quellwart' mime/globs2 \
        || fehler "*.quellwart ist nicht application/x-quellwart-bewertung: $(cat mime/globs2)"
    desktop="$prefix/share/applications/$id.desktop"
    grep -qx 'MimeType=application/x-quellwart-bewertung;' "$desktop" || fehler "MimeType fehlt"
    grep -qx 'Exec=quellwart %f' "$desktop" || fehler "Exec nimmt keine Datei"
    ;;

handbuch)  # PREFIX VERSION
    # The manual page as a distribution checks it: compressed without name and time, and
    # formatted by man without a single warning of groff.
    seite="$2/share/man/man1/quellwart.1.gz"
    gzip -t "$seite" || fehler "$seite ist kein gzip"
    # Header flags (no FNAME) and modification time zero: the same bytes on every build.
    [ "$(od -An -tx1 -j3 -N5 "$seite" | tr -d ' ')" = 0000000000 ] || fehler "$seite nennt Name oder Zeit"
    warnungen="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$seite" 2>&1 >/dev/null)"
    [ -z "$warnungen" ] || fehler "man: $warnungen"
    text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$seite" 2>/dev/null)"
    grep -q -- "--pdf AUSGABE.pdf DATEI.quellwart" <<<"$text" || fehler "Aufruf mit --pdf fehlt"
    grep -q "Quellwart $3" <<<"$text" || fehler "Version $3 fehlt"
    ;;

*)
    fehler "unbekannte Prüfung $1"
    ;;
esac
