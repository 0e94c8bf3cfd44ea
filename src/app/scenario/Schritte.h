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

struct Schritt {
    enum class Schrittart : std::uint8_t { Klick, Schliessen, Antwort, Zustand, Speichern, Oeffnen };
    Schrittart art;
    bool ja = false;             // Antwort: "reply yes"
    std::optional<Seite> seite;  // Klick, Schliessen: the page named, when it is one
    std::uint64_t zeile = 0;     // line in the file, from 1
    // Klick: the control named, as the page's make-up holds it; empty when the page has
    // none of that name (the click is then rejected, as one on a page that is no page).
    // Speichern, Oeffnen: the file named (kept by the reader for the life of the program).
    std::string_view element;
};

// Reads every step of `ein` (named `datei` in messages). False, with a message on
// `fehler` naming the file (and the line), for a read error, invalid UTF-8 or a line
// that is no step.
bool LeseSchritte(std::FILE* ein, std::string_view datei, std::vector<Schritt>& schritte, std::ostream& fehler);

}  // namespace quellwart
