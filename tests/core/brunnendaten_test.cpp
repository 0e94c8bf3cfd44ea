// SPDX-License-Identifier: GPL-3.0-or-later
// The well's fields: ISO dates and their display, the line shown on the summary and
// evaluation pages, and the proposed file name.

#include <gtest/gtest.h>

#include "model/Bewertungsdatei.h"
#include "model/Brunnendaten.h"

namespace quellwart {
namespace {

// Checks the date and text helpers through fixed input and expected output. In the date table an
// empty display also marks the date as invalid, so one column drives both expectations: 2024-02-29
// is a leap day and passes, 2023-02-29 must be refused and display as nothing. Trailing blanks,
// two-digit years and full-width digits are refused too.
TEST(Brunnendaten, IsoDatumUndAnzeige) {
    const struct {
        const char* iso;
        const char* anzeige;  // "" for no valid date
    } faelle[] = {
        {"2026-12-25", "25.12.2026"},
        {"2024-02-29", "29.02.2024"},
        {"0001-01-01", "01.01.0001"},
        {"2023-02-29", ""},
        {"2026-13-01", ""},
        {"2026-00-10", ""},
        {"2026-04-31", ""},
        {"0000-01-01", ""},
        {"26-12-25", ""},
        {"2026-12-25 ", ""},
        {"2026/12/25", ""},
        {"", ""},
        {"25.12.2026", ""},
        {"２026-12-25", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.iso);
        EXPECT_EQ(IstIsoDatum(f.iso), *f.anzeige != '\0');
        EXPECT_EQ(AnzeigeDatum(f.iso), f.anzeige);
    }
    // The clock decides this value, so only its form can be checked.
    EXPECT_TRUE(IstIsoDatum(HeutigesDatum()));
}

// Only the first and fourth fields reach the line, and the dash appears only when both are filled.
// In the file name a slash and a backslash each become an underscore, and a name of just blanks
// and dots falls back to the default.
TEST(Brunnendaten, ZeileUndDateivorschlag) {
    EXPECT_EQ(Brunnenzeile({"TB 3", "Wiesental", "J. Weiß", "2026-12-25"}), "Brunnen: TB 3 – Datum: 25.12.2026");
    EXPECT_EQ(Brunnenzeile({"TB 3", "", "", ""}), "Brunnen: TB 3");
    EXPECT_EQ(Brunnenzeile({"", "Wiesental", "", "2026-12-25"}), "Datum: 25.12.2026");
    EXPECT_EQ(Brunnenzeile({"", "Wiesental", "J. Weiß", ""}), "");
    EXPECT_EQ(Dateivorschlag({"TB 3", "", "", ""}), "TB 3.quellwart");
    EXPECT_EQ(Dateivorschlag({"Süd/Nord\\1", "", "", ""}), "Süd_Nord_1.quellwart");
    EXPECT_EQ(Dateivorschlag({" ..", "", "", ""}), "Brunnenbewertung.quellwart");
    EXPECT_EQ(Dateivorschlag({}), "Brunnenbewertung.quellwart");
}

}  // namespace
}  // namespace quellwart
