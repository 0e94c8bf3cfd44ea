// SPDX-License-Identifier: GPL-3.0-or-later
// The summary text: whole texts of complete surveys against expected files, and the
// shape of the eight blocks.

#include <gtest/gtest.h>

#include "testdaten.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "model/Antworten.h"
#include "summary/Zusammenfassung.h"

using namespace quellwart;

namespace {

std::string LiesErwartet(const std::string& name) { return testdaten::Lies("summary", name); }

Antworten AusCodes(std::initializer_list<int> codes) {
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(LetzteFrage));
    Antworten antworten;
    int frage = ErsteFrage;
    for (int code : codes)
        antworten[frage++] = static_cast<Code>(code);
    return antworten;
}

// Every option question on a different option, the long labels and the short ones.
Antworten VollstaendigeErhebung() {
    return AusCodes({1, 0, 2, 1,             // 1-4
                     3, 1, 0,                // 5-7
                     1, 0, 1, 0, 2,          // 8-12
                     1, 0, 1, 0, 1, 0,       // 13-18
                     2, 1, 0,                // 19-21
                     5, 2, 4, 4, 6,          // 22-26
                     5, 1, 0, 3, 2, 1,       // 27-32
                     3, 1, 0, 3, 1, 0, 1});  // 33-39
}

// No TV records (the answers the entry rules store for them, over these others, 9 where
// they set the answer); 36 is "nur eine oder keine Untersuchung gemacht".
Antworten ErhebungOhneTV() {
    return testdaten::Mit(AusCodes({0, 1, 3, 0, 9, 9, 9, 0, 1, 0, 1, 3, 0, 1, 0, 1, 0, 1, 1, 0,
                                    1, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 0, 9, 1, 0}),
                          testdaten::KeineTVAufzeichnungen);
}

Antworten AlleOffen() {
    Antworten antworten;
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        antworten[q] = Offen;
    return antworten;
}

}  // namespace

TEST(Zusammenfassung, GanzerTextGleichtDerErwartetenDatei) {
    struct Fall {
        const char* datei;
        Antworten antworten;
    };
    const Fall faelle[] = {
        {"vollstaendig.txt", VollstaendigeErhebung()},
        {"ohne_tv.txt", ErhebungOhneTV()},
        // Codes no complete survey holds: every operation falls back, questions 5, 12 and 19
        // to the empty label after the four blanks.
        {"offen.txt", AlleOffen()},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(Zusammenfassungstext(fall.antworten), LiesErwartet(fall.datei)) << fall.datei;
    }
}

TEST(Zusammenfassung, BloeckeErgebenDenTextUndNurSeiteSechsUndSiebenTeilenEineUeberschrift) {
    const auto bloecke = Zusammenfassungsbloecke(VollstaendigeErhebung());
    std::string verbunden;
    for (const auto& b : bloecke)
        verbunden += b;
    EXPECT_EQ(verbunden, Zusammenfassungstext(VollstaendigeErhebung()));

    EXPECT_TRUE(bloecke[0].starts_with("\r\n  Schichtenaufbau:\r\n  1. "));
    for (std::size_t i = 1; i < bloecke.size(); ++i) {
        if (i == 6) {
            EXPECT_TRUE(bloecke[i].starts_with(" 27. Kavernen")) << bloecke[i];
        } else {
            EXPECT_TRUE(bloecke[i].starts_with("  ") && bloecke[i].find(":\r\n") != std::string::npos) << i;
        }
        const bool leerzeile = bloecke[i].ends_with("\r\n\r\n");
        EXPECT_EQ(leerzeile, i != 5) << "block " << i + 1;
    }
}

