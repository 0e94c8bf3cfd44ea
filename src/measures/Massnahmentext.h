// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 18 topic slots of the measures text and the rule blocks that fill them. The slots
// are filled block by block, in the order of `BerechneMassnahmentext`, and then joined in
// slot order.

#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "model/Antworten.h"

namespace quellwart {

// Ends a paragraph of the measures text: CR LF and four blanks.
inline constexpr std::string_view Absatztrenner = "\r\n    ";

inline constexpr int ErsterSlot = 1;
inline constexpr int LetzterSlot = 18;
// Slot 6 holds the degree word of the ageing; it is built into slot 16 and never joined
// into the result by itself.
inline constexpr int GradwortSlot = 6;

// `Massnahmentext`: one text per topic, addressed by slot number 1 to 18.
struct Massnahmentext {
    std::array<std::string, LetzterSlot + 1> slots{};  // index 0 unused

    std::string& operator[](int slot) {
        assert(slot >= ErsterSlot && slot <= LetzterSlot);
        return slots[static_cast<std::size_t>(slot)];
    }
    const std::string& operator[](int slot) const {
        assert(slot >= ErsterSlot && slot <= LetzterSlot);
        return slots[static_cast<std::size_t>(slot)];
    }
};

// All rule blocks in their order over empty slots; the slots as they stand before joining.
Massnahmentext BerechneMassnahmentext(const Antworten& antworten);

// Joins the slots in slot order onto `massnahmen`: a slot that is exactly one
// `Absatztrenner` is left out, and slot 6 is never joined.
void FuegeMassnahmenAn(Massnahmentext slots, std::string& massnahmen);

namespace massnahmen {

// The rule blocks, each writing its slots; they run in this order.
void ErmittleErkundungsluecken(const Antworten& antworten, Massnahmentext& slots);          // slots 1 to 3
void ErmittleErgiebigkeitUndAuflandung(const Antworten& antworten, Massnahmentext& slots);  // slots 4, 5
void ErmittleBohrlochUndWasser(const Antworten& antworten, Massnahmentext& slots);          // slots 7 to 13
void ErmittleSperrrohrbefunde(const Antworten& antworten, Massnahmentext& slots);           // slot 14, casing
void ErmittleKluefteUndKavernen(const Antworten& antworten, Massnahmentext& slots);         // slot 14 end, 15
void ErmittleZeitverhalten(const Antworten& antworten, Massnahmentext& slots);              // slots 16, 17, 6, 18

// Slot 14 and 15 rules come in two variants: A when the yield rose strongly (answer 12 is
// 1), B when it fell strongly or hardly changed (answer 12 greater than 1).
inline bool VarianteA(const Antworten& antworten) { return antworten[12] == 1; }
inline bool VarianteB(const Antworten& antworten) { return antworten[12] > 1; }

// The water finding: the first of answers 16, 14 and 15 (in this order) that is "ja".
enum class Wasserbefund { Anthropogen, Bakteriologisch, Landwirtschaftlich, Keiner };
Wasserbefund ErmittleWasserbefund(const Antworten& antworten);

// One text per water finding; nullptr where nothing is appended.
struct TexteJeWasserbefund {
    const char* anthropogen;         // answer 16
    const char* bakteriologisch;     // answer 14
    const char* landwirtschaftlich;  // answer 15
    const char* keiner;
};
const char* TextFuer(const TexteJeWasserbefund& texte, Wasserbefund befund);

// Appends `text` to `slot` unless it is nullptr.
inline void HaengeAn(std::string& slot, const char* text) {
    if (text)
        slot += text;
}

// Appends `Absatztrenner` to a slot that is not empty.
inline void SchliesseAbsatz(std::string& slot) {
    if (!slot.empty())
        slot += Absatztrenner;
}

}  // namespace massnahmen
}  // namespace quellwart
