// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The well a survey is about: four optional fields kept beside the answers. The date is
// held as an ISO date (yyyy-mm-dd), as files store it, and shown as dd.mm.yyyy.

#include <string>
#include <string_view>

namespace quellwart {

struct Brunnendaten {
    std::string bezeichnung;  // the well's name or number ("Brunnen")
    std::string standort;     // its site ("Standort")
    std::string bearbeiter;   // who assesses it ("Bearbeitet von")
    std::string datum;        // the date of the assessment, yyyy-mm-dd; empty when not given

    bool operator==(const Brunnendaten&) const = default;
};

// Whether the text is a date of the calendar written yyyy-mm-dd (years 1 to 9999).
bool IstIsoDatum(std::string_view text);
// The ISO date as dd.mm.yyyy; empty for an empty or invalid date.
std::string AnzeigeDatum(std::string_view iso);
// Today's date in the local time zone, yyyy-mm-dd.
std::string HeutigesDatum();

// The fields as a survey starts: all empty, the date today's.
Brunnendaten NeueBrunnendaten(std::string_view heute);

// The line the evaluation page and the summary page show: the well's name and the date,
// those of them that are given; empty when neither is.
std::string Brunnenzeile(const Brunnendaten& brunnen);

}  // namespace quellwart
