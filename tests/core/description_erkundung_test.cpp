// SPDX-License-Identifier: GPL-3.0-or-later
// Sections on strata and drilling, the TV inspection and the geophysical logging.

#include <gtest/gtest.h>

#include "description/Beschreibung.h"
#include "description_testhilfe.h"

namespace quellwart {
namespace {

using testhilfe::Brunnen;
using testhilfe::Fall;

// Runs the section functions on small sets of answers and compares the complete text, including
// the four leading blanks and the closing CR LF. Each row holds a name, pairs of question number
// and answer code, and the expected section; Brunnen() turns the pairs into the answers passed on.
// Here questions 1 and 2 choose the recording method, 3 the rock and 4 the drilling remark.
TEST(BeschreibungSchichtenaufbau, TextJeAufnahmeGesteinUndBohrbefund) {
    const std::string Anfang = "    Der Schichtenaufbau des untersuchten Brunnens wurde ";
    // Begins with a blank and has no final punctuation, because what follows depends on the rock:
    // a full stop for other material, a comma clause for fractured rock, and a new sentence for
    // sandstone.
    const std::string Bohrung =
        " Es existieren Aussagen bzgl. Spülverlust, Kernverlust, besonders guter bzw. schlechter "
        "Bohrbarkeit u. ä. während der Ausführung der Bohrarbeiten";
    // Both methods at 0 give "nicht aufgenommen" and the sentence on missing records, while two
    // methods at 1 are joined by "und". In the last row code 9 leaves question 1 open: the text
    // then has neither a method nor "nicht", and its words close up around the gap with two
    // blanks. Those double blanks are part of the expected text.
    const Fall faelle[] = {
        {"keine Aufzeichnungen, sonstiges Gestein",
         {{1, 0}, {2, 0}, {3, 3}, {4, 0}},
         Anfang + "nicht aufgenommen. Ohne Aufzeichnungen kann eigentlich nur vermutet werden, dass der "
                  "Grundwasserleiter aus sonstigem Material besteht, das weder Sandstein noch geklüfteter "
                  "Magmatit, Metamorphit oder Kalkstein ist.\r\n"},
        {"keine Aufzeichnungen, Bohrbefund bei sonstigem Gestein",
         {{1, 0}, {2, 0}, {3, 3}, {4, 1}},
         Anfang +
             "nicht aufgenommen. Ohne Aufzeichnungen kann eigentlich nur vermutet werden, dass der "
             "Grundwasserleiter aus sonstigem Material besteht, das weder Sandstein noch geklüfteter "
             "Magmatit, Metamorphit oder Kalkstein ist." +
             Bohrung + ".\r\n"},
        {"nur Kernbohrung, Kluftgestein mit Bohrbefund",
         {{1, 1}, {2, 0}, {3, 1}, {4, 1}},
         Anfang +
             "durch eine Kernbohrung aufgenommen. Daraus ist ersichtlich, dass der Grundwasserleiter aus "
             "geklüfteten Magmatiten, Metamorphiten oder Kalkstein besteht. Geklüfteter Magmatit, "
             "Metamorphit oder Kalkstein kann auf eine erhöhte Zeitbeständigkeit hinweisen." +
             Bohrung +
             ", was vermuten läßt, dass Auffälligkeiten bereits beim Bohren entstanden sein können und sich "
             "nicht merklich weiterentwickelt haben.\r\n"},
        {"nur Schichtenverzeichnis, Sandstein mit Bohrbefund",
         {{1, 0}, {2, 1}, {3, 2}, {4, 1}},
         Anfang +
             "durch Aufnahme und Darstellung der Schichten gemäß DIN 4022/4023 aufgenommen. Daraus ist "
             "ersichtlich, dass der Grundwasserleiter aus Sandstein besteht. Sandstein kann auf eine "
             "verringerte Zeitbeständigkeit hinweisen." +
             Bohrung +
             ". Zwar können Auffälligkeiten bereits beim Bohren entstanden sein, vermutlich entwickeln sie sich "
             "jedoch im Laufe der Zeit weiter.\r\n"},
        {"beide Aufzeichnungen, Sandstein ohne Bohrbefund",
         {{1, 1}, {2, 1}, {3, 2}, {4, 0}},
         Anfang + "durch eine Kernbohrung und durch Aufnahme und Darstellung der Schichten gemäß DIN 4022/4023 "
                  "aufgenommen. Daraus ist ersichtlich, dass der Grundwasserleiter aus Sandstein besteht. "
                  "Sandstein kann auf eine verringerte Zeitbeständigkeit hinweisen.\r\n"},
        {"offene Antworten lassen Methode und Gestein leer",
         {{1, 9}, {2, 0}, {3, 9}, {4, 1}},
         Anfang + " aufgenommen. Daraus ist ersichtlich, dass der Grundwasserleiter aus  besteht" + Bohrung + ".\r\n"},
    };
    for (const Fall& fall : faelle) {
        // Names the row in a failure message, since all rows share one EXPECT_EQ.
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(BeschreibeSchichtenaufbau(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

// Question 5 decides how much follows. At 0 the section ends after one sentence, and the 8s in
// questions 6 and 7 leave no trace in it. Codes 1 to 3 share the same opening: 1 adds nothing, 2 a
// written record and 3 a detailed one.
TEST(BeschreibungTVUntersuchung, TextJeAufzeichnungStandUndEinschaetzung) {
    const std::string Anfang = "    Am untersuchten Brunnen wurden ";
    // Question 6 only switches the word "nicht": at 0 it is present, at 1 its place stays empty
    // and leaves two blanks before "auf dem neusten Stand". Question 7 at 1 appends the sentence
    // on critical results, at 0 nothing. The third row, with 2, 0 and 1, therefore shows all the
    // optional parts together.
    const Fall faelle[] = {
        {"keine Aufzeichnungen",
         {{5, 0}, {6, 8}, {7, 8}},
         Anfang + "keine optischen Untersuchungen mittels TV-Befahrung gemacht.\r\n"},
        {"Aufzeichnungen, Anlage auf dem Stand der Technik",
         {{5, 1}, {6, 1}, {7, 0}},
         Anfang + "ein oder mehrere optische Untersuchungen mittels TV-Befahrung gemacht. Die TV-Anlage "
                  "befindet sich  auf dem neusten Stand der Technik.\r\n"},
        {"Kurzdokumentation, veraltete Anlage, kritische Einschätzung",
         {{5, 2}, {6, 0}, {7, 1}},
         Anfang + "ein oder mehrere optische Untersuchungen mittels TV-Befahrung gemacht, die außerdem noch "
                  "schriftlich fixiert wurden. Die TV-Anlage befindet sich nicht auf dem neusten Stand der "
                  "Technik. Die Ergebnisse der TV-Untersuchung werden bzgl. Standsicherheit und/oder "
                  "Zeitbeständigkeit des Brunnens als kritisch erachtet.\r\n"},
        {"ausführlicher Bericht",
         {{5, 3}, {6, 1}, {7, 0}},
         Anfang + "ein oder mehrere optische Untersuchungen mittels TV-Befahrung gemacht, die außerdem noch "
                  "ausführlich und detailliert schriftlich fixiert wurden. Die TV-Anlage befindet sich  auf dem "
                  "neusten Stand der Technik.\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(BeschreibeTVUntersuchung(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

// Questions 19, 20 and 21 work like 5, 6 and 7 in the TV section: extent of the records, a "nicht"
// that appears at 0, and a closing sentence that appears at 1. That closing sentence also depends
// on question 5, so this section reads an answer belonging to another one.
TEST(BeschreibungGeophysik, TextJeKampagneStandardUndZusammenhang) {
    const std::string Anfang = "    Am untersuchten Brunnen wurden ";
    // The second and third rows both have 21 at 1 and differ in question 5: at 1 the sentence
    // names "TV-Befahrung und/oder der Lithologie", at 0 only the lithology, with two blanks where
    // the TV part would stand. The other rows leave question 5 unset, as without the closing
    // sentence it has no place in the text.
    const Fall faelle[] = {
        {"keine Geophysik",
         {{19, 0}, {20, 8}, {21, 8}},
         Anfang + "keine geophysikalischen Untersuchungskampagnen gemacht.\r\n"},
        {"ausführlicher Bericht, nicht Standard, Zusammenhang mit TV",
         {{19, 3}, {20, 0}, {21, 1}, {5, 1}},
         Anfang + "ein oder mehrere geophysikalische Untersuchungskampagnen gemacht, die außerdem noch "
                  "ausführlich und detailliert schriftlich fixiert wurden. Die geophysikalischen "
                  "Untersuchungen entsprechen nicht dem gewünschten Standard. Zusammenhänge der Geophysik mit "
                  "TV-Befahrung und/oder der Lithologie sind erkennbar.\r\n"},
        {"Zusammenhang ohne TV-Aufzeichnungen",
         {{19, 1}, {20, 1}, {21, 1}, {5, 0}},
         Anfang + "ein oder mehrere geophysikalische Untersuchungskampagnen gemacht. Die geophysikalischen "
                  "Untersuchungen entsprechen  dem gewünschten Standard. Zusammenhänge der Geophysik mit  der "
                  "Lithologie sind erkennbar.\r\n"},
        {"Kurzdokumentation ohne Zusammenhang",
         {{19, 2}, {20, 1}, {21, 0}},
         Anfang + "ein oder mehrere geophysikalische Untersuchungskampagnen gemacht, die außerdem noch "
                  "schriftlich fixiert wurden. Die geophysikalischen Untersuchungen entsprechen  dem "
                  "gewünschten Standard.\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // An exact comparison: a change to a blank or a line ending in the section text fails here
        // as surely as a wrong word.
        EXPECT_EQ(BeschreibeGeophysik(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

}  // namespace
}  // namespace quellwart
