#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the installed files, the Debian package and the start without a display;
# called by ctest (tests/installation/CMakeLists.txt), one check per first argument.
set -euo pipefail

fehler() { echo "FEHLER: $*" >&2; exit 1; }

# The files every installation holds, relative to the prefix.
erwartete_dateien() {
    local id="$1"
    echo bin/quellwart
    echo "${QUELLWART_MODULORDNER:?}/libquellwart_cups.so"
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/mime/packages/$id.xml"
    echo share/man/man1/quellwart.1.gz
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    for g in 16 22 24 32 48 64 128 256 512; do
        echo "share/icons/hicolor/${g}x${g}/apps/$id.png"
    done
    echo share/doc/quellwart/copyright
    echo share/doc/quellwart/changelog.gz
}

# A tree as `find` lists it: every folder and file below $1 with its type, sorted.
baum() { (cd "$1" && find . -printf '%y %P\n' | sort); }

case "$1" in
installieren)  # BUILD ROOT PREFIX
    rm -rf "$3"
    cmake --install "$2" --prefix "$4"
    ;;

dateien)  # PREFIX ID VERSION [SCREENSHOT-ADDRESS]
    prefix="$2" id="$3" version="$4" bilder_url="${5:-}"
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
    metainfo="$prefix/share/metainfo/$id.metainfo.xml"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fehler "launchable nennt nicht $id.desktop"
    grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" \
        || fehler "project_license fehlt"
    # No address that leads nowhere: screenshots only with a real address set.
    if grep -Eq 'invalid|example|localhost' "$metainfo"; then fehler "Platzhalteradresse in der AppStream-Datei"; fi
    [ -n "$bilder_url" ] || ! grep -q "<screenshot" "$metainfo" || fehler "Bildschirmfotos ohne Adresse"
    [ -z "$bilder_url" ] || grep -q "<image>$bilder_url/" "$metainfo" || fehler "Bildschirmfotos fehlen"
    # Every version of the changelog has its release with a note in the AppStream file,
    # with the same date, the newest first and equal to the project's version.
    changelog="$prefix/share/doc/quellwart/changelog.gz"
    zcat "$changelog" > changelog
    dpkg-parsechangelog -l changelog --all -S Version > versionen.txt
    [ "$(head -n1 versionen.txt)" = "$version" ] || fehler "Changelog beginnt nicht mit $version"
    releases="$(tr -d '\n' < "$metainfo" | grep -o '<release [^>]*>.*</releases>' | sed 's#</release>#&\n#g')"
    sed -n 's/.*<release version="\([^"]*\)".*/\1/p' <<<"$releases" | diff -u versionen.txt - \
        || fehler "Versionen im Changelog und in der AppStream-Datei weichen ab"
    while read -r v; do
        eintrag="$(grep "<release version=\"$v\"" <<<"$releases")"
        grep -q '<description>' <<<"$eintrag" || fehler "Release $v ohne Beschreibung"
        tag="$(dpkg-parsechangelog -l changelog --all --format rfc822 | \
            awk -v v="$v" '/^Version:/ {f = ($2 == v)} f && /^Date:/ {sub(/^Date: /, ""); print; exit}')"
        grep -q "date=\"$(date -u -d "$tag" +%F)\"" <<<"$eintrag" || fehler "Release $v: Datum weicht ab"
    done < versionen.txt
    # The copyright file in Debian's machine-readable format, with the project's licence.
    copyright="$prefix/share/doc/quellwart/copyright"
    head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        || fehler "copyright nicht maschinenlesbar"
    grep -q '^License: GPL-3.0-or-later$' "$copyright" || fehler "copyright ohne GPL-3.0-or-later"
    ;;

paket)  # BUILD OUTDIR ID VERSION gehaertet|ungehaertet
    build="$2" aus="$3" id="$4" version="$5" haertung="$6"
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
    # Every line of the description within 80 characters, the first one shorter.
    dpkg-deb -f "$deb" Description | awk '{ n = length($0) } NR == 1 && n >= 80 || n > 80 {
        print "zu lang (" n "): " $0; bad = 1 } END { exit bad }' || fehler "Beschreibung zu lang"
    # Built with Debian's hardening flags: position independent, relro and bindnow, stack
    # protector and fortified C library calls (not so the sanitizer and Debug builds).
    rm -rf inhalt && dpkg-deb -x "$deb" inhalt
    elf=inhalt/usr/bin/quellwart
    if [ "$haertung" = gehaertet ]; then
        readelf -h "$elf" | grep -q 'Type: *DYN' || fehler "$elf: nicht positionsunabhängig"
        readelf -lW "$elf" | grep -q GNU_RELRO || fehler "$elf: ohne relro"
        readelf -dW "$elf" | grep -Eq 'FLAGS.*(BIND_NOW| NOW)' || fehler "$elf: ohne bindnow"
        symbole="$(readelf --dyn-syms -W "$elf")"
        grep -q __stack_chk_fail <<<"$symbole" || fehler "$elf: ohne Stapelschutz"
        grep -E '__[a-z_]+_chk' <<<"$symbole" | grep -qv __stack_chk_fail || fehler "$elf: ohne fortify"
    else
        echo "ein Bau ohne Härtungsoptionen: Härtung nicht geprüft"
    fi
    ;;

