// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the measures: slots 1 to 3 (investigation gaps) and the final assembly.

#include <gtest/gtest.h>

#include "measures/Massnahmen.h"
#include "measures_testhilfe.h"

namespace quellwart {
namespace {

using namespace massnahmentest;

// Checks which gaps in the investigation lead to a recommendation and how the slots are joined
// into one text. The first test changes single answers of the base well and compares slots 1 to 3.
// The later ones give hand-made slots to FuegeMassnahmenAn, or whole answer sets to
// ErmittleMassnahmen, and compare the resulting string. Texts are compared character for
// character, including the blank that starts each sentence and sets it off from the one before.
const std::string OhneTVText =
    " Ohne TV-Untersuchung sind aussagekräftige Folgerungen kaum möglich. Deshalb sollte auf jeden Fall eine TV-Befahrung des Brunnens gemacht werden.";
const std::string TVVeraltet =
    " Da die Anlage während der Befahrung nicht dem neusten Stand der Technik entsprach und somit der Aussagekraft fragwürdig ist, sollte eine erneute TV-Befahrung unter Einhaltung dieses Kriteriums gemacht werden.";
const std::string Pumpversuch =
    " Da durch vergleichbare Pumpversuche belastbarere Aussagen getroffen werden können, sollte ein erneuter Pumpversuch gemacht werden.";
const std::string Leistungspumpversuch =
    " Da durch vergleichbare Pumpversuche belastbarere Aussagen getroffen werden können, sollte ein erneuter Leistungspumpversuch gemacht werden.";

TEST(MassnahmenErkundung, SlotsEinsBisDrei) {
    // A repeat is asked for only where an earlier test exists: 8 = 1 with 10 = 0 fills slot 2, 9 =
    // 1 with 11 = 0 fills slot 3, while 8 = 0 or 9 = 0 leaves the slot empty.
    const Fall faelle[] = {
        {"TV modern, Pumpversuche wiederholt: nichts", {}, {}},
        {"ohne TV-Aufzeichnungen, Frage 6 entfällt", KeineTVAufzeichnungen, {{1, OhneTVText + Trenner}}},
        {"TV ohne Schräg- oder Radialsicht", {{6, 0}}, {{1, TVVeraltet + Trenner}}},
        {"nur hydrologischer Pumpversuch fehlt", {{8, 1}, {10, 0}, {9, 0}}, {{2, Pumpversuch + Trenner}}},
        {"beide fehlen: ein Absatz, Trenner nur in Slot 3",
         {{8, 1}, {10, 0}, {9, 1}, {11, 0}},
         {{2, Pumpversuch}, {3, Leistungspumpversuch + Trenner}}},
        {"nur Leistungspumpversuch fehlt", {{9, 1}, {11, 0}}, {{3, Leistungspumpversuch + Trenner}}},
        {"kein alter Pumpversuch, kein neuer: nichts", {{8, 0}, {10, 0}, {9, 0}, {11, 0}}, {}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 1, 3);
}

Massnahmentext SlotsMit(std::initializer_list<std::pair<int, std::string>> inhalte) {
    Massnahmentext slots;
    for (const auto& [slot, text] : inhalte)
        slots[slot] = text;
    return slots;
}

TEST(MassnahmenZusammenfuegen, SlotsInReihenfolgeOhneLeereTrennerUndOhneSlot6) {
    const Massnahmentext slots = SlotsMit({
        {1, " Eins." + Trenner},
        {3, Trenner},             // a lone separator is left out
        {6, "beträchtlich"},      // the degree word is never joined by itself
        {14, " " + Trenner},      // a blank and a separator stay
        {15, Trenner + Trenner},  // two separators stay
        {16, Trenner + " Sechzehn."},
        {18, "\r\n     Achtzehn."},
    });
    // A start that is not empty shows that the joined text goes behind what is already there.
    std::string massnahmen = "vorher";
    FuegeMassnahmenAn(slots, massnahmen);
    // The four separators after the single blank are one from slot 14, two from slot 15 and the
    // one that opens slot 16.
    EXPECT_EQ(massnahmen,
              "vorher Eins." + Trenner + " " + Trenner + Trenner + Trenner + Trenner + " Sechzehn.\r\n     Achtzehn.");
}

TEST(MassnahmenZusammenfuegen, AlleSlotsLeerOderNurTrennerLassenTextUnveraendert) {
    std::string massnahmen = "bisher";
    FuegeMassnahmenAn(SlotsMit({{4, Trenner}, {16, Trenner}}), massnahmen);
    EXPECT_EQ(massnahmen, "bisher");
}

TEST(ErmittleMassnahmen, BrunnenOhneBefundeFuegtNichtsAn) {
    std::string massnahmen;
    // The base well may leave lone separators in its slots; none of them may reach the text.
    ErmittleMassnahmen(Grundbrunnen(), massnahmen);
    EXPECT_EQ(massnahmen, "");
}

TEST(ErmittleMassnahmen, HaengtAnUndLeertNicht) {
    const Antworten antworten = Brunnen({{8, 1}, {10, 0}, {9, 1}, {11, 0}});
    const std::string einmal = Pumpversuch + Leistungspumpversuch + Trenner;
    std::string massnahmen;
    ErmittleMassnahmen(antworten, massnahmen);
    EXPECT_EQ(massnahmen, einmal);
    // The second call gets the string filled by the first, so the same paragraph must then stand
    // there twice.
    ErmittleMassnahmen(antworten, massnahmen);
    EXPECT_EQ(massnahmen, einmal + einmal);
}

}  // namespace
}  // namespace quellwart
