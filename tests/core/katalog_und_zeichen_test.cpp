// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue: names, codes and the texts that other parts rely on; the character
// helpers that count and cut its UTF-8 texts by characters.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/Katalog.h"
#include "model/Zeichen.h"

using namespace quellwart;

TEST(Katalog, SeitenEnthaltenIhreFragenUndOptionszahlen) {
    // Indexed by page, with a filler at 0 because pages count from 1. The counts add up to 104,
    // the total the entry rule test expects.
    const int optionen[] = {0, 9, 8, 11, 12, 8, 22, 17, 17};
    int naechste = 1;
    for (int p = 1; p <= 8; ++p) {
        const auto& seite = FragebogenDaten(p);
        // Each page has to begin right after the last question of the one before, which rules out
        // gaps and overlaps; ending at 40 confirms 39 questions.
        EXPECT_EQ(seite.ersteFrage, naechste);
        int anzahl = 0;
        for (int q = seite.ersteFrage; q <= seite.letzteFrage; ++q) {
            EXPECT_EQ(FragebogenVonFrage(q), p);
            EXPECT_EQ(Frage(q).label, "lblFrage" + std::to_string(q));
            anzahl += static_cast<int>(Frage(q).optionen.size());
        }
        EXPECT_EQ(anzahl, optionen[p]) << "page " << p;
        naechste = seite.letzteFrage + 1;
    }
    EXPECT_EQ(naechste, 40);
}

TEST(Katalog, EinfacheCodesFolgenDenOptionsnummernAusserDerLetztenVonFuenfNeunzehnUndSechsunddreissig) {
    std::set<std::string_view> namen;
    for (int q = 1; q <= 39; ++q) {
        for (const auto& o : Frage(q).optionen) {
            // FindeOption gets nothing but the name, so a name used by two questions would be
            // ambiguous. The set holds views, so the catalogue's names must outlive the loop.
            EXPECT_TRUE(namen.insert(o.name).second) << o.name;
            // Keeps option codes clear of 8, which marks a question as not applicable.
            EXPECT_LE(o.code, 6);
            const auto ort = FindeOption(o.name);
            // Has to stop the test here, since the next line dereferences the result.
            ASSERT_TRUE(ort);
            EXPECT_EQ(ort->frage->nummer, q);
            if (o.name.starts_with("optja")) {
                EXPECT_EQ(o.code, Ja);
            }
            if (o.name.starts_with("optnein")) {
                EXPECT_EQ(o.code, Nein);
            }
        }
    }
    // The fourth option of these questions has code 0 instead of 4, so a code cannot be derived
    // from the option's number alone.
    for (std::string_view letzte : {"opt4Frage5", "opt4Frage19", "opt4Frage36"})
        EXPECT_EQ(FindeOption(letzte)->option->code, 0);
    EXPECT_EQ(FindeOption("opt6Frage26")->option->code, 6);
    EXPECT_FALSE(FindeOption("opt7Frage26"));
}

// The blanks are part of the stored texts; trimming them while editing the catalogue breaks this
// test.
TEST(Katalog, BehaeltFuehrendeUndAbschliessendeLeerzeichen) {
    EXPECT_EQ(OptionCaption("opt1Frage36"), " < 5 Jahre");
    EXPECT_EQ(OptionCaption("opt3Frage36"), " > 10 Jahre");
    for (int q : {1, 2, 4, 6, 9})
        EXPECT_TRUE(Frage(q).text.ends_with(' ')) << q;
    EXPECT_EQ(FrameCaption(23), "Frage 23");
}

TEST(Zeichen, ZaehltUndSchneidetZeichenNichtBytes) {
    // Twelve bytes but eleven characters, as the Ö takes two bytes in UTF-8.
    EXPECT_EQ(Zeichenzahl("Örtlichkeit"), 11u);
    EXPECT_EQ(OhneLetztesZeichen("Maß"), "Ma");
    // An empty text has no last character to cut and must come back empty.
    EXPECT_EQ(OhneLetztesZeichen(""), "");
    EXPECT_EQ(ZuUtf8(ZuUtf32("Grundwasserzufluß Ä ö")), "Grundwasserzufluß Ä ö");
    EXPECT_EQ(ZuUtf32("äb").size(), 2u);
}

// Characters outside the basic plane take four bytes in UTF-8 and count as one.
TEST(Zeichen, VierByteZeichenZaehlenAlsEines) {
    // The six characters take 1, 2, 1, 3, 1 and 4 bytes, twelve in all. A hex escape runs on
    // through any following hex digits, so each sequence here ends at a blank, a backslash or the
    // closing quote.
    const std::string text = "m\xC2\xB3 \xE2\x82\xAC \xF0\x9F\x92\xA7";  // "m³ € " and a droplet
    EXPECT_EQ(Zeichenzahl(text), 6u);
    EXPECT_EQ(ZuUtf32(text), (std::u32string{U'm', U'\u00B3', U' ', U'\u20AC', U' ', U'\U0001F4A7'}));
    EXPECT_EQ(ZuUtf8(ZuUtf32(text)), text);
    // Four bytes go at once, while the blank before the droplet stays.
    EXPECT_EQ(OhneLetztesZeichen(text), "m\xC2\xB3 \xE2\x82\xAC ");
    EXPECT_EQ(OhneLetztesZeichen("\xF0\x9F\x92\xA7"), "");
    // A four-byte character cut short is one replacement character, not three.
    EXPECT_EQ(ZuUtf32("a\xF0\x9F\x92"), (std::u32string{U'a', U'\uFFFD'}));
}
