// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/Auswertungsseiten.h"

#include "dialogue/Dialog.h"
#include "evaluation/Ausdruck.h"
#include "evaluation/Auswertung.h"

namespace quellwart {

// Connects the two evaluation pages to the dialogue. The constructor registers one member handler
// per page, and the handlers hold no data of their own: they pass events on to the free functions
// that do the work. Clicks on the print page end here without effect.
Auswertungsseiten::Auswertungsseiten(Dialog& dialog) {
    dialog.Behandle(Seite::Auswertung, auswertung_);
    dialog.Behandle(Seite::Ausdruck, ausdruck_);
}

void Auswertungsseiten::Auswertungsseite::Laden(Auswertungsumfeld& umfeld) { LadeAuswertung(umfeld); }

void Auswertungsseiten::Auswertungsseite::Klick(Auswertungsumfeld& umfeld, std::string_view element) {
    KlickAuswertung(umfeld, element);
}

void Auswertungsseiten::Ausdruckseite::Laden(Auswertungsumfeld& umfeld) { LadeAusdruck(umfeld); }

// The print page has no controls that take clicks.
void Auswertungsseiten::Ausdruckseite::Klick(Auswertungsumfeld& /*umfeld*/, std::string_view /*element*/) {}

}  // namespace quellwart
