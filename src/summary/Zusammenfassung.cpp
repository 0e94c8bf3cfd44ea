// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/Zusammenfassung.h"

#include <iterator>
#include <string_view>

#include "model/Katalog.h"
#include "model/Zeichen.h"
#include "summary/Antwortenzuordnung.h"

namespace quellwart {

namespace {

// Builds the summary text from the answers and locates its titles, questions and answers by byte
// position. Baue writes the block of one page from the two tables, Zusammenfassungsbloecke does so
// for the eight pages, and Zusammenfassungstext joins them. ZusammenfassungVon then walks through
// the joined text and recognises the questions by the same table. Writer and reader must therefore
// agree on the form of a row: question text, these blanks, label, line end. MitUeberschrift puts a
// heading in front and moves the positions along.
constexpr std::string_view VorDemLabel = "    ";

using Beschrifter = std::string (*)(const Antworten&, int frage);

// Adapts a label operation over the answer code to a question number.
template <std::string (*Operation)(Code)>
std::string AusCode(const Antworten& antworten, int frage) {
    // The operation is a template argument, so each instance is an ordinary function with the
    // signature of Beschrifter and can stand in the table beside TextJaNein.
    return Operation(antworten[frage]);
}

struct Fragezeile {
    int frage;
    std::string_view text;  // short form of the question, with the number and its leading blanks
    Beschrifter label;
};

// One line per question, in question order; the numbers 1 to 9 carry two leading blanks,
// the others one, so that the points line up.
constexpr Fragezeile Fragezeilen[] = {
    {1, "  1. Gibt es Ergebnisse einer Kernbohrung?", TextJaNein},
    {2, "  2. Aufnahme nach DIN 4022/4023 oder individuelle Beschreibung?", TextJaNein},
    {3, "  3. Der Grundwasserleiter besteht aus:", AusCode<TextGrundwasserleiter>},
    {4, "  4. Aussagen über Auffälligkeiten während der Bohrung?", TextJaNein},
    {5, "  5. Gibt es TV-Untersuchung/en?", AusCode<TextDokumentation>},
    {6, "  6. Erlaubt TV-Anlage neben Axialsicht auch Schräg- oder Radialsicht?", TextJaNein},
    {7, "  7. Sehen Mitarbeiter kritische Hinweise bzgl. Standsicherheit/Zeitbeständigkeit?", TextJaNein},
    {8, "  8. Ausgewertete Daten eines hydrologischen Pumpversuches aus Zeit der Brunnenherstellung?", TextJaNein},
    {9, "  9. Ausgewertete Daten eines Leistungspumpversuches aus der längeren Vergangenheit?", TextJaNein},
    {10, " 10. Ausgewertete Daten eines neuerlichen hydrologischen Pumpversuches?", TextJaNein},
    {11, " 11. Ausgewertete Daten eines neuerlichen Leistungspumpversuches?", TextJaNein},
    {12, " 12. Ergiebigkeitsveränderung:", AusCode<TextErgiebigkeit>},
    {13, " 13. Gleichmäßiger Trend eines/mehrerer Analysenparameter?", TextJaNein},
    {14, " 14. Erstmals bakteriologische Befunde?", TextJaNein},
    {15, " 15. Erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung?", TextJaNein},
    {16, " 16. Erstmal anthropogene Substanzen?", TextJaNein},
    {17, " 17. Grenzwerte der Trinkwasserverordnung überschritten?", TextJaNein},
    {18, " 18. Oberflächeneinflüsse?", TextJaNein},
    {19, " 19. Gibt es geophysikalische Untersuchungen?", AusCode<TextDokumentation>},
    {20, " 20. Untersuchungen beinhalten SAL/TEMP, CAL, FLOW, GR, FEL?", TextJaNein},
    {21, " 21. Korrelation der Auffälligkeiten mit Lithologie oder TV?", TextJaNein},
    {22, " 22. Sperrrohrfußkaverne:", AusCode<TextSperrrohrfusskaverne>},
    {23, " 23. Sperrrohrhinterströmung:", AusCode<TextHinterstroemung>},
    {24, " 24. Aufsitzen des Sperrrohrs auf dem Fels:", AusCode<TextAufsitzen>},
    {25, " 25. Klüfte und Spalten:", AusCode<TextKluefte>},
    {26, " 26. Schichtfugen und Bankungsfugen:", AusCode<TextSchichtfugen>},
    {27, " 27. Kavernen und große Auskolkungen:", AusCode<TextKavernen>},
    {28, " 28. Absandung und Schichtenaufblätterungen:", TextJaNein},
    {29, " 29. Nachfall mit Teil- oder Vollverschluß:", TextJaNein},
    {30, " 30. Auflandung im Brunnentiefsten:", AusCode<TextAuflandung>},
    {31, " 31. Trübe und Schwebstofführung:", AusCode<TextTruebe>},
    {32, " 32. Offener Lochfraß:", TextJaNein},
    {33, " 33. Einschätzung der Alterungserscheinungen:", AusCode<TextAlterungserscheinungen>},
    {34, " 34. Wiederholungs-TV?", TextJaNein},
    {35, " 35. Zwei geophysikalische Messungen mehr als ein Jahr auseinander?", TextJaNein},
    {36, " 36. Zeitlicher Abstand der zuletzt durchgeführten Untersuchungen?", AusCode<TextZeitabstand>},
    {37, " 37. Veränderungen zwischen letzten beiden Untersuchungen?", TextJaNein},
    {38, " 38. Veränderungen auch an Hydraulik und Hydrochemie erkennbar?", TextJaNein},
    {39,
     " 39. Im Vergleich zu um liegenden Brunnen Situation kritischer oder gemessene Vergrößerung des Querschnitts über 50%?",
     TextJaNein},
};
// Rows are fetched with `frage - 1` and no range check; a missing or surplus row stops the build
// here.
static_assert(std::size(Fragezeilen) == LetzteFrage);

constexpr bool InFragenfolge() {
    for (std::size_t i = 0; i < std::size(Fragezeilen); ++i) {
        // Index `i` must hold question `i + 1`: index 11 holds question 12. Two swapped rows would
        // keep the size right but put a wrong question and label in the text.
        if (Fragezeilen[i].frage != static_cast<int>(i) + 1)
            return false;
    }
    return true;
}
static_assert(InFragenfolge());

// One block per questionnaire page, holding the questions of that page.
struct Block {
    bool beginntMitLeerzeile;       // only the first block: the text starts with an empty line
    std::string_view ueberschrift;  // empty: the block continues the heading of the one before
    bool endetMitLeerzeile;         // an empty line before the next heading
};

// The TV findings of pages 6 and 7 stand under one heading without a gap between them.
constexpr Block Bloecke[] = {
    {true, "  Schichtenaufbau:", true},
    {false, "  Optische Untersuchung:", true},
    {false, "  Brunnen- bzw. Geohydraulik:", true},
    {false, "  Hydrochemische Charakteristika:", true},
    {false, "  Geophysikalische Untersuchungen:", true},
    {false, "  Detaillierte Ergebnisabfrage Brunnen-TV:", false},
    {false, "", true},
    {false, "  Feststellungen zur Zeitveränderlichkeit:", true},
};
// Baue picks the block by page number, so the order of the entries has to follow the pages, too.
static_assert(std::size(Bloecke) == 8);

// `fragebogen` runs from 1 to 8 and is not checked. Which questions belong to the page comes from
// the catalogue, their wording from `Fragezeilen`.
std::string Baue(int fragebogen, const Antworten& antworten) {
    const Block& block = Bloecke[fragebogen - 1];
    const auto& daten = FragebogenDaten(fragebogen);
    std::string text;
    if (block.beginntMitLeerzeile)
        text += CrLf;
    // Block 7 has no heading and block 6 no closing empty line, so the rows of page 7 follow those
    // of page 6 directly.
    if (!block.ueberschrift.empty()) {
        text += block.ueberschrift;
        text += CrLf;
    }
    for (int frage = daten.ersteFrage; frage <= daten.letzteFrage; ++frage) {
        const Fragezeile& zeile = Fragezeilen[frage - 1];
        text += zeile.text;
        text += VorDemLabel;
        // The label may be empty, as for question 12 with code 0; the line then ends with the four
        // blanks, which ZusammenfassungVon counts on.
        text += zeile.label(antworten, zeile.frage);
        text += CrLf;
    }
    if (block.endetMitLeerzeile)
        text += CrLf;
    return text;
}

}  // namespace

std::array<std::string, 8> Zusammenfassungsbloecke(const Antworten& antworten) {
    std::array<std::string, 8> bloecke;
    for (int fragebogen = 1; fragebogen <= 8; ++fragebogen)
        bloecke[static_cast<std::size_t>(fragebogen - 1)] = Baue(fragebogen, antworten);
    return bloecke;
}

// Nothing is inserted between the blocks: they end with a line end already and bring their own
// empty lines.
std::string Zusammenfassungstext(const Antworten& antworten) {
    std::string text;
    for (const auto& block : Zusammenfassungsbloecke(antworten))
        text += block;
    return text;
}

Zusammenfassung ZusammenfassungVon(const Antworten& antworten) {
    // The rows are read off the blocks as they are built: a line that begins with a
    // question's text is that question's row, a non-empty other line a section title.
    using Art = Zusammenfassungszeile::Art;
    Zusammenfassung z;
    // The text must be complete before the view below is taken, and it is not changed afterwards.
    // The rows store positions instead of views, so they remain valid when the result is copied or
    // moved.
    z.text = Zusammenfassungstext(antworten);
    const std::string_view text = z.text;
    Textstueck abschnitt;
    // Just the next expected question is compared, which requires the text to list the questions
    // in ascending order without gaps.
    int naechsteFrage = 1;
    for (std::size_t anfang = 0; anfang < text.size();) {
        std::size_t ende = text.find(CrLf, anfang);
        // A last line without a line end reaches to the end of the text. A line end that closes
        // the text adds no further row, because the loop stops there.
        if (ende == std::string_view::npos)
            ende = text.size();
        Zusammenfassungszeile zeile;
        zeile.zeile = {anfang, ende - anfang};
        const std::string_view inhalt = text.substr(anfang, ende - anfang);
        // The number is tested first: after question 39 the index would lie behind the table.
        if (naechsteFrage <= LetzteFrage && inhalt.starts_with(Fragezeilen[naechsteFrage - 1].text)) {
            const Fragezeile& f = Fragezeilen[naechsteFrage - 1];
            // The first ". " closes the number; later ones, as after "bzgl", do not matter. In "
            // 1. Gibt" and " 12. Ergiebigkeit" alike the point is at offset 3 thanks to the
            // leading blanks, so the question's text starts at offset 5.
            const std::size_t punkt = f.text.find(". ");
            zeile.art = Art::Frage;
            zeile.nummer = naechsteFrage++;
            zeile.text = {anfang + punkt + 2, f.text.size() - punkt - 2};
            // Skips the question and the blanks before the label. What remains up to the line end
            // is the answer, with length 0 for an empty label.
            const std::size_t antwort = anfang + f.text.size() + VorDemLabel.size();
            zeile.antwort = {antwort, ende - antwort};
        } else if (!inhalt.empty()) {
            // Leaves the indent out of the title: "  Schichtenaufbau:" starts at offset 2. A
            // heading in `Bloecke` must contain something other than blanks, otherwise no start is
            // found.
            const std::size_t blanks = inhalt.find_first_not_of(' ');
            zeile.art = Art::Abschnitt;
            zeile.text = {anfang + blanks, inhalt.size() - blanks};
            abschnitt = zeile.text;
        }
        // Set after the branches, so a title line belongs to its own section. The value carries
        // over to later rows: the questions of page 7 keep the title of page 6, and the empty line
        // after a section still counts to it.
        zeile.abschnitt = abschnitt;
        z.zeilen.push_back(zeile);
        anfang = ende + CrLf.size();
    }
    return z;
}

Zusammenfassung Zusammenfassung::MitUeberschrift(std::string_view ueberschrift) const {
    using Art = Zusammenfassungszeile::Art;
    Zusammenfassung mit;
    // No line end is added after the heading. The text starts with one, the former first empty
    // line, and this now closes the heading's line.
    mit.text = std::string(ueberschrift) + text;
    const std::size_t um = ueberschrift.size();
    // Moves the start and keeps the length. Unset pieces move as well, from {0, 0} to {um, 0}, so
    // a missing answer is recognised by its length, not by comparison with a default Textstueck.
    const auto verschoben = [um](Textstueck t) { return Textstueck{t.anfang + um, t.laenge}; };
    Zusammenfassungszeile titel;
    titel.art = Art::Titel;
    titel.zeile = {0, um};
    titel.text = {0, um};
    mit.zeilen.push_back(titel);
    // The summary begins with an empty line: the heading takes its place.
    const bool ersteLeer = !zeilen.empty() && zeilen.front().art == Art::Leer;
    // Starts at 1 when the first row is empty, because the title row already covers that line;
    // otherwise the text would have one row too many.
    for (std::size_t i = ersteLeer ? 1 : 0; i < zeilen.size(); ++i) {
        // A copy, so that kind and number carry over and this summary stays unchanged; the four
        // positions are then moved one by one. A new position in Zusammenfassungszeile has to be
        // moved here as well.
        Zusammenfassungszeile z = zeilen[i];
        z.zeile = verschoben(z.zeile);
        z.text = verschoben(z.text);
        z.antwort = verschoben(z.antwort);
        z.abschnitt = verschoben(z.abschnitt);
        mit.zeilen.push_back(z);
    }
    return mit;
}

}  // namespace quellwart
