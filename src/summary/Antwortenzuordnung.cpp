// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/Antwortenzuordnung.h"

#include <span>
#include <string_view>

#include "model/Codetabelle.h"
#include "model/Katalog.h"

namespace quellwart {

namespace {

// A label is either the caption of a catalogue option or a fixed text of its own.
struct Bezeichnung {
    int frage;              // question of the option whose caption is the label; 0 for a fixed text
    Code code;              // plain code of that option
    std::string_view text;  // the fixed label when no option is named
};

// Stores just the two numbers; the wording is fetched in Text when a label is needed. A caption
// changed in the catalogue thus reaches the summary without a change here.
constexpr Bezeichnung Caption(int frage, Code code) { return {frage, code, {}}; }
// Keeps a view and no copy, so the text must outlive the label, as string literals do. The 0 for
// `frage` is what marks the label as fixed.
constexpr Bezeichnung Fest(std::string_view text) { return {0, 0, text}; }

struct Zeile {
    Code code;
    Bezeichnung bezeichnung;
};

// The rows are tested in order; `sonst` is the label of every code not listed.
struct Zuordnung {
    // A view of one of the tables below. They have static storage, so a Zuordnung can be built on
    // the spot for a single call without copying rows.
    std::span<const Zeile> zeilen;
    Bezeichnung sonst;
};

constexpr std::string_view NichtBeantwortet = "konnte nicht beantwortet werden";

std::string Text(const Bezeichnung& bezeichnung) {
    // `frage` decides, not `text`: a fixed label may be empty, as the fallback of
    // TextDokumentation is.
    if (bezeichnung.frage != 0)
        return std::string(OptionCaptionMitCode(bezeichnung.frage, bezeichnung.code));
    return std::string(bezeichnung.text);
}

// A code without a row yields a null pointer and so the fallback; no code is left without a
// result. For example, code 4 in `KluefteZeilen` gives its fixed text, while code 9 has no row
// there and gives `sonst`.
std::string Ordne(const Zuordnung& zuordnung, Code code) {
    const Zeile* zeile = ZeileFuer(zuordnung.zeilen, code);
    return Text(zeile ? zeile->bezeichnung : zuordnung.sonst);
}

// Here 0 is a listed answer, "nein". In the tables for questions 22 to 31 it has no row and ends
// in the fallback.
constexpr Zeile JaNeinZeilen[] = {
    {1, Fest("ja")},
    {0, Fest("nein")},
};

constexpr Zeile GrundwasserleiterZeilen[] = {
    {1, Caption(3, 1)},
    {2, Caption(3, 2)},
};

// Serves questions 5 and 19, so the wording must fit TV and geophysical investigations alike.
constexpr Zeile DokumentationZeilen[] = {
    {0, Fest("nein")},
    {1, Fest("eine oder mehrere")},
    {2, Fest("eine oder mehrere mit Kurzdokumentation")},
    {3, Fest("eine oder mehrere mit ausführlicher Dokumentation")},
};

constexpr Zeile ErgiebigkeitZeilen[] = {
    {1, Fest("stark verbessert")},
    {2, Fest("stark verringert")},
    {3, Fest("keine oder kaum")},
};

constexpr Zeile SperrrohrfusskaverneZeilen[] = {
    {1, Caption(22, 1)},
    {2, Caption(22, 2)},
    {3, Caption(22, 3)},
    {4, Caption(22, 4)},
    {5, Caption(22, 5)},
};

constexpr Zeile HinterstroemungZeilen[] = {
    {1, Caption(23, 1)},
    {2, Caption(23, 2)},
    {3, Caption(23, 3)},
};

constexpr Zeile AufsitzenZeilen[] = {
    {1, Caption(24, 1)},
    {2, Caption(24, 2)},
    {3, Caption(24, 3)},
    {4, Caption(24, 4)},
};

// Code 4 has a wording of its own; the other three follow the catalogue.
constexpr Zeile KluefteZeilen[] = {
    {1, Caption(25, 1)},
    {2, Caption(25, 2)},
    {3, Caption(25, 3)},
    {4, Fest("in der ober Brunnenhälfte klaffend durchschlagend und mit Ausbrüchen")},
};

constexpr Zeile SchichtfugenZeilen[] = {
    {1, Caption(26, 1)},
    {2, Fest("größere Zahl in nicht allzu starker Ausprägung")},
    {3, Fest("sehr große Ausspülung ohne Felsüberstände")},
    {4, Fest("sehr große Ausspülung mit erheblichen Felsüberständen")},
    {5, Fest("erhebliche Felsüberstände und offener Horizontalfuge bzw. Grundwasserzufluß")},
    {6, Fest("erhebliche Felsüberstände und offener Horizontalfuge bzw. Grundwasserzufluß in oberer Brunnenhälfte")},
};

// Not interchangeable with `SchichtfugenZeilen`, although texts recur: "sehr große Ausspülung ohne
// Felsüberstände" is code 2 here and code 3 there.
constexpr Zeile KavernenZeilen[] = {
    {1, Caption(27, 1)},
    {2, Fest("sehr große Ausspülung ohne Felsüberstände")},
    {3, Fest("sehr große Ausspülung mit erheblichen Felsüberständen")},
    {4, Fest("erhebliche Felsüberstände und Zusammenhang zur Lithologie")},
    {5, Fest("erhebliche Felsüberstände und Zusammenhang zur Lithologie in oberer Brunnenhälfte")},
};

constexpr Zeile AuflandungZeilen[] = {
    {1, Caption(30, 1)},
    {2, Caption(30, 2)},
    {3, Caption(30, 3)},
};

constexpr Zeile TruebeZeilen[] = {
    {1, Caption(31, 1)},
    {2, Caption(31, 2)},
    {3, Caption(31, 3)},
};

// Option 3 is labelled with the first part of its caption only.
constexpr Zeile AlterungserscheinungenZeilen[] = {
    {1, Caption(33, 1)},
    {2, Caption(33, 2)},
    {3, Fest("nur bei genauer Betrachtung erkennbar")},
};

// "nur eine oder keine Untersuchung gemacht" (code 0) falls through to "nein".
constexpr Zeile ZeitabstandZeilen[] = {
    {1, Caption(36, 1)},
    {2, Caption(36, 2)},
    {3, Caption(36, 3)},
};

}  // namespace

// Takes the whole set of answers, unlike the functions below, and picks answer `n` itself. Codes
// other than 0 and 1 count as not answered.
std::string TextJaNein(const Antworten& antworten, int n) {
    return Ordne({JaNeinZeilen, Fest(NichtBeantwortet)}, antworten[n]);
}

// The third option is the fallback, not a row: code 3 shows its caption, and so does any other
// code except 1 and 2.
std::string TextGrundwasserleiter(Code code) { return Ordne({GrundwasserleiterZeilen, Caption(3, 3)}, code); }

// An unlisted code gives an empty label, so the summary line then ends after the question.
std::string TextDokumentation(Code code) { return Ordne({DokumentationZeilen, Fest("")}, code); }

// Code 0 has no row here, in contrast to TextDokumentation, and gives an empty label.
std::string TextErgiebigkeit(Code code) { return Ordne({ErgiebigkeitZeilen, Fest("")}, code); }

std::string TextSperrrohrfusskaverne(Code code) {
    return Ordne({SperrrohrfusskaverneZeilen, Fest(NichtBeantwortet)}, code);
}

std::string TextHinterstroemung(Code code) { return Ordne({HinterstroemungZeilen, Fest(NichtBeantwortet)}, code); }

std::string TextAufsitzen(Code code) { return Ordne({AufsitzenZeilen, Fest(NichtBeantwortet)}, code); }

std::string TextKluefte(Code code) { return Ordne({KluefteZeilen, Fest(NichtBeantwortet)}, code); }

std::string TextSchichtfugen(Code code) { return Ordne({SchichtfugenZeilen, Fest(NichtBeantwortet)}, code); }

std::string TextKavernen(Code code) { return Ordne({KavernenZeilen, Fest(NichtBeantwortet)}, code); }

std::string TextAuflandung(Code code) { return Ordne({AuflandungZeilen, Fest(NichtBeantwortet)}, code); }

std::string TextTruebe(Code code) { return Ordne({TruebeZeilen, Fest(NichtBeantwortet)}, code); }

std::string TextAlterungserscheinungen(Code code) {
    return Ordne({AlterungserscheinungenZeilen, Fest(NichtBeantwortet)}, code);
}

// Any code outside 1 to 3 reads "nein"; the text for unanswered questions does not occur here.
std::string TextZeitabstand(Code code) { return Ordne({ZeitabstandZeilen, Fest("nein")}, code); }

}  // namespace quellwart
