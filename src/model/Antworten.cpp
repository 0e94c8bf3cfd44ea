// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Antworten.h"

namespace quellwart {

// Writes Offen over every answer, since the initial 0 would read as Nein, and empties both texts;
// `brunnen` stays.
void SetzeZurueckFuerStart(Erhebung& erhebung) {
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage)
        erhebung.antworten[frage] = Offen;
    erhebung.massnahmen.clear();
    erhebung.beschreibung.clear();
}

}  // namespace quellwart
