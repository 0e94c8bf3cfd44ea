// SPDX-License-Identifier: GPL-3.0-or-later
// Whole measures texts compared with expected files.

#include <gtest/gtest.h>

#include "testdaten.h"

#include "measures/Massnahmen.h"

namespace quellwart {
namespace {

std::string LiesDatei(const std::string& name) { return testdaten::Lies("measures", name); }

using testdaten::AusCodes;

// Yield strongly reduced, many casing and borehole findings, strong changes within less
// than five years: seven damage indicators, so the stability verdict closes the text.
constexpr Code SchnellAlternd[LetzteFrage] = {
    1, 1, 1, 0,           // 1-4
    3, 1, 1,              // 5-7
    1, 1, 0, 1, 2,        // 8-12
    0, 0, 0, 1, 1, 0,     // 13-18
    2, 1, 1,              // 19-21
    4, 2, 2, 4, 5,        // 22-26
    3, 1, 0, 2, 3, 1,     // 27-32
    1, 1, 1, 1, 1, 1, 1,  // 33-39
};

// No TV records and no geophysics (9 where the rules for them set the answer); surface
// influences and exceeded limit values.
constexpr Code OhneTVUndGeophysikSonst[LetzteFrage] = {
    1, 0, 2, 1,           // 1-4
    9, 9, 9,              // 5-7
    1, 1, 0, 0, 2,        // 8-12
    1, 0, 0, 0, 1, 1,     // 13-18
    9, 9, 9,              // 19-21
    9, 9, 9, 9, 9,        // 22-26
    9, 9, 9, 9, 9, 9,     // 27-32
    9, 9, 9, 0, 9, 0, 1,  // 33-39
};

TEST(MassnahmenGesamt, SchnellAlternderBrunnenMitStandsicherheitsurteil) {
    std::string massnahmen;
    ErmittleMassnahmen(AusCodes(SchnellAlternd), massnahmen);
    EXPECT_EQ(massnahmen, LiesDatei("schnell_alternd_standsicherheit.txt"));
}

TEST(MassnahmenGesamt, OhneTVUndGeophysik) {
    std::string massnahmen;
    ErmittleMassnahmen(testdaten::OhneTVUndGeophysik(OhneTVUndGeophysikSonst), massnahmen);
    EXPECT_EQ(massnahmen, LiesDatei("ohne_tv_und_geophysik.txt"));
}

}  // namespace
}  // namespace quellwart
