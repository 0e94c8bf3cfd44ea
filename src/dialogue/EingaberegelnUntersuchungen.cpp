// SPDX-License-Identifier: GPL-3.0-or-later
// Entry rules of questionnaires 1 to 5: the TV records of question 5 and the
// geophysical measurements of question 19 steer the questions that depend on them;
// "nein" on question 18 needs another cause for exceeded drinking-water limits.

#include <string_view>

#include "dialogue/Dialog.h"
#include "dialogue/EingaberegelnSeiten.h"
#include "model/Frageoperationen.h"
#include "model/Katalog.h"
#include "schnittstellen/Ablaufmeldungen.h"

namespace quellwart {

namespace {

constexpr std::string_view KeineTVFragenEntfallen =
    "Mit dieser Antwort können die Fragen 6, 7, 22 bis 34 (optische Untersuchungen und Zeitveränderlichkeit), 37 (ebenfalls Zeitveränderlichkeit) nicht beantwortet werden!";
constexpr std::string_view WiderspruchFrage5 =
    "Widerspruch zur Antwort von Frage 5! Diese Frage kann deshalb nicht beantwortet werden!";
constexpr std::string_view NeinTrotzGrenzwerten =
    "Diese Frage kann nicht auch mit 'nein' beantwortet werden, da durch irgendeine Ursache die Grenzwerte der Trinkwasserverordnung überschritten werden! Falls diese Frage mit 'nein' beantwortet werden soll, ändern Sie bitte eine der vorherigen Antworten!";
constexpr std::string_view KeineGeophysikFragenEntfallen =
    "Mit dieser Antwort können die Fragen 20, 21 und 35 (Thema Zeitveränderlichkeit, Wiederholungsuntersuchung) nicht beantwortet werden!";
constexpr std::string_view WiderspruchFrage19 =
    "Widerspruch zur Antwort von Frage 19! Diese Frage kann deshalb nicht beantwortet werden!";

}  // namespace

// TV records exist (options 1 to 3 of question 5); every click resets the answers that depend on them.
void RegelTVAufzeichnungenVorhanden(Dialog& dialog, const OptionOrt& ort) {
    dialog.Antwortspeicher()[5] = ort.option->code;
    SetzeTVFragenZurueck(dialog.Antwortspeicher(), dialog);
}

// No TV records (option 4 of question 5). The optical questions cannot be answered, 34 and 37 are "nein".
void RegelKeineTVAufzeichnungen(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    a[5] = Nein;
    dialog.Meldung(KeineTVFragenEntfallen, texte::TitelAchtung);
    for (int frage : TVAbhaengigeFragen)
        dialog.FrageAbwaehlen(frage);
    for (int frage : TVAbhaengigeFragen)
        a[frage] = Entfaellt;
    a[34] = Nein;
    a[37] = Nein;
}

// "ja" on question 6 or 7 needs TV records.
void RegelJaOptikfrage(Dialog& dialog, const OptionOrt& ort) {
    if (OhneTVAufzeichnungen(dialog.Antwortspeicher())) {
        dialog.Meldung(WiderspruchFrage5, texte::TitelAchtung);
        dialog.Abwaehlen(ort.option->name);
        dialog.Antwortspeicher()[ort.frage->nummer] = Entfaellt;
    } else {
        dialog.Antwortspeicher()[ort.frage->nummer] = Ja;
    }
}

// "nein" on question 6 or 7 without TV records stays chosen but counts as
// not answerable.
void RegelNeinOptikfrage(Dialog& dialog, const OptionOrt& ort) {
    dialog.Antwortspeicher()[ort.frage->nummer] = OhneTVAufzeichnungen(dialog.Antwortspeicher()) ? Entfaellt : Nein;
}

// "nein" on question 18: exceeded limits (17 "ja") with no other cause among 13 to 16 make 18 "ja".
void RegelNeinFrage18(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    a[18] = Nein;
    if (GrenzwerteOhneUrsacheAus13Bis16(a)) {
        dialog.Meldung(NeinTrotzGrenzwerten, texte::TitelWiderspruch);
        a[18] = Ja;
        dialog.Erzwingen(OptionMitCode(18, Ja));
    }
}

// Geophysical measurements exist (options 1 to 3 of question 19); every click resets 20, 21 and 35.
void RegelGeophysikVorhanden(Dialog& dialog, const OptionOrt& ort) {
    dialog.Antwortspeicher()[19] = ort.option->code;
    SetzeGeophysikFragenZurueck(dialog.Antwortspeicher(), dialog);
}

// No geophysical measurements (option 4 of question 19). 20 and 21 cannot be answered, 35 is "nein".
void RegelKeineGeophysik(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    a[19] = Nein;
    dialog.Meldung(KeineGeophysikFragenEntfallen, texte::TitelAchtung);
    for (int frage : GeophysikAbhaengigeFragen)
        dialog.FrageAbwaehlen(frage);
    for (int frage : GeophysikAbhaengigeFragen)
        a[frage] = Entfaellt;
    a[35] = Nein;
}

// "ja" on question 20 or 21 needs geophysical measurements.
void RegelJaGeophysikfrage(Dialog& dialog, const OptionOrt& ort) {
    if (OhneGeophysik(dialog.Antwortspeicher())) {
        dialog.Meldung(WiderspruchFrage19, texte::TitelAchtung);
        dialog.Abwaehlen(ort.option->name);
        dialog.Antwortspeicher()[ort.frage->nummer] = Entfaellt;
    } else {
        dialog.Antwortspeicher()[ort.frage->nummer] = Ja;
    }
}

}  // namespace quellwart
