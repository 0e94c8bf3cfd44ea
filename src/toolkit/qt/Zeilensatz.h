// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary's rows as the Qt side sets them: their parts as indices into the text,
// the columns they stand in at a width, and the wrapping of a question or answer inside
// its column. Shared by the summary page's result text and the print page's label.

#include <QFont>
#include <QString>

#include <utility>
#include <vector>

#include "summary/Zusammenfassung.h"

class QFontMetricsF;

namespace quellwart {

// The summary's rows with their parts as indices into the text as a QString.
struct Qtzeile {
    Zusammenfassungszeile::Art art;
    int zeile, zeilenEnde;     // the whole line
    int text, textEnde;        // question text or title
    int antwort, antwortEnde;  // answer
    int nummer, nummerEnde;    // "N."
    bool operator==(const Qtzeile&) const = default;
};
std::vector<Qtzeile> QtZeilen(const Zusammenfassung& z, const QString& text);

// Where the columns of the summary's rows stand in a width: the numbers end at
// nummerBreite, the questions run from there for frageBreite, the answers begin at
// antwortX and run for antwortBreite.
struct Zeilenspalten {
    qreal nummerBreite = 0, frageBreite = 0, antwortX = 0, antwortBreite = 0;
    bool operator==(const Zeilenspalten&) const = default;
};
// The rows measured in a font: the widest number, question and answer, and each row's
// question and answer (0 for a row that is no question), for the columns at any width
// and for the wrapping, so that a new width measures nothing anew.
struct Zeilenmasse {
    qreal nummer = 0, frage = 0, antwort = 0, abstand = 0;
    std::vector<qreal> fragen, antworten;  // by row
};
Zeilenmasse MissZeilen(const std::vector<Qtzeile>& zeilen, const QString& text, const QFont& schrift);
// Questions as wide as the longest that leaves the answers their room.
Zeilenspalten SpaltenFuer(const Zeilenmasse& masse, qreal breite);

// The lines of text[anfang, ende) in the width, as [begin, end) index pairs: greedy by
// words with whole-string measures; without a width, one line. `ganz` is the whole
// text's width where it is known already (else negative).
std::vector<std::pair<int, int>> Umbrechen(
    const QString& text, int anfang, int ende, qreal breite, const QFontMetricsF& masse, qreal ganz = -1);

}  // namespace quellwart
