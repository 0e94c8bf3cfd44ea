#include "evaluation/Auswertung.h"

#include "description/Beschreibung.h"
#include "dialogue/Dialog.h"
#include "dialogue/Texte.h"
#include "evaluation/AuswertungSeite.h"
#include "measures/Massnahmen.h"

namespace quellwart {

namespace {
constexpr std::string_view DruckFrage = "Möchten Sie die Ergebnisse jetzt ausdrucken?";

// Creating the print page prints, to where `ziel` says; it is discarded at once so that
// the next print creates it, and prints, again.
void Drucke(Dialog& d, Druckziel ziel) {
    d.Printer().BeginneDruck(ziel);
    d.Zeige(Seite::Ausdruck);
    d.Verwerfe(Seite::Ausdruck);
}
}  // namespace

void LadeAuswertung(Dialog& d) {
    using namespace auswertung;
    auto& ui = d.Ui();
    ui.SetzeElementSichtbar(Seite::Auswertung, KnopfBeschreibung, false);
    d.E().beschreibung = ErstelleBeschreibung(d.A());
    ui.SetzeText(Seite::Auswertung, Ergebnis, d.E().beschreibung);
    ErmittleMassnahmen(d.A(), d.E().massnahmen);
}

void KlickAuswertung(Dialog& d, std::string_view knopf) {
    using namespace auswertung;
    auto& ui = d.Ui();
    constexpr Seite s = Seite::Auswertung;
    if (knopf == KnopfMassnahmen) {
        ui.SetzeText(s, Ueberschrift, UeberschriftMassnahmen);
        ui.SetzeText(s, Ergebnis, d.E().massnahmen);
        ui.SetzeElementSichtbar(s, KnopfMassnahmen, false);
        ui.SetzeElementSichtbar(s, KnopfBeschreibung, true);
    } else if (knopf == KnopfBeschreibung) {
        ui.SetzeText(s, Ergebnis, d.E().beschreibung);
        ui.SetzeText(s, Ueberschrift, UeberschriftBeschreibung);
        ui.SetzeElementSichtbar(s, KnopfBeschreibung, false);
        ui.SetzeElementSichtbar(s, KnopfMassnahmen, true);
    } else if (knopf == KnopfUebersicht) {
        d.Zeige(Seite::Antwortenuebersicht);
    } else if (knopf == KnopfDrucken) {
        if (!d.JaNein(DruckFrage, texte::TitelFrage)) return;
        Drucke(d, Druckziel::Standarddrucker);
    } else if (knopf == KnopfPdf) {
        Drucke(d, Druckziel::PdfDatei);
    } else if (knopf == KnopfBeenden) {
        d.Abbrechen();
    }
}

}  // namespace quellwart
