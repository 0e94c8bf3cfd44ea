// SPDX-License-Identifier: GPL-3.0-or-later
// Slots 1 to 3: gaps in the investigations — a missing or outdated TV inspection and
// pumping tests that were not repeated.

#include "measures/Massnahmentext.h"
#include "model/Frageoperationen.h"

namespace quellwart::massnahmen {

namespace {

constexpr const char* OhneTVBefahrung =
    " Ohne TV-Untersuchung sind aussagekräftige Folgerungen kaum möglich. Deshalb sollte auf jeden Fall eine TV-Befahrung des Brunnens gemacht werden.";
constexpr const char* TVNichtStandTechnik =
    " Da die Anlage während der Befahrung nicht dem neusten Stand der Technik entsprach und somit der Aussagekraft fragwürdig ist, sollte eine erneute TV-Befahrung unter Einhaltung dieses Kriteriums gemacht werden.";
constexpr const char* ErneuterPumpversuch =
    " Da durch vergleichbare Pumpversuche belastbarere Aussagen getroffen werden können, sollte ein erneuter Pumpversuch gemacht werden.";
constexpr const char* ErneuterLeistungspumpversuch =
    " Da durch vergleichbare Pumpversuche belastbarere Aussagen getroffen werden können, sollte ein erneuter Leistungspumpversuch gemacht werden.";

}  // namespace

void ErmittleErkundungsluecken(const Antworten& antworten, Massnahmentext& slots) {
    // Slot 1: no TV records at all, or equipment without oblique or radial view.
    if (OhneTVAufzeichnungen(antworten))
        slots[1] = OhneTVBefahrung;
    else if (antworten[6] == 0)
        slots[1] = TVNichtStandTechnik;
    SchliesseAbsatz(slots[1]);

    // Slot 2: a pumping test from the time of construction, but no recent one.
    if (antworten[8] == 1 && antworten[10] == 0)
        slots[2] = ErneuterPumpversuch;
    // Slot 3: a performance pumping test from the longer past, but no recent one.
    if (antworten[9] == 1 && antworten[11] == 0) {
        slots[3] = ErneuterLeistungspumpversuch;
        slots[3] += Absatztrenner;
    }
    // Both pumping test sentences form one paragraph: slot 2 is closed only on its own.
    if (slots[3].empty())
        SchliesseAbsatz(slots[2]);
}

}  // namespace quellwart::massnahmen
