// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/Auswertung.h"

#include "description/Beschreibung.h"
#include "dialogue/Auswertungsumfeld.h"
#include "measures/Massnahmen.h"
#include "model/AuswertungSeite.h"
#include "schnittstellen/Ablaufmeldungen.h"

namespace quellwart {

namespace {
// Fills the evaluation page with two computed texts and reacts to its buttons. Loading stores the
// description and the measures in `u.erhebung`; the two view buttons later just swap which stored
// text is shown, so switching recomputes nothing. Both print buttons share one routine and differ
// in the target and in the question asked first.
constexpr std::string_view DruckFrage = "Möchten Sie die Ergebnisse jetzt ausdrucken?";

// Creating the print page prints, to where `ziel` says; it is discarded at once so that
// the next print creates it, and prints, again.
void Drucke(Auswertungsumfeld& u, Druckziel ziel) {
    // The target is set first because showing the page already prints; set afterwards, it would
    // come too late for these documents.
    u.drucker.BeginneDruck(ziel);
    u.zeige(Seite::Ausdruck);
    u.verwerfe(Seite::Ausdruck);
}
}  // namespace

void LadeAuswertung(Auswertungsumfeld& u) {
    using namespace auswertung;
    auto& ui = u.ui;
    ui.SetzeElementSichtbar(Seite::Auswertung, KnopfBeschreibung, false);
    u.erhebung.beschreibung = ErstelleBeschreibung(u.erhebung.antworten);
    ui.SetzeText(Seite::Auswertung, Ergebnis, u.erhebung.beschreibung);
    ErmittleMassnahmen(u.erhebung.antworten, u.erhebung.massnahmen);
}

void KlickAuswertung(Auswertungsumfeld& u, std::string_view knopf) {
    using namespace auswertung;
    auto& ui = u.ui;
    constexpr Seite s = Seite::Auswertung;
    // The two view buttons replace each other: a click hides the clicked one and brings back the
    // other.
    if (knopf == KnopfMassnahmen) {
        ui.SetzeText(s, Ueberschrift, UeberschriftMassnahmen);
        ui.SetzeText(s, Ergebnis, u.erhebung.massnahmen);
        ui.SetzeElementSichtbar(s, KnopfMassnahmen, false);
        ui.SetzeElementSichtbar(s, KnopfBeschreibung, true);
    } else if (knopf == KnopfBeschreibung) {
        ui.SetzeText(s, Ergebnis, u.erhebung.beschreibung);
        ui.SetzeText(s, Ueberschrift, UeberschriftBeschreibung);
        ui.SetzeElementSichtbar(s, KnopfBeschreibung, false);
        ui.SetzeElementSichtbar(s, KnopfMassnahmen, true);
    } else if (knopf == KnopfUebersicht) {
        u.zeige(Seite::Antwortenuebersicht);
    } else if (knopf == KnopfDrucken) {
        // A no leaves before the print page is created; the PDF button goes ahead without a
        // question.
        if (!ui.JaNeinFrage(DruckFrage, texte::TitelFrage))
            return;
        Drucke(u, Druckziel::Standarddrucker);
    } else if (knopf == KnopfPdf) {
        Drucke(u, Druckziel::PdfDatei);
    } else if (knopf == KnopfBeenden) {
        u.abbrechen();
    }
}

}  // namespace quellwart
