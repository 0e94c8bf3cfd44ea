#pragma once
// Shared by the tests that compare whole texts with expected files.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "model/Antworten.h"

namespace quellwart::testdaten {

// The bytes of tests/data/ORDNER/NAME, unchanged (the files hold CR LF line breaks).
inline std::string Lies(const std::string& ordner, const std::string& name) {
    std::ifstream datei(std::string(QUELLWART_TESTDATA) + "/" + ordner + "/" + name, std::ios::binary);
    EXPECT_TRUE(datei) << ordner << "/" << name;
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// An answer store from the 39 codes of a survey, question 1 first.
inline Antworten AusCodes(const Code (&codes)[LetzteFrage]) {
    Antworten antworten;
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage) antworten[frage] = codes[frage - 1];
    return antworten;
}

}  // namespace quellwart::testdaten
