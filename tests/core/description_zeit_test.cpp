// SPDX-License-Identifier: GPL-3.0-or-later
// Section on the changes over time.

#include <gtest/gtest.h>

#include "description/Beschreibung.h"
#include "description_testhilfe.h"

namespace quellwart {
namespace {

using testhilfe::Brunnen;
using testhilfe::Fall;

// The degree of ageing comes from 33, the sentence on development from 33, 36 and 37 together.
// Then follow the repeated surveys (34 for TV, 35 for geophysics), their standard (6 and 20) and
// the remarks of 38 and 39. With 33 at 2 and 37 at 1, a 36 at 1 gives "sehr rasch" and a 36 at 3
// gives "nur noch langsam".
TEST(BeschreibungZeitveraenderlichkeit, TextJeAlterungEntwicklungUndWiederholung) {
    const std::string Anfang = "    Die festgestellten Alterungserscheinungen sind ";
    const std::string Genau = "nur bei genauer Betrachtung erkennbar";
    const std::string Unuebersehbar = "bereits unübersehbar, jedoch noch nicht außergewöhnlich stark";
    // Begins with the full stop that the degree of ageing leaves open. Rows that expect it have no
    // sentence on repetition behind it, as there is nothing to compare; the remark on Kennwerte
    // can still follow.
    const std::string EineUntersuchung =
        ". Da nur eine Untersuchung stattgefunden hat und deshalb Vergleichsmöglichkeiten fehlen, kann bezüglich "
        "der Zeitveränderlichkeit keine Bewertung erfolgen. ";
    // Stays open at the end, since the words on hardly any further development complete the
    // sentence; both rows with 36 at 2 read that way.
    const std::string Zumindest =
        ". Zumindest haben sie sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht "
        "weiterentwickelt";
    const std::string TVWiederholt =
        "Die TV-Befahrung ist eine Wiederholungsuntersuchung, die geophysikalische Untersuchungskampagne nicht. ";
    const std::string BeideWiederholt =
        "Sowohl TV-Befahrung als auch geophysikalische Untersuchungskampagne sind Wiederholungsuntersuchungen. ";
    // The values named after it depend on the yield answer 12 and the chemistry findings: 12 at 3
    // gives hydrochemical, 12 at 2 without a finding gives hydraulic, and 12 at 1 with 14 at 1
    // gives both.
    const std::string Kennwerte =
        "Außerdem sind die Veränderungen zwischen den beiden letzten Untersuchungen auch anhand ";
    // Endings differ: without TV recordings there is no line end, the text closing with the
    // sentence for 39 has CR LF right after the full stop, and the rest have a blank before it. In
    // the row for code 110 the answers 1, 1 and 0 bring no sentence on development, so the
    // repetition sentence follows the degree directly. With 19 at 0 the sentence on standards is
    // missing even though 6 is 0.
    const Fall faelle[] = {
        {"ohne TV-Aufzeichnungen: keine Zeile am Ende",
         {{5, 0}, {33, 8}, {34, 0}, {37, 0}},
         "    Über die Zeitveränderlichkeit des Brunnens kann ohne TV-Untersuchung keine Aussage gemacht werden."},
        {"nur eine Untersuchung: Wiederholungssatz entfällt", {}, Anfang + Genau + EineUntersuchung + "\r\n"},
        {"rasche Entwicklung, TV wiederholt, TV veraltet",
         {{37, 1}, {33, 1}, {36, 1}, {34, 1}, {35, 0}, {6, 0}, {20, 1}},
         Anfang + "beträchtlich und entwickeln sich sehr rasch weiter. Handlungsbedarf ist gegeben. " + TVWiederholt +
             "Die TV-Befahrung entspricht jedoch nicht dem Stand der Technik. Die Aussagekraft einer solchen "
             "Untersuchung ist zweifelhaft. \r\n"},
        {"Kennwerte bei unveränderter Ergiebigkeit: hydrochemisch",
         {{38, 1}, {12, 3}},
         Anfang + Genau + EineUntersuchung + Kennwerte + "hydrochemischer Kennwerte erkennbar. \r\n"},
        {"Kennwerte ohne hydrochemischen Befund: hydraulisch",
         {{38, 1}, {12, 2}},
         Anfang + Genau + EineUntersuchung + Kennwerte + "hydraulischer Kennwerte erkennbar. \r\n"},
        {"Kennwerte mit hydrochemischem Befund: beides",
         {{38, 1}, {12, 1}, {14, 1}},
         Anfang + Genau + EineUntersuchung + Kennwerte +
             "hydraulischer und/oder hydrochemischer Kennwerte erkennbar. \r\n"},
        {"unbenannter Entwicklungscode 110: Gradwort direkt vor dem Wiederholungssatz",
         {{37, 1}, {33, 1}, {36, 0}},
         Anfang + "beträchtlich" +
             "Sowohl TV-Befahrung als auch geophysikalische Untersuchungskampagne sind keine "
             "Wiederholungsuntersuchungen. \r\n"},
        {"beide wiederholt, Geophysik veraltet, kritischer als Umgebung",
         {{33, 2}, {36, 2}, {34, 1}, {35, 1}, {20, 0}, {39, 1}},
         Anfang + Unuebersehbar + Zumindest + " und entwickeln sich wahrscheinlich auch kaum weiter. " +
             BeideWiederholt +
             "Die geophysikalische Untersuchungskampagne entspricht jedoch nicht dem Stand der Technik. Die "
             "Aussagekraft einer solchen Untersuchung ist zweifelhaft. " +
             "Im Vergleich zu Brunnen der Umgebung oder solchen mit gleicher Lithologie wird die Situation hier "
             "deutlich kritischer angesehen und/oder gemessene Vergrößerungen des Querschnitts übersteigen in "
             "den letzten 5 Jahren den 50%-Wert.\r\n"},
        {"ohne Geophysik: keine Bewertung des Standards",
         {{19, 0}, {20, 8}, {21, 8}, {35, 0}, {34, 1}, {6, 0}, {36, 3}, {37, 1}, {33, 2}},
         Anfang + Unuebersehbar + ". Sie entwickeln sich außerdem nur noch langsam weiter. " + TVWiederholt + "\r\n"},
        {"nur Geophysik wiederholt, beide nicht Standard",
         {{34, 0}, {35, 1}, {36, 2}, {37, 0}, {33, 1}, {6, 0}, {20, 0}},
         Anfang + "beträchtlich" + Zumindest + " und entwickeln sich wahrscheinlich auch kaum weiter. " +
             "Die geophysikalische Untersuchungskampagne ist eine Wiederholungsuntersuchung, die TV-Befahrung "
             "nicht. " +
             "Beide Untersuchungen besitzen nicht den gewünschten Standard, ihre Aussagekraft ist deshalb "
             "zweifelhaft. \r\n"},
        {"deutliche Alterung, rasch, kurze Frist",
         {{37, 1}, {33, 2}, {36, 1}, {34, 1}, {35, 1}},
         Anfang + Unuebersehbar + ". Sie entwickeln sich aber sehr rasch weiter. " + BeideWiederholt + "\r\n"},
        {"geringe Alterung, keine Veränderung, lange Frist",
         {{37, 0}, {33, 3}, {36, 3}, {34, 1}, {35, 1}},
         Anfang + Genau + " und entwickeln sich sehr wahrscheinlich nicht weiter. " + BeideWiederholt + "\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(BeschreibeZeitveraenderlichkeit(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

}  // namespace
}  // namespace quellwart
