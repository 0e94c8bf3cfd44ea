// SPDX-License-Identifier: GPL-3.0-or-later
// Sections on the casing and on the findings in the borehole.

#include <gtest/gtest.h>

#include "description/Beschreibung.h"
#include "description_testhilfe.h"

namespace quellwart {
namespace {

using testhilfe::Brunnen;
using testhilfe::Fall;

// Sentences come in a fixed order: pitting from answer 32, seating from 24, flow behind the casing
// from 23, cavern from 22. A changed finding switches from the short text for a good state to the
// full list, which then spells out the unremarkable points as well: with 32 at 1 alone, the other
// three sentences still appear, each in its harmless wording.
TEST(BeschreibungSperrrohr, TextJeKaverneHinterstroemungAufsitzenUndLochfrass) {
    const std::string Anfang = "    Am Sperrrohr ist ";
    // Starts with the full stop that the cavern sentence leaves open. It needs both a cavern and
    // answer 4 at 1: the rows with 22 at 2 or 3 get it, the row with 22 at 5 and 4 at 0 does not,
    // and neither does the row with 4 at 1 but no cavern.
    const std::string Bohrbedingt = ". Diese könnte allerdings bereits beim Bohren entstanden sein. \r\n";
    // With 5 at 0 one sentence replaces the whole section, and it speaks for the borehole as well;
    // the borehole section is empty for the same answer. Seating has four wordings: full when 24
    // is untouched, partial at 2, none at 3, not assessable at 4. The full list closes with a
    // blank before CR LF, the two short texts do not.
    const Fall faelle[] = {
        {"ohne TV-Aufzeichnungen",
         {{5, 0}, {22, 8}, {23, 8}, {24, 8}, {32, 8}},
         "    Auf Grund fehlender optischer Untersuchungen können keine Aussagen über den Zustand des "
         "Sperrrohrs und der Brunnenbohrung gemacht werden.\r\n"},
        {"guter Zustand",
         {},
         "    Das Sperrrohr befindet sich in gutem Zustand, es sitzt ohne Hinweise auf Hinterströmung noch "
         "vollständig auf dem Fels. Eine Sperrrohrfußkaverne ist nicht vorhanden.\r\n"},
        {"nur Lochfraß",
         {{32, 1}},
         Anfang + "offener Lochfraß feststellbar. Es sitzt vollständig über den ganzen Umfang auf dem Fels. Es "
                  "gibt keine Hinweise, die auf eine Sperrrohrhinterströmung deuten. Eine Sperrrohrfußkaverne "
                  "ist nicht vorhanden. \r\n"},
        {"Aufsitzen nicht beurteilbar, geringe Hinterströmung, kleine Kaverne mit Bohrbefund",
         {{24, 4}, {22, 3}, {4, 1}, {23, 2}},
         Anfang +
             "kein offener Lochfraß feststellbar. Das Aufsitzen auf dem Fels kann wegen Aufwachsungen o. ä. "
             "nicht beurteilt werden. Es gibt Hinweise, die auf eine Sperrrohrhinterströmung deuten. Jedoch "
             "ist die Hinterströmung nur gering und schwierig festzustellen. Eine Sperrrohrfußkaverne ist "
             "eindeutig vorhanden, jedoch klein" +
             Bohrbedingt},
        {"schwerster Schaden ohne Bohrbefund",
         {{22, 5}, {23, 3}, {24, 3}, {4, 0}, {32, 1}},
         Anfang + "offener Lochfraß feststellbar. Es sitzt gar nicht mehr auf dem Fels. Es gibt Hinweise, die "
                  "auf eine Sperrrohrhinterströmung deuten. Die Hinterströmung ist stark und gut erkennbar. Eine "
                  "Sperrrohrfußkaverne ist sehr groß ausgebildet, vermutlich > 1m3. \r\n"},
        {"teilweise aufsitzend, ansatzweise Kaverne mit Bohrbefund",
         {{22, 2}, {24, 2}, {4, 1}},
         Anfang +
             "kein offener Lochfraß feststellbar. Es sitzt nur noch teilweise auf dem Fels. Es gibt keine "
             "Hinweise, die auf eine Sperrrohrhinterströmung deuten. Eine Sperrrohrfußkaverne ist "
             "ansatzweise vorhanden" +
             Bohrbedingt},
        {"Bohrbefund ohne Kaverne",
         {{23, 3}, {4, 1}},
         Anfang + "kein offener Lochfraß feststellbar. Es sitzt vollständig über den ganzen Umfang auf dem Fels. "
                  "Es gibt Hinweise, die auf eine Sperrrohrhinterströmung deuten. Die Hinterströmung ist stark "
                  "und gut erkennbar. Eine Sperrrohrfußkaverne ist nicht vorhanden. \r\n"},
        {"große Kaverne ohne Bohrbefund",
         {{22, 4}},
         Anfang + "kein offener Lochfraß feststellbar. Es sitzt vollständig über den ganzen Umfang auf dem Fels. "
                  "Es gibt keine Hinweise, die auf eine Sperrrohrhinterströmung deuten. Eine Sperrrohrfußkaverne "
                  "ist groß ausgebildet. \r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(BeschreibeSperrrohr(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

// The section runs through clefts (25), joints (26), caverns (27), loosened sand (28), closure by
// fallen rock (29), sediment (30) and turbidity (31). Other answers only colour these sentences:
// 12 at 1 adds the remarks on flushing, 3 and 4 bear on what is said about falling rock and damage
// dating from drilling. Blanks and full stops belong to the single pieces, so moving one in a
// constant changes several rows at once.
TEST(BeschreibungBrunnenbohrung, TextJeKluftFugeKaverneUndSediment) {
    // Heads the list as soon as clefts, joints, caverns or loosened sand are reported; 28 at 1
    // alone is enough, while 29 at 1 alone keeps Unauffaellig and only adds the closure sentence.
    const std::string Folgende = "    In der Brunnenbohrung wurden folgende Auffälligkeiten festgestellt: \r\n";
    const std::string KeineKluft = "    Es gibt keine Klüfte und Spalten. ";
    const std::string Fugen = "Schichtfugen, Bankungsfugen";
    const std::string Kavernen = "Kavernen und große Auskolkungen";
    const std::string KeineFugen = " sind nicht vorhanden oder sehr schwach ausgebildet. ";
    const std::string KeineKavernen = " sind nicht vorhanden.";
    // Two sentences for the quiet case of answers 30 and 31, ending the section with a blank and
    // CR LF. The rows that change 30 and 31 write both sentences out instead.
    const std::string Ruhig =
        "Es hat sich keine oder eine höchstens unbedeutende Auflandung im Brunnentiefsten gebildet. Trübe und "
        "Schwebstoffführung treten nicht auf. \r\n";
    // Ends without a full stop, as the next words depend on answer 4: at 1 falling rock is merely
    // possible, at 0 it is to be feared.
    const std::string Kluft4 =
        "    Die Kluft tritt in der oberen Brunnenhälfte klaffend, durchschlagend und/ oder mit Ausbrüchen auf";
    // Lacks its verb because that has to agree with the clefts: the rows put "wurden" before it
    // for several clefts (25 at 2) and "wurde" for a single one (25 at 3).
    const std::string Freigespuelt = " vermutlich freigespült, was die erhöhte Ergiebigkeit schließen läßt.";
    // Used where the text before it has already spoken of falling or collapsing rock. Rows without
    // such a warning expect the plain sentence beginning "Nachfall hat".
    const std::string Verschluss = "Nachfall zu einem Teil- oder Vollverschluß im Bohrloch geführt. ";
    const std::string Fuge6 =
        " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen Felsüberständen und "
        "teilweise offener Horizontalfuge/-spalte oder erkennbarer Grundwasserzufluß. Jedoch Ausbildung der "
        "subjektiv problematisch eingeschätzten Schichtfugen in der oberen Brunnenhälfte.";
    // The danger sentence has up to three parts: Gefahr, then Freispuelen only with 12 at 1, then
    // Sanierung, which supplies the full stop. It follows joints with 26 at 6 and caverns with 27
    // at 5, so the row with both carries it twice.
    const std::string Gefahr = " Es besteht vermutlich Nachbruch- oder sogar Einsturzgefahr";
    const std::string Sanierung = ". An eine Sanierung ist zu denken!";
    const std::string Freispuelen = ", was durch das Freispülen noch verstärkt wurde";
    // Begins after its adverb, which varies: the row with 26 at 2 and 3 at 1 puts "Sehr
    // wahrscheinlich" before it, the one with 26 at 4 and 3 at 2 puts "Vermutlich". Both need
    // answer 4 at 1.
    const std::string BeimBohren = " ist diese Situation bereits beim oder kurz nach dem Bohren entstanden.";
    // Takes the place of the single blank that otherwise fills this slot. It ends with a blank of
    // its own, and an empty closure slot adds one more, so two blanks then precede the sediment
    // sentence.
    const std::string Absandung =
        " Absandungen und /oder Aufblätterungen an lithologischen Grenzen haben zur massiven "
        "Bohrlocherweiterung geführt. ";
    const std::string Unauffaellig =
        "    In der Brunnenbohrung wurden keine Auffälligkeiten festgestellt: \r\nEs gibt weder Klüfte und Spalten "
        "noch Schicht- und Bankungsfugen, noch Kavernen und große Auskolkungen, noch nennenswerte Absandungen und "
        "Schichtenblätterungen.";

    // A lone blank marks an empty slot: two of them before Ruhig mean neither loosened sand nor
    // closure. Codes for joints and caverns are shifted by one: washouts without overhang are 26
    // at 3 but 27 at 2, those with overhang 26 at 4 but 27 at 3. In the last row the value 9 drops
    // the cleft sentence, leaves joints and caverns as bare subjects and takes the kind of
    // sediment and turbidity out of their sentences, yet Folgende still heads the text.
    const Fall faelle[] = {
        {"ohne TV-Aufzeichnungen: leer", {{5, 0}, {25, 8}, {26, 8}, {27, 8}, {28, 8}, {29, 8}, {30, 8}, {31, 8}}, ""},
        {"unauffällig", {}, Unauffaellig + " " + Ruhig},
        {"unauffällig mit Verschluss",
         {{29, 1}},
         Unauffaellig + " Nachfall hat zu einem Teil- oder Vollverschluß im Bohrloch geführt. " + Ruhig},
        {"nur Absandung: nicht mehr unauffällig",
         {{28, 1}},
         Folgende + KeineKluft + Fugen + KeineFugen + Kavernen + KeineKavernen + Absandung + " " + Ruhig},
        {"mehrere Klüfte freigespült: Mehrzahl",
         {{25, 2}, {12, 1}},
         Folgende + "    Mehrere Klüfte stehen eng nebeneinander oder kreuzen sich und wurden" + Freigespuelt + " " +
             Fugen + KeineFugen + Kavernen + KeineKavernen + " " + " " + Ruhig},
        {"flache Kluft freigespült, Bohrbefund, Sandstein",
         {{25, 3}, {12, 1}, {4, 1}, {3, 2}},
         Folgende + "    Die Kluft steht nicht steil (< 80 Grad Einfallswinkel) und wurde" + Freigespuelt +
             " Nachfall ist möglich, jedoch eher unwahrscheinlich. " + Fugen + KeineFugen + Kavernen + KeineKavernen +
             " " + " " + Ruhig},
        {"flache Kluft, Bohrbefund, Kluftgestein",
         {{25, 3}, {4, 1}, {3, 1}},
         Folgende +
             "    Die Kluft steht nicht steil (< 80 Grad Einfallswinkel). Nachfall ist möglich, jedoch "
             "unwahrscheinlich. " +
             Fugen + KeineFugen + Kavernen + KeineKavernen + " " + " " + Ruhig},
        {"klaffende Kluft mit Bohrbefund und Verschluss",
         {{25, 4}, {4, 1}, {29, 1}},
         Folgende + Kluft4 + ". Nachfall ist möglich. " + Fugen + KeineFugen + Kavernen + KeineKavernen + " " +
             " Wie schon schon befürchtet hat " + Verschluss + Ruhig},
        {"klaffende Kluft ohne Bohrbefund",
         {{25, 4}, {4, 0}},
         Folgende + Kluft4 + ". Allerdings muß Nachfall befürchtet werden. " + Fugen + KeineFugen + Kavernen +
             KeineKavernen + " " + " " + Ruhig},
        {"problematische Schichtfugen",
         {{26, 6}},
         Folgende + KeineKluft + Fugen + Fuge6 + Gefahr + Sanierung + " " + Kavernen + KeineKavernen + " " + " " +
             Ruhig},
        {"problematische Fugen und Kaverne, freigespült, Verschluss",
         {{26, 6}, {27, 5}, {29, 1}, {12, 1}},
         Folgende + KeineKluft + Fugen + Fuge6 + Gefahr + Freispuelen + Sanierung + " " + Kavernen +
             " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen "
             "Felsüberständen sowie offensichtlich bestehender Zusammenhang zur Lithologie oder zum "
             "Grundwasserzufluß. Jedoch Ausbildung der subjektiv problematisch eingeschätzten Kaverne in der "
             "oberen Brunnenhälfte." +
             Gefahr + Freispuelen + Sanierung + " " + " Wie schon befürchtet hat " + Verschluss + Ruhig},
        {"gleichmäßige Fugen mit Bohrbefund im Kluftgestein",
         {{26, 2}, {4, 1}, {3, 1}},
         Folgende + KeineKluft + Fugen +
             " sind in größerer Zahl über das Schichtenprofil in annähernd gleichmäßiger, nicht allzu starker "
             "Ausprägung festzustellen. Sehr wahrscheinlich" +
             BeimBohren + " " + Kavernen + KeineKavernen + " " + " " + Ruhig},
        {"Ausspülungen ohne Bohrbefund, Absandung",
         {{26, 3}, {27, 3}, {28, 1}},
         Folgende + KeineKluft + Fugen +
             " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen, jedoch ohne nennenswerte "
             "Felsüberstände. " +
             Kavernen +
             " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen "
             "Felsüberständen." +
             Absandung + " " + Ruhig},
        {"Felsüberstände mit Bohrbefund, grobe Auflandung, starke Trübe",
         {{26, 4}, {27, 4}, {4, 1}, {3, 2}, {29, 1}, {30, 2}, {31, 2}},
         Folgende + KeineKluft + Fugen +
             " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen "
             "Felsüberständen. Vermutlich" +
             BeimBohren + " " + Kavernen +
             " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen "
             "Felsüberständen sowie offensichtlich bestehender Zusammenhang zur Lithologie oder zum "
             "Grundwasserzufluß. Vermutlich" +
             BeimBohren + " " + " Nachfall hat zu einem Teil- oder Vollverschluß im Bohrloch geführt. " +
             "Es hat sich eine bedeutende Auflandung im Brunnentiefsten von sandigen, grobkörnigen oder "
             "stückigen Sedimenten oder Nachfall gebildet. Trübe und Schwebstoffführung treten über die ganze "
             "Wassersäule stark und gleichmäßig auf. \r\n"},
        {"offene Fuge ohne Bohrbefund, feine Auflandung, horizontgebundene Trübe",
         {{26, 5}, {27, 2}, {30, 3}, {31, 3}},
         Folgende + KeineKluft + Fugen +
             " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen "
             "Felsüberständen und teilweise offener Horizontalfuge/-spalte oder erkennbarer "
             "Grundwasserzufluß. " +
             Kavernen +
             " gibt es eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen, jedoch ohne nennenswerte "
             "Felsüberstände." +
             " " + " " +
             "Es hat sich eine bedeutende Auflandung im Brunnentiefsten von schluffig-tonigen "
             "Feinstkornablagerungen gebildet. Trübe und Schwebstoffführung treten nur horizontgebunden und "
             "bestimmten Ursachen zuordenbar auf. \r\n"},
        {"offene Antworten lassen ihre Aussagen leer",
         {{25, 9}, {26, 9}, {27, 9}, {30, 9}, {31, 9}},
         Folgende + Fugen + Kavernen + " " + " " +
             "Es hat sich eine bedeutende Auflandung im Brunnentiefsten Trübe und Schwebstoffführung treten "
             "auf. \r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // For a well without TV recordings the result must be an empty string, without even a line
        // end.
        EXPECT_EQ(BeschreibeBrunnenbohrung(Brunnen(fall.aenderungen)), fall.erwartet);
    }
}

}  // namespace
}  // namespace quellwart
