// SPDX-License-Identifier: GPL-3.0-or-later
// Sections on pumping tests and yield, and on hydrochemistry.

#include <gtest/gtest.h>

#include "description/Beschreibung.h"
#include "description_testhilfe.h"

namespace quellwart {
namespace {

using testhilfe::Brunnen;
using testhilfe::Fall;

// Every row sets answers 8 to 12 itself, so its text does not hang on their values in the
// unremarkable well. Answers 8 and 10 report the older and newer hydrological test, 9 and 11 the
// older and newer performance test, and 12 picks the sentence on yield. Two tests of the same kind
// allow a comparison, and the reservations then drop out: with 8, 10 and 12 at 1 the text stops
// after Verbessert, while 8 and 12 at 1 without 10 add Annahme.
TEST(BeschreibungHydraulik, TextJePumpversuchenUndErgiebigkeit) {
    const std::string Anfang = "    Die hydraulischen Gegebenheiten des untersuchten Brunnens sind ";
    const std::string Lage = " Die hydraulische Situation des Brunnens hat sich ";
    // Carries no full stop because the sentence can go on: with a comparison the rows add a full
    // stop and the line end, without one they add KeineAussage, which continues with "oder" and
    // brings its own full stop.
    const std::string Unveraendert =
        "nicht verändert, da sich die Ergiebigkeit nicht - wenn, dann nur geringfügig - verändert hat";
    // Stands only where the yield is unchanged and there is no comparison. An improved or worsened
    // yield without a comparison gets Annahme alone, as the row with 12 at 2 shows.
    const std::string KeineAussage = " oder es kann keine Aussage gemacht werden.";
    const std::string Annahme =
        " Dies wird subjektiv und/oder anhand der Daten von Ruhe- und Betriebswasserspiegel angenommen.";
    const std::string Verbessert = "verbessert, da sich die Ergiebigkeit stark erhöht hat.";
    // The wording bends with the number of tests: one test gives "eines Leistungspumpversuchs",
    // two give the plural with "neueren und älteren Datums". One test of each kind is still no
    // comparison, so the row with 9 and 10 keeps both reservations. In the last row the value 9
    // for answer 8 removes the list of tests and the comparison, although answers 9 and 11 are
    // both 1.
    const Fall faelle[] = {
        {"keine Pumpversuche",
         {{8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 3}},
         Anfang + "nur durch Daten von Ruhe- und Betriebswasserspiegel dokumentiert." + Lage + Unveraendert +
             KeineAussage + Annahme + "\r\n"},
        {"hydrologisch beide, Leistung nur neu: Vergleich möglich",
         {{8, 1}, {9, 0}, {10, 1}, {11, 1}, {12, 1}},
         Anfang +
             "durch ausgewertete Daten von hydrologischen Pumpversuchen neueren und älteren Datums und "
             "eines Leistungspumpversuchs neueren Datums dokumentiert." +
             Lage + Verbessert + "\r\n"},
        {"alle Pumpversuche",
         {{8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 3}},
         Anfang +
             "durch ausgewertete Daten von hydrologischen Pumpversuchen neueren und älteren Datums und von "
             "Leistungspumpversuchen neueren und älteren Datums dokumentiert." +
             Lage + Unveraendert + ".\r\n"},
        {"nur älterer Leistungspumpversuch, Ergiebigkeit verringert",
         {{8, 0}, {9, 1}, {10, 0}, {11, 0}, {12, 2}},
         Anfang + "durch ausgewertete Daten eines Leistungspumpversuchs älteren Datums dokumentiert." + Lage +
             "verschlechtert, da sich die Ergiebigkeit stark verringert hat. Dies ist meistens durch eine "
             "Verschlechterung des Porenraums und des Fließweges bedingt, was auf eine Verockerung hinweisen "
             "könnte." +
             Annahme + "\r\n"},
        {"nur Leistungspumpversuche, beide: Vergleich möglich",
         {{8, 0}, {9, 1}, {10, 0}, {11, 1}, {12, 3}},
         Anfang + "durch ausgewertete Daten von Leistungspumpversuchen neueren und älteren Datums dokumentiert." +
             Lage + Unveraendert + ".\r\n"},
        {"Leistung beide, hydrologisch nur alt: Vergleich möglich",
         {{8, 1}, {9, 1}, {10, 0}, {11, 1}, {12, 3}},
         Anfang +
             "durch ausgewertete Daten eines hydrologischen Pumpversuchs älteren Datums und von "
             "Leistungspumpversuchen neueren und älteren Datums dokumentiert." +
             Lage + Unveraendert + ".\r\n"},
        {"Leistung beide, hydrologisch nur neu: Vergleich möglich",
         {{8, 0}, {9, 1}, {10, 1}, {11, 1}, {12, 3}},
         Anfang +
             "durch ausgewertete Daten eines hydrologischen Pumpversuchs neueren Datums und von "
             "Leistungspumpversuchen neueren und älteren Datums dokumentiert." +
             Lage + Unveraendert + ".\r\n"},
        {"nur älterer hydrologischer Pumpversuch",
         {{8, 1}, {9, 0}, {10, 0}, {11, 0}, {12, 1}},
         Anfang + "durch ausgewertete Daten eines hydrologischen Pumpversuchs älteren Datums dokumentiert." + Lage +
             Verbessert + Annahme + "\r\n"},
        {"je ein Pumpversuch, kein Vergleich",
         {{8, 0}, {9, 1}, {10, 1}, {11, 0}, {12, 3}},
         Anfang +
             "durch ausgewertete Daten eines hydrologischen Pumpversuchs neueren Datums und eines "
             "Leistungspumpversuchs älteren Datums dokumentiert." +
             Lage + Unveraendert + KeineAussage + Annahme + "\r\n"},
        {"unbekannter Code: keine Datenangabe und kein Vergleich",
         {{8, 9}, {9, 1}, {10, 0}, {11, 1}, {12, 3}},
         Anfang + "durch ausgewertete Daten dokumentiert." + Lage + Unveraendert + KeineAussage + Annahme + "\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Compares the whole section, so the blanks between sentences and the closing CR LF count
        // as much as the words.
        EXPECT_EQ(BeschreibeHydraulik(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

// Answer 13 decides between "zu beobachten" and "nicht zu beobachten", 14, 15, 16 and 18 each add
// a sentence, and 17 picks the closing one. In the row with 13, 15, 17 and 18 the sentences on
// farming and surface influence stand in that order before Ueberschritten.
TEST(BeschreibungHydrochemie, TextJeBefundUndGrenzwert) {
    const std::string Trend = "    Ein seit langer Zeit gleichmäßiger Trend eines oder mehrerer Analysenparameter ist ";
    const std::string Ueberschritten =
        " Da die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend notwendig!";
    // Closes the texts that have a finding but leave answer 17 alone; it asks for the causes to be
    // looked into even though the limits are kept.
    const std::string Eingehalten =
        " Da die Grenzwerte der Trinkwasserverordnung nicht überschritten werden, ist zwar keine direkte "
        "Handlung auf Grund der hydrochemischen Situation dringend nötig, es sollte jedoch mindestens zu einer "
        "Abklärung der Ursachen und eventuell zu vorbeugenden Handlungen kommen.";
    // The first row changes nothing and expects a wording of its own, without Trend and without a
    // closing sentence on limits. One changed answer is enough to leave it: with 17 alone the text
    // opens with Trend, denies the trend and ends with Ueberschritten.
    const Fall faelle[] = {
        {"unauffällig",
         {},
         "    Es gibt keine Hinweise auf Probleme bzgl. der Hydrochemie. Diese Situation ist vollkommen "
         "unbedenklich!\r\n"},
        {"nur Trend", {{13, 1}}, Trend + "zu beobachten." + Eingehalten + "\r\n"},
        {"Bakteriologie und Grenzwert",
         {{14, 1}, {17, 1}},
         Trend + "nicht zu beobachten. Erstmals sind bakteriologisch auffällige Befunde aufgetreten." + Ueberschritten +
             "\r\n"},
        {"anthropogene Substanzen: zwei Punkte",
         {{16, 1}},
         Trend +
             "nicht zu beobachten. Bislang unauffällige Konzentrationen anthropogener Substanzen erhöhen "
             "sich auffällig oder treten erstmals auf wie z. B. Kohlenwasserstoffe, CKW, PAK, Schwermetalle "
             "u. a.." +
             Eingehalten + "\r\n"},
        {"nur Oberflächeneinfluss",
         {{18, 1}},
         Trend + "nicht zu beobachten. Wasserproben indizieren eindeutige Oberflächeneinflüsse." + Eingehalten +
             "\r\n"},
        {"Trend, Landwirtschaft, Oberfläche und Grenzwert",
         {{13, 1}, {15, 1}, {17, 1}, {18, 1}},
         Trend +
             "zu beobachten. Erstmals sind Inhaltsstoffe im Brunnenwasser analysiert worden, die häufig von "
             "landwirtschaftlicher Flächennutzung herrühren wie bspw. Pestizide, oder bislang unauffällige "
             "Konzentrationen erhöhen sich auffällig wie z. B. Nitrat. Wasserproben indizieren eindeutige "
             "Oberflächeneinflüsse." +
             Ueberschritten + "\r\n"},
        {"nur Grenzwert", {{17, 1}}, Trend + "nicht zu beobachten." + Ueberschritten + "\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(BeschreibeHydrochemie(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

}  // namespace
}  // namespace quellwart
