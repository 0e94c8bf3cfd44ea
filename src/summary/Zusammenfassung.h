// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary text of the summary page: all 39 questions with the labels of their answers,
// and the same text as rows, so that a toolkit can set numbers, questions and answers in
// columns without reading the text's format back.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Antworten.h"

namespace quellwart {

// The eight blocks of the summary, one per questionnaire page, in page order.
std::array<std::string, 8> Zusammenfassungsbloecke(const Antworten& antworten);

// The eight blocks joined: the text shown on the summary page and printed with the results.
std::string Zusammenfassungstext(const Antworten& antworten);

// A part of a text: its first byte and its length in bytes.
struct Textstueck {
    std::size_t anfang = 0, laenge = 0;
    std::size_t Ende() const { return anfang + laenge; }
    bool operator==(const Textstueck&) const = default;
};

// One line of the summary text (without its line end).
struct Zusammenfassungszeile {
    enum class Art {
        Leer,       // an empty line between sections
        Titel,      // the heading of the whole text (only with a heading before it)
        Abschnitt,  // a section title
        Frage,      // "N. question    answer"
    };
    Art art = Art::Leer;
    int nummer = 0;        // Frage: the question's number
    Textstueck zeile;      // the whole line
    Textstueck text;       // Frage: the question text after "N. "; Titel, Abschnitt: the title
    Textstueck antwort;    // Frage: the answer's label (may be empty)
    Textstueck abschnitt;  // the title of the section the line stands in (empty before the first)
};

// The summary text and its rows: every line of the text, in order.
struct Zusammenfassung {
    std::string text;  // exactly Zusammenfassungstext
    std::vector<Zusammenfassungszeile> zeilen;

    std::string_view Teil(Textstueck stueck) const {
        return std::string_view(text).substr(stueck.anfang, stueck.laenge);
    }
    // The text with a heading in front of it, which takes the place of its first, empty
    // line: what the print page shows.
    Zusammenfassung MitUeberschrift(std::string_view ueberschrift) const;
};

Zusammenfassung ZusammenfassungVon(const Antworten& antworten);

}  // namespace quellwart
