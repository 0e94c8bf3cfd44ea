// SPDX-License-Identifier: GPL-3.0-or-later
// Entry rules of questionnaire 6 (and the TV rule that questionnaire 7 and question 33
// share): no TV findings without TV records, and a casing that no longer sits on the
// rock needs at least a small cavern at its foot.

#include <string_view>

#include "dialogue/Dialog.h"
#include "dialogue/EingaberegelnSeiten.h"
#include "model/Frageoperationen.h"
#include "model/Katalog.h"
#include "schnittstellen/Ablaufmeldungen.h"

namespace quellwart {

namespace {

constexpr std::string_view KeineTVUntersuchungen =
    "Widerspruch zur Antwort von Frage 5 (keine TV-Untersuchungen gemacht)! Diese Frage kann deshalb nicht beantwortet werden!";
constexpr std::string_view KaverneFehltZuFrage24 =
    "Widerspruch zur Antwort von Frage 24! Wenn das Sperrrohr nicht mehr aufsitzt, muss mindestens eine kleine Sperrrohrfußkaverne vorhanden sein!";
constexpr std::string_view KaverneFehltZuFrage22 =
    "Widerspruch zur Antwort von Frage 22! Wenn das Sperrrohr nicht mehr aufsitzt, muss mindestens eine kleine Sperrrohrfußkaverne vorhanden sein!";

// The TV rule after the rules before it: 8 without TV records, otherwise the code,
// unless an earlier rule refused the click.
void TVRegel(Dialog& dialog, const OptionOrt& ort, bool abgelehnt) {
    if (TVBefundOhneAufzeichnungenAbgelehnt(dialog, ort))
        return;
    if (!abgelehnt)
        dialog.Antwortspeicher()[ort.frage->nummer] = ort.option->code;
}

}  // namespace

bool TVBefundOhneAufzeichnungenAbgelehnt(Dialog& dialog, const OptionOrt& ort) {
    if (!OhneTVAufzeichnungen(dialog.Antwortspeicher()))
        return false;
    dialog.Meldung(KeineTVUntersuchungen, texte::TitelAchtung);
    dialog.Abwaehlen(ort.option->name);
    dialog.Antwortspeicher()[ort.frage->nummer] = Entfaellt;
    return true;
}

void RegelTVBefund(Dialog& dialog, const OptionOrt& ort) { TVRegel(dialog, ort, false); }

// "nicht vorhanden" or "ansatzweise vorhanden" on question 22 while the casing no
// longer sits on the rock (24 = 3) is refused; then the TV rule.
void RegelKavernePruefenTVBefund(Dialog& dialog, const OptionOrt& ort) {
    bool abgelehnt = false;
    if (dialog.Antwortspeicher()[24] == 3) {
        dialog.Meldung(KaverneFehltZuFrage24, texte::TitelAchtung);
        dialog.Abwaehlen(ort.option->name);
        dialog.Antwortspeicher()[22] = Offen;
        abgelehnt = true;
    }
    TVRegel(dialog, ort, abgelehnt);
}

// "gar nicht mehr" on question 24 while question 22 says there is no cavern or only a
// hint of one (1 or 2) is refused; then the TV rule.
void RegelAufsitzenPruefenTVBefund(Dialog& dialog, const OptionOrt& ort) {
    bool abgelehnt = false;
    if (dialog.Antwortspeicher()[22] == 1 || dialog.Antwortspeicher()[22] == 2) {
        dialog.Meldung(KaverneFehltZuFrage22, texte::TitelAchtung);
        dialog.Abwaehlen(ort.option->name);
        dialog.Antwortspeicher()[24] = Offen;
        abgelehnt = true;
    }
    TVRegel(dialog, ort, abgelehnt);
}

}  // namespace quellwart
