// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answer sets and expected files shared by the tests.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "model/Antworten.h"

namespace quellwart::testdaten {

// The bytes of tests/data/ORDNER/NAME, unchanged (the files hold CR LF line breaks).
inline std::string Lies(const std::string& ordner, const std::string& name) {
    std::ifstream datei(std::string(QUELLWART_TESTDATA) + "/" + ordner + "/" + name, std::ios::binary);
    EXPECT_TRUE(datei) << ordner << "/" << name;
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

using Aenderungen = std::vector<std::pair<int, Code>>;

// A well with TV records to the standard of the art and geophysics, answered completely,
// in which nothing at all was found: the base the section and slot tables change answer
// by answer. One TV inspection only (36 = 0, 37 = 0), the mildest ageing (33 = 3).
inline Antworten UnauffaelligerBrunnen() {
    static constexpr Code Codes[LetzteFrage + 1] = {
        0,                    // unused
        1, 1, 1, 0,           // 1-4: records, rock, no drilling anomalies
        1, 1, 0,              // 5-7: TV records, modern equipment, not critical
        1, 1, 1, 1, 3,        // 8-12: pumping tests repeated, yield unchanged
        0, 0, 0, 0, 0, 0,     // 13-18: hydrochemistry without findings
        1, 1, 0,              // 19-21: geophysics to standard
        1, 1, 1, 1, 1,        // 22-26: casing and joints without findings
        1, 0, 0, 1, 1, 0,     // 27-32: borehole without findings
        3, 0, 0, 0, 0, 0, 0,  // 33-39
    };
    Antworten antworten;
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage)
        antworten[frage] = Codes[frage];
    return antworten;
}

// The answers with the given ones changed, in the given order.
inline Antworten Mit(Antworten antworten, const Aenderungen& aenderungen) {
    for (const auto& [frage, code] : aenderungen)
        antworten[frage] = code;
    return antworten;
}

// What the entry rules store without TV records (question 5 "keine"): 6, 7 and 22 to 33
// not answerable, 34 and 37 "nein".
inline const Aenderungen KeineTVAufzeichnungen = {
    {5, 0},
    {6, 8},
    {7, 8},
    {22, 8},
    {23, 8},
    {24, 8},
    {25, 8},
    {26, 8},
    {27, 8},
    {28, 8},
    {29, 8},
    {30, 8},
    {31, 8},
    {32, 8},
    {33, 8},
    {34, 0},
    {37, 0},
};
// What the entry rules store without geophysics (question 19 "keine"): 20 and 21 not
// answerable, 35 "nein".
inline const Aenderungen KeineGeophysik = {{19, 0}, {20, 8}, {21, 8}, {35, 0}};

// An answer store from the 39 codes of a survey, question 1 first.
inline Antworten AusCodes(const Code (&codes)[LetzteFrage]) {
    Antworten antworten;
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage)
        antworten[frage] = codes[frage - 1];
    return antworten;
}

// A survey without TV records and without geophysics: the answers the entry rules store
// for them (above) over the given others, which hold 9 where the rules set the answer.
inline Antworten OhneTVUndGeophysik(const Code (&uebrige)[LetzteFrage]) {
    return Mit(Mit(AusCodes(uebrige), KeineTVAufzeichnungen), KeineGeophysik);
}

}  // namespace quellwart::testdaten
