// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question catalogue: pages, questions, options and their plain codes, and
// every caption of the start page and the questionnaire pages.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/Antworten.h"

namespace quellwart {

// Every page of the program, in the order in which pages are reported.
enum class Seite : int {
    Start = 0,
    Fragebogen1,
    Fragebogen2,
    Fragebogen3,
    Fragebogen4,
    Fragebogen5,
    Fragebogen6,
    Fragebogen7,
    Fragebogen8,
    Auswertung,
    Antwortenuebersicht,
    Ausdruck,
};
inline constexpr int SeitenAnzahl = 12;

std::string_view SeitenName(Seite seite);  // "frmStart", "frmFragebogen3", "frmAntwortenübersicht", ...
std::optional<Seite> SeiteAusName(std::string_view name);

inline bool IstFragebogen(Seite s) { return s >= Seite::Fragebogen1 && s <= Seite::Fragebogen8; }
inline int FragebogenNummer(Seite s) { return static_cast<int>(s); }  // 1 to 8 for questionnaires
inline Seite SeiteVonFragebogen(int nummer) { return static_cast<Seite>(nummer); }

struct OptionEintrag {
    std::string_view name;     // `optjaFrage9`, `opt2Frage12`, `optKalkFrage3`
    std::string_view caption;  // shown text
    Code code;                 // plain code stored when no entry rule intervenes
};

struct FrageEintrag {
    int nummer;
    std::string_view label;                   // `lblFrage9`
    std::string_view text;                    // the question's label text
    std::span<const OptionEintrag> optionen;  // in catalogue order (ja before nein)
};

struct FragebogenEintrag {
    int nummer;
    std::string_view caption;           // window caption "Fragebogen N"
    std::string_view ueberschriftName;  // heading label name
    std::string_view ueberschrift;      // heading text
    int ersteFrage;
    int letzteFrage;
};

const FrageEintrag& Frage(int nummer);                 // 1 to 39
const FragebogenEintrag& FragebogenDaten(int nummer);  // 1 to 8
// The questionnaire (1 to 8) that holds the question, from the questionnaires' ranges.
int FragebogenVonFrage(int frage);

struct OptionOrt {
    const FrageEintrag* frage;
    const OptionEintrag* option;
};
// Looks an option up by its control name; empty when there is none of that name.
std::optional<OptionOrt> FindeOption(std::string_view name);

// Caption of an option; the name must exist.
std::string_view OptionCaption(std::string_view name);

// The option of the question whose plain code is `code`; nullptr when it has none.
const OptionEintrag* FindeOptionMitCode(int frage, Code code);
// Name of the option of the question whose plain code is `code`; it must exist.
std::string_view OptionMitCode(int frage, Code code);
// Caption of the option of the question whose plain code is `code`; it must exist.
std::string_view OptionCaptionMitCode(int frage, Code code);

// Frame of a question: `fraFrage9`, caption "Frage 9".
std::string FrameName(int frage);
std::string FrameCaption(int frage);

// Command buttons of the questionnaire pages and what each of them does.
enum class Knopfzweck { Weiter, Auswertung, Zurueck, Abbrechen };
struct KnopfEintrag {
    Knopfzweck zweck;
    std::string name;  // `cmdWeiterForm3`, `cmdAuswertungForm8`, `cmdZurückForm3`, `cmdAbbruchForm3`
    std::string_view caption;
};
// Forward (or evaluation on page 8), back (not on page 1) and cancel, left to right.
std::span<const KnopfEintrag> FragebogenKnoepfe(int nummer);

// The start page: control names and captions.
namespace start {
inline constexpr std::string_view TitelName = "lblStart";
inline constexpr std::string_view AutorName = "Autor";
inline constexpr std::string_view HaftungName = "Haftung";
inline constexpr std::string_view KnopfStartName = "cmdStart";
inline constexpr std::string_view KnopfEndeName = "cmdEnde";

inline constexpr std::string_view Caption = "Startformular";
inline constexpr std::string_view Titel = "Quellwart";
inline constexpr std::string_view Autor =
    "Entscheidungsschlüssel zur Zustandsbewertung unverrohrter Festgesteinsbrunnen";
inline constexpr std::string_view Haftung = "(für getroffene Entscheidungen wird keine Haftung übernommen)";
inline constexpr std::string_view KnopfStart = "&Start";
inline constexpr std::string_view KnopfEnde = "&Beenden";

// The well's fields (a label and its entry field each) and the button that opens a
// saved survey.
inline constexpr std::string_view BrunnenLabelName = "lblBrunnen";
inline constexpr std::string_view BrunnenFeldName = "txtBrunnen";
inline constexpr std::string_view StandortLabelName = "lblStandort";
inline constexpr std::string_view StandortFeldName = "txtStandort";
inline constexpr std::string_view BearbeiterLabelName = "lblBearbeiter";
inline constexpr std::string_view BearbeiterFeldName = "txtBearbeiter";
inline constexpr std::string_view DatumLabelName = "lblDatum";
inline constexpr std::string_view DatumFeldName = "dtpDatum";
inline constexpr std::string_view KnopfOeffnenName = "cmdÖffnen";

inline constexpr std::string_view Brunnen = "Brunnen";
inline constexpr std::string_view Standort = "Standort";
inline constexpr std::string_view Bearbeiter = "Bearbeitet von";
inline constexpr std::string_view Datum = "Datum";
inline constexpr std::string_view KnopfOeffnen = "Öffnen…";
inline constexpr std::string_view KuerzelOeffnen = "Ctrl+O";
}  // namespace start

// The two buttons that save the survey, on every questionnaire, the summary page and the
// evaluation page, and the label that names the well on the last two.
namespace ablage {
inline constexpr std::string_view Speichern = "Speichern";
inline constexpr std::string_view SpeichernUnter = "Speichern unter…";
inline constexpr std::string_view KuerzelSpeichern = "Ctrl+S";
inline constexpr std::string_view KuerzelSpeichernUnter = "Ctrl+Shift+S";
}  // namespace ablage
// `cmdSpeichernForm3`, `cmdSpeichernAuswertung`, `cmdSpeichernÜbersicht`; empty for a page
// without them.
std::string SpeichernName(Seite seite);
// `cmdSpeichernUnterForm3`, `cmdSpeichernUnterAuswertung`, `cmdSpeichernUnterÜbersicht`.
std::string SpeichernUnterName(Seite seite);
// `lblBrunnenAuswertung`, `lblBrunnenÜbersicht`; empty for other pages.
std::string BrunnenzeileName(Seite seite);

}  // namespace quellwart