TEST(Zusammenfassung, AnordnungHaengtNichtVonDenAntwortenAb) {
    // Each line up to its four blanks (the whole line for headings and empty lines) stays
    // the same whatever code the store holds.
    auto ohneLabels = [](const std::string& text) {
        std::vector<std::string> zeilen;
        std::size_t anfang = 0;
        for (std::size_t ende = text.find("\r\n"); ende != std::string::npos; ende = text.find("\r\n", anfang)) {
            const std::string zeile = text.substr(anfang, ende - anfang);
            zeilen.push_back(zeile.substr(0, zeile.find("    ")));
            anfang = ende + 2;
        }
        EXPECT_EQ(anfang, text.size());
        return zeilen;
    };
    const auto erwartet = ohneLabels(LiesErwartet("vollstaendig.txt"));
    ASSERT_EQ(erwartet.size(), 54u);  // empty first line, 7 headings, 39 questions, 7 empty lines
    for (Code code = 0; code <= 9; ++code) {
        Antworten antworten;
        for (int q = ErsteFrage; q <= LetzteFrage; ++q)
            antworten[q] = code;
        EXPECT_EQ(ohneLabels(Zusammenfassungstext(antworten)), erwartet) << int{code};
    }
}

TEST(Zusammenfassung, DieZeilenSindDieZeilenDesTextes) {
    using Art = Zusammenfassungszeile::Art;
    for (const Antworten& antworten : {VollstaendigeErhebung(), ErhebungOhneTV(), AlleOffen()}) {
        const Zusammenfassung z = ZusammenfassungVon(antworten);
        ASSERT_EQ(z.text, Zusammenfassungstext(antworten));
        // The rows are the text's lines, in order, each line end between two.
        std::string wieder;
        int frage = 0, abschnitte = 0;
        for (const auto& zeile : z.zeilen) {
            EXPECT_EQ(zeile.zeile.anfang, wieder.size());
            wieder += std::string(z.Teil(zeile.zeile)) + "\r\n";
            const std::string_view text = z.Teil(zeile.text);
            switch (zeile.art) {
            case Art::Frage: {
                EXPECT_EQ(zeile.nummer, ++frage);
                // "  N. " or " NN. ", the question, four blanks, the answer.
                const std::string nummer = (frage < 10 ? "  " : " ") + std::to_string(frage) + ". ";
                EXPECT_EQ(z.Teil(zeile.zeile),
                          nummer + std::string(text) + "    " + std::string(z.Teil(zeile.antwort)));
                EXPECT_FALSE(text.empty());
                EXPECT_FALSE(z.Teil(zeile.abschnitt).empty());
                break;
            }
            case Art::Abschnitt:
                ++abschnitte;
                EXPECT_TRUE(text.ends_with(':')) << text;
                EXPECT_EQ(zeile.abschnitt, zeile.text);
                break;
            case Art::Leer:
                EXPECT_TRUE(z.Teil(zeile.zeile).empty());
                break;
            case Art::Titel:
                ADD_FAILURE() << "no heading without MitUeberschrift";
                break;
            }
        }
        EXPECT_EQ(wieder, z.text);
        EXPECT_EQ(frage, LetzteFrage);
        EXPECT_EQ(abschnitte, 7);
        // Questions 27 to 32 continue the TV findings' section of page 6.
        for (const auto& zeile : z.zeilen)
            if (zeile.nummer >= 27 && zeile.nummer <= 32) {
                EXPECT_EQ(z.Teil(zeile.abschnitt), "Detaillierte Ergebnisabfrage Brunnen-TV:") << zeile.nummer;
            }

        // With a heading in front, the heading takes the empty first line's place.
        const Zusammenfassung mit = z.MitUeberschrift("Antwortenübersicht");
        EXPECT_EQ(mit.text, "Antwortenübersicht" + z.text);
        ASSERT_EQ(mit.zeilen.size(), z.zeilen.size());
        EXPECT_EQ(mit.zeilen[0].art, Art::Titel);
        EXPECT_EQ(mit.Teil(mit.zeilen[0].zeile), "Antwortenübersicht");
        for (std::size_t i = 1; i < z.zeilen.size(); ++i) {
            EXPECT_EQ(mit.Teil(mit.zeilen[i].zeile), z.Teil(z.zeilen[i].zeile));
            EXPECT_EQ(mit.Teil(mit.zeilen[i].text), z.Teil(z.zeilen[i].text));
            EXPECT_EQ(mit.Teil(mit.zeilen[i].antwort), z.Teil(z.zeilen[i].antwort));
            EXPECT_EQ(mit.Teil(mit.zeilen[i].abschnitt), z.Teil(z.zeilen[i].abschnitt));
        }
    }
}
