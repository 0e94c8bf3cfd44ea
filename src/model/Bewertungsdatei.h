// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file of a saved survey ("quellwart-bewertung", version 1): the well's fields and
// the 39 answer codes exactly as the answer store holds them.
//
//     {"format": "quellwart-bewertung", "version": 1,
//      "brunnen": {"bezeichnung": "TB 3", "standort": "", "bearbeiter": "", "datum": "2026-12-25"},
//      "antworten": [1, 1, 1, 1, 3, 1, ...]}
//
// Unknown members are ignored on opening; a missing "brunnen" means empty fields. The
// whole document is checked before anything of it is taken.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Antworten.h"
#include "model/Brunnendaten.h"
#include "model/Jsonwert.h"

namespace quellwart {

inline constexpr std::string_view BewertungFormat = "quellwart-bewertung";
inline constexpr int BewertungVersion = 1;
inline constexpr std::string_view BewertungEndung = ".quellwart";
// No survey file comes near this size; a larger file is refused unread.
inline constexpr std::size_t BewertungHoechstgroesse = 1 << 20;

// What a file keeps of a survey.
struct Bewertungsstand {
    Antworten antworten;
    Brunnendaten brunnen;
    bool operator==(const Bewertungsstand&) const = default;
};

// Whether the question can be marked as not answerable (8): questions 6, 7 and 20 to 33.
bool KannEntfallen(int frage);
// Whether the question can hold the code: one of its options' codes, 8 where it can be
// marked not answerable, and 9 (open).
bool IstGueltigeAntwort(int frage, Code code);

Jsonwert AlsJson(const Bewertungsstand& stand);
// The fault of the document, in German ("Frage 12: 7 ist keine gültige Antwort"); empty
// when it is a valid survey, which is then in `stand`. `stand` changes only then.
std::string PruefeBewertung(const Jsonwert& dokument, Bewertungsstand& stand);

// Reads and checks the file. Empty when `stand` holds its survey, otherwise the message
// for the user, naming the file and the fault; `stand` is then unchanged.
std::string OeffneBewertung(Jsondateien& dateien, const std::string& pfad, Bewertungsstand& stand);
// Writes the survey into the file, atomically. Empty when saved, otherwise the message
// for the user, naming the file and the reason.
std::string SpeichereBewertung(Jsondateien& dateien, const std::string& pfad, const Bewertungsstand& stand);

// The file name proposed for saving: the well's name (characters that cannot stand in a
// file name replaced), else "Brunnenbewertung", with ".quellwart".
std::string Dateivorschlag(const Brunnendaten& brunnen);

// How many of the 39 questions hold an answer (anything but open).
int BeantworteteFragen(const Antworten& antworten);

// The question that offers the survey of a program that ended without closing it: its
// well (when named), how many questions were answered and when it was last changed
// (`zeitpunkt`, "25.12.2026 um 14:03 Uhr").
std::string Wiederherstellungsfrage(const Bewertungsstand& stand, std::string_view zeitpunkt);
// What the user is told once when recovery cannot work (`grund` names the folder).
std::string WiederherstellungAus(std::string_view grund);

}  // namespace quellwart
