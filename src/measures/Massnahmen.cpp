// SPDX-License-Identifier: GPL-3.0-or-later
// The proposed measures: the rule blocks run in a fixed order over 18 empty slots, then
// the slots are joined in slot order.

#include "measures/Massnahmen.h"

#include "measures/Massnahmentext.h"

namespace quellwart {

Massnahmentext BerechneMassnahmentext(const Antworten& antworten) {
    using namespace massnahmen;
    Massnahmentext slots;  // every slot starts empty
    ErmittleErkundungsluecken(antworten, slots);
    ErmittleErgiebigkeitUndAuflandung(antworten, slots);
    // Slot 12 may empty slot 8 again, so this block fills slots 7 to 13 in order.
    ErmittleBohrlochUndWasser(antworten, slots);
    // Slot 14: casing first, then joints and bedding joints with the closing separator;
    // then slot 15.
    ErmittleSperrrohrbefunde(antworten, slots);
    ErmittleKluefteUndKavernen(antworten, slots);
    ErmittleZeitverhalten(antworten, slots);
    return slots;
}

void FuegeMassnahmenAn(Massnahmentext slots, std::string& massnahmen) {
    for (int slot = ErsterSlot; slot <= LetzterSlot; ++slot) {
        // A slot that holds nothing but one separator adds nothing; anything else (two
        // separators, a blank and a separator) is joined as it stands.
        if (slots[slot] == Absatztrenner)
            slots[slot].clear();
        if (slot != GradwortSlot)
            massnahmen += slots[slot];
    }
}

void ErmittleMassnahmen(const Antworten& antworten, std::string& massnahmen) {
    FuegeMassnahmenAn(BerechneMassnahmentext(antworten), massnahmen);
}

}  // namespace quellwart
