// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a scenario file, read and checked in full before anything is played.

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Katalog.h"

namespace quellwart {

// The state of the print system that a `printer` step sets for the prints that follow.
enum class Druckzustand : std::uint8_t {
    Bereit,            // ready: every document prints
    KeinDrucker,       // absent: no printer set up
    KeinStandard,      // no-default: printers, but none is the default
    NichtErreichbar,   // unreachable: the print service cannot be reached
    Ablehnen,          // refuse: the printer refuses every document
    WegNach,           // gone-after N: N documents print, then the service is gone
    PdfGespeichert,    // pdf-ok: every PDF file is saved
    PdfAbgebrochen,    // pdf-cancel: the user cancels the choice of the PDF file
    PdfFehlgeschlagen  // pdf-fail: the PDF file cannot be written
};

struct Schritt {
    enum class Schrittart : std::uint8_t { Klick, Schliessen, Antwort, Zustand, Drucksystem, Speichern, Oeffnen };
    Schrittart art;
    bool ja = false;                                   // Antwort: "reply yes"
    Druckzustand druckzustand = Druckzustand::Bereit;  // Drucksystem
    std::uint32_t anzahl = 0;                          // Drucksystem, WegNach: the documents that still print
    std::optional<Seite> seite;                        // Klick, Schliessen: the page named, when it is one
    std::uint64_t zeile = 0;                           // line in the file, from 1
    // Klick: the control named, as the page's make-up holds it; empty when the page has
    // none of that name (the click is then rejected, as one on a page that is no page).
    // Speichern, Oeffnen: the file named (kept by the reader for the life of the program).
    std::string_view element;
};

// The longest line a scenario file may hold, in bytes without its line end; a longer
// one makes the file malformed (so that endless input ends the reading).
inline constexpr std::uint64_t ZeileHoechstens = 1 << 20;

// Reads every step of `ein` (named `datei` in messages). False, with a message on
// `fehler` naming the file (and the line), for a read error, invalid UTF-8, a line
// longer than ZeileHoechstens or a line that is no step.
bool LeseSchritte(std::FILE* ein, std::string_view datei, std::vector<Schritt>& schritte, std::ostream& fehler);

// A word or file name as a message shows it: valid UTF-8 and harmless on a terminal.
// Control characters (C0, DEL, C1) and bytes that are no part of valid UTF-8 are written
// as \xHH. With `gekuerzt` (a word the reader kept cut short) a character cut off at
// the end is left out.
std::string Meldungswort(std::string_view text, bool gekuerzt = false);

}  // namespace quellwart
