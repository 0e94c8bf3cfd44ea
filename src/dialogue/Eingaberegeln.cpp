// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/Eingaberegeln.h"

#include "dialogue/Dialog.h"
#include "dialogue/EingaberegelnSeiten.h"
#include "model/Namensindex.h"

namespace quellwart {

// Finds and runs the entry rule of a clicked questionnaire option. Each option first gets the rule
// of its question's range, which an exception for its question and code can replace; the result is
// kept in a table keyed by option name. The dialogue enters through WendeEingaberegelAn, and the
// rule then works on the dialogue's answers and pages. SpeichereCode is the plainest rule and just
// stores the option's code as the answer.
void SpeichereCode(Dialog& dialog, const OptionOrt& ort) {
    dialog.Antwortspeicher()[ort.frage->nummer] = ort.option->code;
}

namespace {

// The rule that the options of a range of questions run unless an exception names them.
struct Standardregel {
    // Both bounds are inclusive.
    int ersteFrage;
    int letzteFrage;
    Eingaberegel regel;  // nullptr: every option of these questions is an exception
};
// The ranges cover questions 1 to 39 without gap or overlap; keep it so when splitting one.
constexpr Standardregel Standardregeln[] = {
    {1, 4, SpeichereCode},
    {5, 5, RegelTVAufzeichnungenVorhanden},
    {6, 7, RegelNeinOptikfrage},
    {8, 18, SpeichereCode},
    {19, 19, RegelGeophysikVorhanden},
    {20, 21, SpeichereCode},
    {22, 32, RegelTVBefund},
    {33, 33, nullptr},
    {34, 35, SpeichereCode},
    {36, 36, RegelFrage36Abstand},
    {37, 39, SpeichereCode},
};

// An option, named by its question and plain code, with a rule of its own.
struct Regelausnahme {
    int frage;
    Code code;
    Eingaberegel regel;
};
// Example: in question 22 codes 1 and 2 get RegelKavernePruefenTVBefund, while its other options
// keep RegelTVBefund from the range 22 to 32.
constexpr Regelausnahme Regelausnahmen[] = {
    {5, 0, RegelKeineTVAufzeichnungen},
    {6, Ja, RegelJaOptikfrage},
    {7, Ja, RegelJaOptikfrage},
    {18, Nein, RegelNeinFrage18},
    {19, 0, RegelKeineGeophysik},
    {20, Ja, RegelJaGeophysikfrage},
    {21, Ja, RegelJaGeophysikfrage},
    {22, 1, RegelKavernePruefenTVBefund},
    {22, 2, RegelKavernePruefenTVBefund},
    {24, 3, RegelAufsitzenPruefenTVBefund},
    {33, 1, RegelFrage33Extrem},
    {33, 2, RegelFrage33Deutlich},
    {33, 3, RegelFrage33Gering},
    {34, Ja, RegelJaFrage34},
    {35, Ja, RegelJaFrage35},
    {36, 0, RegelFrage36NurEine},
    {37, Ja, RegelJaFrage37},
    {38, Ja, RegelJaFrage38},
    {39, Ja, RegelJaFrage39},
};

Eingaberegel StandardregelFuer(int frage) {
    for (const Standardregel& bereich : Standardregeln)
        if (frage >= bereich.ersteFrage && frage <= bereich.letzteFrage)
            return bereich.regel;
    return nullptr;
}

// Option -> handler for every option of the catalogue.
const Namensindex<Eingaberegel>& Regeltabelle() {
    // Built once, on first use.
    static const auto tabelle = [] {
        Namensindex<Eingaberegel> t;
        for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage)
            for (const auto& option : Frage(frage).optionen) {
                Eingaberegel regel = StandardregelFuer(frage);
                // The scan runs to the end, so a later entry for the same option would win.
                for (const Regelausnahme& ausnahme : Regelausnahmen)
                    if (ausnahme.frage == frage && OptionMitCode(frage, ausnahme.code) == option.name)
                        regel = ausnahme.regel;
                t.Fuege(option.name, regel);
            }
        return t;
    }();
    return tabelle;
}

}  // namespace

// nullptr means either an unknown name or an option left without a rule.
Eingaberegel RegelFuer(std::string_view option) {
    const Eingaberegel* regel = Regeltabelle().Finde(option);
    return regel ? *regel : nullptr;
}

// The rule is called without a null test, so every option of question 33, whose range has no rule,
// needs its entry in Regelausnahmen.
void WendeEingaberegelAn(Dialog& dialog, const OptionOrt& ort) { RegelFuer(ort.option->name)(dialog, ort); }

}  // namespace quellwart
