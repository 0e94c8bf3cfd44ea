// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answer sets and slot checks for the measures tests: the unremarkable well changed answer
// by answer, and a comparison of the slots a block fills.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "measures/Massnahmentext.h"
#include "testdaten.h"

namespace quellwart::massnahmentest {

using testdaten::Aenderungen;

inline const std::string Trenner{Absatztrenner};

// The unremarkable well with a change seen between inspections (37 = 1) although only
// one was made (36 = 0): a combination with no text of its own, so the well gives no
// measure at all and every slot ends empty or holding one separator.
inline Antworten Grundbrunnen() { return testdaten::Mit(testdaten::UnauffaelligerBrunnen(), {{37, 1}}); }

inline Antworten Brunnen(const Aenderungen& aenderungen) { return testdaten::Mit(Grundbrunnen(), aenderungen); }

using testdaten::KeineTVAufzeichnungen;

inline Aenderungen Und(Aenderungen a, const Aenderungen& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Answer 12 decides between the two variants of the casing and joint texts: A (yield
// strongly increased) or B (here: no notable change).
inline const Aenderungen A = {{12, 1}};
inline const Aenderungen B = {{12, 3}};
// The water findings in their order of precedence: answer 16, answer 14 (before 15),
// answer 15 alone.
inline const Aenderungen W16 = {{16, 1}, {14, 1}, {15, 1}};
inline const Aenderungen W14 = {{14, 1}, {15, 1}};
inline const Aenderungen W15 = {{15, 1}};

inline Aenderungen Mit(const Aenderungen& variante, const Aenderungen& wasser, const Aenderungen& befund) {
    return Und(Und(variante, wasser), befund);
}

// One row of a block table: the answers that differ from the base well and the expected
// texts of the block's slots; a slot of the block that is not named must be empty.
struct Fall {
    const char* name;
    Aenderungen aenderungen;
    std::map<int, std::string> slots;
};

inline void PruefeSlots(const Fall& fall, const std::vector<int>& geprueft) {
    SCOPED_TRACE(fall.name);
    const Massnahmentext ergebnis = BerechneMassnahmentext(Brunnen(fall.aenderungen));
    for (int slot : geprueft) {
        const auto erwartet = fall.slots.find(slot);
        EXPECT_EQ(ergebnis[slot], erwartet == fall.slots.end() ? std::string{} : erwartet->second) << "slot " << slot;
    }
}

inline void PruefeSlots(const Fall& fall, int ersterSlot, int letzterSlot) {
    std::vector<int> geprueft;
    for (int slot = ersterSlot; slot <= letzterSlot; ++slot)
        geprueft.push_back(slot);
    PruefeSlots(fall, geprueft);
}

}  // namespace quellwart::massnahmentest
