// SPDX-License-Identifier: GPL-3.0-or-later
// The answer operations shared by the entry rules, the description and the measures.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "model/Frageoperationen.h"
#include "testdaten.h"

using namespace quellwart;

namespace {

using Setzung = std::initializer_list<std::pair<int, Code>>;

// Starts from one code for questions 1 to 39 and then applies the pairs in order, so a question
// listed twice keeps its last code. Mit(2, {{1, 5}}) gives 5 for question 1 and 2 for the other
// 38.
Antworten Mit(Code grund, Setzung setzung) {
    Antworten a;
    for (int q = 1; q <= 39; ++q)
        a[q] = grund;
    for (auto [q, c] : setzung)
        a[q] = c;
    return a;
}

// Nothing found on questionnaires 6 and 7 (and no other damage indicator).
Antworten OhneBefund(const testdaten::Aenderungen& aenderungen = {}) {
    // This baseline is not all zeros: its codes for questions 22 to 32 add up to 8, a figure the
    // sum test relies on.
    return testdaten::Mit(testdaten::UnauffaelligerBrunnen(), aenderungen);
}

// Records deselected options by name in place of a real form. The name is copied into an owned
// string, so the view may end with the call; being a set, it shows neither order nor repeats.
struct FakeOptionen : Optionszugriff {
    std::set<std::string> abgewaehlt;
    void Abwaehlen(std::string_view option) override { abgewaehlt.emplace(option); }
};

}  // namespace

TEST(Antwortcodes, VerbindenMitDemErstenArgumentAlsHoechsterStelle) {
    EXPECT_EQ(Antwortcode2(0, 0), 0);
    EXPECT_EQ(Antwortcode2(1, 1), 11);
    EXPECT_EQ(Antwortcode2(8, 0), 80);
    EXPECT_EQ(Antwortcode2(1, 0), 10);
    EXPECT_EQ(Antwortcode2(9, 9), 99);
    EXPECT_EQ(Antwortcode3(1, 3, 2), 132);
    EXPECT_EQ(Antwortcode3(9, 9, 9), 999);
    // A leading zero disappears, so this equals Antwortcode2(8, 0); the number alone does not tell
    // how many answers went into it.
    EXPECT_EQ(Antwortcode3(0, 8, 0), 80);
}

TEST(Antwortsumme, AddiertJedenCodeDesBereichsAuchOffeneUndNichtZutreffende) {
    EXPECT_EQ(Antwortsumme(OhneBefund(), 22, 32), 8);
    // Question 23 is 1 in the baseline, so raising it to 9 gives 8 - 1 + 9 = 16.
    EXPECT_EQ(Antwortsumme(OhneBefund({{23, 9}}), 22, 32), 16);
    // Both ends of the range count: eleven questions at 8 make 88.
    EXPECT_EQ(Antwortsumme(Mit(8, {}), 22, 32), 88);
    EXPECT_EQ(Antwortsumme(Mit(2, {{1, 5}}), 1, 1), 5);
}

// Class 1 is the severe one: question 22 at 4 alone gives 2, but adding 23 at 3 gives 1. The last
// row holds codes that stay below both lists even in combination.
TEST(Schadensklasse, FolgtDenBeidenListenUndDieSchwereListeGehtVor) {
    struct Fall {
        Antworten antworten;
        int klasse;
    };
    const Fall faelle[] = {
        {OhneBefund(), 0},
        {Mit(8, {}), 0},
        {OhneBefund({{22, 4}}), 2},
        {OhneBefund({{22, 3}}), 2},
        {OhneBefund({{24, 3}}), 2},
        {OhneBefund({{26, 4}}), 2},
        {OhneBefund({{26, 5}}), 2},
        {OhneBefund({{27, 3}}), 2},
        {OhneBefund({{27, 4}}), 2},
        {OhneBefund({{28, 1}}), 2},
        {OhneBefund({{29, 1}}), 2},
        {OhneBefund({{32, 1}}), 2},
        {OhneBefund({{22, 5}}), 1},
        {OhneBefund({{23, 3}}), 1},
        {OhneBefund({{25, 4}}), 1},
        {OhneBefund({{26, 6}}), 1},
        {OhneBefund({{27, 5}}), 1},
        {OhneBefund({{22, 4}, {23, 3}}), 1},
        {OhneBefund({{22, 2}, {23, 2}, {25, 3}, {26, 3}, {30, 3}, {31, 3}}), 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Schadensklasse(fall.antworten), fall.klasse);
}

// The second row reaches 8 with six signs because a sign can count twice: question 18 gives 1, and
// 17 raises it to 2 although 17 alone gives 0.
TEST(Schadenszahl, SummiertDieSechsAnzeichen) {
    struct Fall {
        Antworten antworten;
        int zahl;
    };
    const Fall faelle[] = {
        {OhneBefund(), 0},
        {OhneBefund({{16, 1}, {17, 1}, {25, 4}, {29, 1}, {22, 5}, {28, 1}, {31, 2}, {7, 1}}), 8},
        {OhneBefund({{17, 1}}), 0},  // limits exceeded without a named cause add nothing
        {OhneBefund({{18, 1}}), 1},
        {OhneBefund({{18, 1}, {17, 1}}), 2},
        {OhneBefund({{29, 1}}), 1},  // joints from question 29 alone
        {OhneBefund({{26, 6}, {29, 1}}), 2},
        {OhneBefund({{22, 4}, {23, 3}, {24, 3}}), 1},  // one casing indicator however many causes
        {OhneBefund({{30, 2}}), 1},
        {OhneBefund({{30, 3}, {28, 1}}), 1},
        {OhneBefund({{31, 3}}), 1},
        {OhneBefund({{7, 8}}), 0},
        {Mit(8, {{7, 0}}), 0},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Schadenszahl(fall.antworten), fall.zahl);
}

TEST(Zuruecksetzen, TvZuruecksetzenOeffnetSeineAntwortenUndLaesstDieAnderen) {
    Antworten a = Mit(1, {{35, 0}, {36, 3}, {38, 0}, {39, 1}});
    FakeOptionen optionen;
    SetzeTVFragenZurueck(a, optionen);
    for (int q = 1; q <= 39; ++q) {
        // Questions 35, 36, 38 and 39 lie close to the reset ones but must keep their answers. The
        // comparison below works both ways, so one reset too many fails as well.
        const bool offen = q == 6 || q == 7 || (q >= 22 && q <= 34) || q == 37;
        EXPECT_EQ(a[q] == Offen, offen) << "question " << q;
    }
    // The loop only proves that 36 is not open; this proves that its code is unchanged.
    EXPECT_EQ(a[36], 3);
    // Questions 22 to 34 and 37 are reopened too, yet no deselection is expected for them here.
    EXPECT_EQ(optionen.abgewaehlt,
              (std::set<std::string>{"optjaFrage6", "optjaFrage7", "optneinFrage6", "optneinFrage7"}));
}

TEST(Zuruecksetzen, GeophysikZuruecksetzenOeffnetZwanzigEinundzwanzigUndFuenfunddreissig) {
    Antworten a = Mit(1, {});
    FakeOptionen optionen;
    SetzeGeophysikFragenZurueck(a, optionen);
    for (int q = 1; q <= 39; ++q)
        EXPECT_EQ(a[q] == Offen, q == 20 || q == 21 || q == 35) << q;
    // Unlike the TV reset, every reopened question has both of its buttons deselected.
    EXPECT_EQ(
        optionen.abgewaehlt,
        (std::set<std::string>{
            "optjaFrage20", "optneinFrage20", "optjaFrage21", "optneinFrage21", "optjaFrage35", "optneinFrage35"}));
}
