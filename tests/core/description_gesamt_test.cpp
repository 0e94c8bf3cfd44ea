// SPDX-License-Identifier: GPL-3.0-or-later
// The whole description: eight sections joined in order, compared with expected files.

#include <gtest/gtest.h>

#include "testdaten.h"

#include "description/Beschreibung.h"

namespace quellwart {
namespace {

std::string LiesDatei(const std::string& name) { return testdaten::Lies("description", name); }

using testdaten::AusCodes;

// Severe findings on every page, TV and geophysics repeated.
constexpr Code SchwerGeschaedigt[LetzteFrage] = {
    0, 1, 2, 1,           // 1-4
    3, 0, 1,              // 5-7
    1, 0, 0, 1, 2,        // 8-12
    1, 0, 1, 1, 1, 1,     // 13-18
    2, 1, 1,              // 19-21
    5, 3, 3, 4, 6,        // 22-26
    5, 1, 1, 2, 2, 1,     // 27-32
    1, 1, 1, 1, 1, 1, 1,  // 33-39
};

// No TV records and no geophysics: the other answers (9 where the rules for them set
// the answer).
constexpr Code OhneTVUndGeophysikSonst[LetzteFrage] = {
    1, 0, 1, 0,           // 1-4
    9, 9, 9,              // 5-7
    0, 1, 0, 1, 3,        // 8-12
    0, 0, 0, 0, 0, 0,     // 13-18
    9, 9, 9,              // 19-21
    9, 9, 9, 9, 9,        // 22-26
    9, 9, 9, 9, 9, 9,     // 27-32
    9, 9, 9, 0, 9, 0, 0,  // 33-39
};

TEST(BeschreibungGesamt, SchwerGeschaedigterBrunnen) {
    const Antworten antworten = AusCodes(SchwerGeschaedigt);
    const std::string erwartet = LiesDatei("schwer_geschaedigt.txt");
    EXPECT_EQ(ErstelleBeschreibung(antworten), erwartet);
    // A second run gives the same text: nothing accumulates.
    EXPECT_EQ(ErstelleBeschreibung(antworten), erwartet);
}

TEST(BeschreibungGesamt, OhneTVUndGeophysikEndetOhneZeilenende) {
    const std::string beschreibung = ErstelleBeschreibung(testdaten::OhneTVUndGeophysik(OhneTVUndGeophysikSonst));
    EXPECT_EQ(beschreibung, LiesDatei("ohne_tv_und_geophysik.txt"));
    ASSERT_GE(beschreibung.size(), 2u);
    EXPECT_NE(beschreibung.substr(beschreibung.size() - 2), "\r\n");
}

}  // namespace
}  // namespace quellwart