lintian)  # OUTDIR LINTIAN
    debs=("$2"/quellwart_*.deb) lintian="$3"
    [ -f "${debs[0]}" ] || fehler "kein Paket in $2"
    # No overrides, neither in the package nor honoured: every error and warning fails.
    if dpkg-deb -c "${debs[0]}" | grep -q 'usr/share/lintian/overrides'; then
        fehler "das Paket bringt lintian-Overrides mit"
    fi
    set +e
    ausgabe="$("$lintian" --no-override --fail-on error,warning --display-info --info "${debs[0]}" 2>&1)"
    rc=$?
    set -e
    sed 's/running with root privileges is not recommended!//' <<<"$ausgabe"
    [ "$rc" -eq 0 ] || fehler "lintian meldet Fehler oder Warnungen (exit $rc)"
    ;;

deinstallieren)  # BUILD TESTFOLDER UNINSTALL-SCRIPT
    build="$2" ordner="$3" skript="$4"
    # Into a tree that holds folders and a file of its own, directly with --prefix and
    # with DESTDIR, twice in a row: afterwards the tree is as before, the empty folders
    # that were there before included.
    for art in prefix destdir; do
        wurzel="$ordner/$art"
        rm -rf "$wurzel"
        mkdir -p "$wurzel/usr/bin" "$wurzel/usr/share/applications" "$wurzel/usr/share/doc/anderes"
        echo fremd > "$wurzel/usr/share/applications/fremd.desktop"
        baum "$wurzel" > "$ordner/vorher.txt"
        for _ in 1 2; do
            if [ "$art" = prefix ]; then
                cmake --install "$build" --prefix "$wurzel/usr" >/dev/null
            else
                DESTDIR="$wurzel" cmake --install "$build" --prefix /usr >/dev/null
            fi
        done
        [ -x "$wurzel/usr/bin/quellwart" ] || fehler "$art: nicht installiert"
        [ -d "$wurzel/usr/share/icons/hicolor/16x16/apps" ] || fehler "$art: Symbole fehlen"
        cmake -DBUCH="$build/installationen" -DWURZEL="$wurzel/usr" -P "$skript"
        baum "$wurzel" > "$ordner/nachher.txt"
        diff -u "$ordner/vorher.txt" "$ordner/nachher.txt" || fehler "$art: Reste nach der Deinstallation"
    done
    ;;

ohne-anzeige)  # PROGRAM
    prog="$2"
    # A display number at which no X server answers. Tried by connecting, as the program
    # would: the abstract socket (shared by every container in the same network), the
    # socket file and TCP on the local host; a missing socket file proves nothing.
    antwortet() {
        perl -MSocket=:all -e '
            my $n = shift;
            sub verbunden {
                my ($art, $adresse) = @_;
                socket(my $s, $art, SOCK_STREAM, 0) or return 0;
                my $ok = connect($s, $adresse);
                close $s;
                return $ok;
            }
            exit((verbunden(AF_UNIX, pack_sockaddr_un("\0/tmp/.X11-unix/X$n"))
                  || verbunden(AF_UNIX, pack_sockaddr_un("/tmp/.X11-unix/X$n"))
                  || verbunden(AF_INET, pack_sockaddr_in(6000 + $n, inet_aton("127.0.0.1")))
                  || verbunden(AF_INET6, pack_sockaddr_in6(6000 + $n, inet_pton(AF_INET6, "::1"))))
                 ? 0 : 1);' "$1"
    }
    frei=90
    while antwortet "$frei"; do
        frei=$((frei + 1))
        [ "$frei" -lt 190 ] || fehler "auf :90 bis :189 antwortet überall ein X-Server"
    done
    for anzeige in "" ":$frei"; do
        set +e
        if [ -n "$anzeige" ]; then umgebung=(DISPLAY="$anzeige"); else umgebung=(-u DISPLAY); fi
        ausgabe="$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
            "${umgebung[@]}" "$prog" 2>&1)"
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
