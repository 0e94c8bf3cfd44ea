// SPDX-License-Identifier: GPL-3.0-or-later
// Slots 16, 17, 6 and 18: time behaviour of the ageing and the stability verdict.

#include <gtest/gtest.h>

#include "measures_testhilfe.h"

namespace quellwart {
namespace {

using namespace massnahmentest;

// Checks how the ageing of a well over time turns into text: slot 16 carries the statement on
// time, slot 17 a monitoring sentence, slot 6 the bare degree word and slot 18 the verdict that
// the well is no longer stable. Zeit sets the answers behind a time code, the tables pair the
// codes with text built from these constants, and PruefeSlots compares the four slots. Some codes
// have one finished text, others are put together from a degree, a development and extra
// sentences. The last test adds damage answers to reach the verdict.
const std::string Gradsatz1 = " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich.";
// Expected in slot 17 for code 113, not at the end of slot 16. The number in the name is the
// ageing digit, answer 33.
const std::string Ueberwachung1 =
    " Allerdings sollte auch zukünftig eine Überwachung in kürzeren zeitlichen Abständen stattfinden.";
const std::string Gradsatz2 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark.";
const std::string Ueberwachung2 =
    " Allerdings sollte auch zukünftig eine Überwachung in normalen zeitlichen Abständen aufrecht erhalten werden.";
const std::string Gradsatz3 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar.";
const std::string Ueberwachung3 = " Eine Überwachung ist vermutlich nicht erforderlich.";
// The digits in the Zeit names are the time code: 111 stands for change seen, degree 1 and less
// than five years between the inspections.
const std::string Zeit111 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich und haben sich zeitlich rasch entwickelt. Deshalb ist die Zeitbeständigkeit des Brunnens gefährdet und die notwendigen Sanierungsmaßnahmen sollten rasch in Angriff genommen werden.";
// Code 011 without its leading zero: degree and interval as in Zeit111, but no change seen (37 =
// 0).
const std::string Zeit11 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich. Zumindest haben sie sich aber im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt. Der Brunnen sollte zukünftig in regelmäßigen Abständen überwacht werden. Eine Sanierung in überschaubarem Zeitraum ist nicht auszuschließen, aber noch nicht notwendig, sofern obige Ausführungen keine dringenden Handlungen erfordern.";
const std::string Zeit21 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark und haben sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt. Der Brunnen sollte zukünftig in regelmäßigen Abständen überwacht werden. Eine spätere Sanierung ist nicht auszuschließen, sofern obige Ausführungen keine dringenden Handlungen erfordern.";
const std::string Zeit112 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich, entwickeln sich aber nur mäßig schnell weiter. Zumindest sollte der Brunnen zukünftig mit erhöhtem Augenmerk überwacht werden, eine Sanierung in überschaubarem Zeitraum ist nicht auszuschließen, sofern obige Ausführungen keine dringenden Handlungen erfordern.";
// Follows a whole Gradsatz when no change was seen over 5 to 10 years, as in codes 12 and 32.
const std::string KaumWeiter =
    " Zumindest haben sie sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt und entwickeln sich wahrscheinlich auch kaum bzw. nicht weiter.";
// Answer 4 = 1 brings in the sentence that findings during drilling confirm the assumption; the
// rest equals ScheinMittel.
const std::string ScheinMittelBohrbefund =
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen könnte es sich eventuell um eine Scheinalterung handeln, d.h. dass die Auffälligkeit bereits beim Bohren entstanden sein könnte und so keine echte Alterungserscheinung ist. Dies wird auch durch die festgestellten Auffälligkeiten beim Bohren bestätigt. Deshalb scheint ein Weiterbetrieb des Brunnens zur Zeit ohne besondere Maßnahmen möglich.";
const std::string ScheinMittel =
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen könnte es sich eventuell um eine Scheinalterung handeln, d.h. dass die Auffälligkeit bereits beim Bohren entstanden sein könnte und so keine echte Alterungserscheinung ist. Deshalb scheint ein Weiterbetrieb des Brunnens zur Zeit ohne besondere Maßnahmen möglich.";
// Stops before the degree and ends in a blank: a Gradwort follows, and the text after it must
// bring the full stop.
const std::string GradwortAnfang = " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind ";
// Starts with the full stop of the sentence opened by GradwortAnfang. It belongs to 113, 123 and
// 133, where more than ten years lie between the inspections.
const std::string LangsamWeiter =
    ". Sie entwickeln sich außerdem nur noch langsam weiter oder sind mittlerweile zum Stillstand gekommen. Unmittelbarer Handlungszwang im Hinblick auf eine Sanierung ergibt sich demzufolge nicht, sofern obige Ausführungen keine dringenden Handlungen erfordern.";
const std::string NichtWeiter = " Sie entwickeln sich sehr wahrscheinlich nicht weiter.";
// For more than ten years without change, and firmer than ScheinMittel: "sehr wahrscheinlich" in
// place of "eventuell". The two blanks before "d.h." are part of the comparison.
const std::string ScheinLangBohrbefund =
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen handelt es sich sehr wahrscheinlich um eine Scheinalterung,  d.h. die Auffälligkeit ist bereits beim Bohren entstanden und damit keine echte Alterungserscheinung. Dies wird auch durch die festgestellten Auffälligkeiten beim Bohren bestätigt. Deshalb scheint ein Weiterbetrieb des Brunnens über einen längeren Zeitraum ohne besondere Maßnahmen möglich.";
const std::string ScheinLang =
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen handelt es sich sehr wahrscheinlich um eine Scheinalterung,  d.h. die Auffälligkeit ist bereits beim Bohren entstanden und damit keine echte Alterungserscheinung. Deshalb scheint ein Weiterbetrieb des Brunnens über einen längeren Zeitraum ohne besondere Maßnahmen möglich.";
const std::string Zeit121 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark. Da sie sich aber rasch weiterentwickeln, ist zumindest eine intensive weitere Kontrolle des Brunnens erforderlich. Deutliche Hinweise auf eine spätere Sanierungserfordernis sind vorhanden, sofern obige Ausführungen keine dringenden Handlungen erfordern.";
const std::string Zeit122 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark und entwickeln sich auch nur mäßig schnell weiter. Zwar ist eine spätere Sanierung nicht auszuschließen, derzeit ist allerdings eine verstärkte Überwachung ausreichend, sofern obige Ausführungen keine dringenden Handlungen erfordern.";
const std::string Zeit131 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar, entwickeln sich aber vermutlich rasch weiter. Der Weiterbetrieb des Brunnens scheint im Moment nicht gefährdet, eine regelmäßige Überwachunng wäre jedoch sinnvoll.";
const std::string Zeit31 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar und entwickeln sich wahrscheinlich auch nur sehr langsam weiter. Daher ist zur Zeit der Weiterbetrieb des Brunnens ohne besondere Maßnahmen möglich.";
const std::string Zeit132 =
    " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar und entwickeln sich wahrscheinlich nur mäßig schnell weiter. Der Weiterbetrieb des Brunnens scheint zu Zeit nicht gefährdet, eine Überwachunng in größeren Abständen wäre jedoch sinnvoll.";
// Also begins with the full stop, as it completes the degree sentence of codes 10, 20 and 30,
// where a single inspection (36 = 0) leaves nothing to compare.
const std::string EineUntersuchung =
    ". Da nur eine Untersuchung stattgefunden hat und deshalb Vergleichsmöglichkeiten fehlen, kann bezüglich der Zeitveränderlichkeit keine Bewertung erfolgen. Nach einem gewissen Zeitraum sollte eine Wiederholungs-TV-Befahrung gemacht werden, um Aussagen über die Zeitbeständigkeit des Brunnens treffen zu können.";
// Answer 38 = 1 puts this at the end of slot 16, and 39 = 1 puts Kritischer behind it.
const std::string AuchHydraulisch =
    " Die Veränderungen während der letzten beiden Untersuchungen sind nicht nur an den Resultaten der optischen Befahrung erkennbar.";
const std::string Kritischer =
    " Durch die kritischere Einschätzung der Situation im Vergleich mit anderen Brunnen werden die Befunde noch verstärkt.";
const std::string NichtStandsicher =
    "     Die Zeitbeständigkeit des Brunnens ist in seinem jetzigen Zustand aus mehreren Gründen nicht mehr gegeben. Bevor Sanierungsmaßnahmen in Angriff genommen werden, sollte überprüft werden, ob diese aus technischen, hydrogeologischen und/oder ökonomischen Gesichtspunkten tragbar sind oder eine Aufgabe bzw. Verlagerung des Brunnens als sinnvoller erachtet wird.";
// Slot 6 holds only this word, and slot 16 repeats it inside its sentence. Where slot 16 uses a
// finished text or a Gradsatz, slot 6 must be empty.
const std::string Gradwort1 = "beträchtlich";
const std::string Gradwort2 = "bereits unübersehbar, jedoch noch nicht außergewöhnlich stark";
const std::string Gradwort3 = "nur bei genauer Betrachtung erkennbar";

// Answers 37 (changes seen), 33 (ageing) and 36 (interval), the digits of the time code.
Aenderungen Zeit(Code a37, Code a33, Code a36, const Aenderungen& weitere = {}) {
    // Zeit(0, 3, 1) sets 37 = 0, 33 = 3 and 36 = 1, which is code 31. Giving all three matters
    // because the base well has its own 37 = 1 and 36 = 0.
    return Und({{37, a37}, {33, a33}, {36, a36}}, weitere);
}

// Checking all four in every row also catches a degree word, monitoring sentence or verdict that
// turns up under the wrong code.
const std::vector<int> ZeitSlots = {6, 16, 17, 18};

TEST(MassnahmenZeitverhalten, FesteTexteJeZeitcode) {
    // Slot 16 starts with the separator in each row. Code 110 means a change seen with only one
    // inspection; it has no text, and joining later drops the separator that stands alone.
    const Fall faelle[] = {
        {"111", Zeit(1, 1, 1), {{16, Trenner + Zeit111}}},
        {"11", Zeit(0, 1, 1), {{16, Trenner + Zeit11}}},
        {"21", Zeit(0, 2, 1), {{16, Trenner + Zeit21}}},
        {"112", Zeit(1, 1, 2), {{16, Trenner + Zeit112}}},
        {"121", Zeit(1, 2, 1), {{16, Trenner + Zeit121}}},
        {"122", Zeit(1, 2, 2), {{16, Trenner + Zeit122}}},
        {"131", Zeit(1, 3, 1), {{16, Trenner + Zeit131}}},
        {"31", Zeit(0, 3, 1), {{16, Trenner + Zeit31}}},
        {"132", Zeit(1, 3, 2), {{16, Trenner + Zeit132}}},
        {"110 hat keinen Eintrag: der Trenner allein", Zeit(1, 1, 0), {{16, Trenner}}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, ZeitSlots);
}

TEST(MassnahmenZeitverhalten, ZusammengesetzteTexteMitGradsatzUndGradwort) {
    // Code 133 traced: 33 = 3 picks Gradwort3 for slot 6 and for the gap after GradwortAnfang,
    // LangsamWeiter ends the sentence, 38 and 39 append theirs, and Ueberwachung3 goes to slot 17.
    // With no change seen the last digit decides: 2 gives KaumWeiter, 3 NichtWeiter, 0
    // EineUntersuchung.
    const Fall faelle[] = {
        {"12 ohne Bohrbefund", Zeit(0, 1, 2), {{16, Trenner + Gradsatz1 + KaumWeiter + ScheinMittel}}},
        {"32 mit Bohrbefund",
         Zeit(0, 3, 2, {{4, 1}}),
         {{16, Trenner + Gradsatz3 + KaumWeiter + ScheinMittelBohrbefund}}},
        {"13 mit Bohrbefund",
         Zeit(0, 1, 3, {{4, 1}}),
         {{16, Trenner + Gradsatz1 + NichtWeiter + ScheinLangBohrbefund}}},
        {"23 ohne Bohrbefund", Zeit(0, 2, 3), {{16, Trenner + Gradsatz2 + NichtWeiter + ScheinLang}}},
        {"113: Gradwort und Überwachungssatz",
         Zeit(1, 1, 3),
         {{6, Gradwort1}, {16, Trenner + GradwortAnfang + Gradwort1 + LangsamWeiter}, {17, Ueberwachung1}}},
        {"123",
         Zeit(1, 2, 3),
         {{6, Gradwort2}, {16, Trenner + GradwortAnfang + Gradwort2 + LangsamWeiter}, {17, Ueberwachung2}}},
        {"133 mit Zusatzsätzen vor dem Überwachungssatz",
         Zeit(1, 3, 3, {{38, 1}, {39, 1}}),
         {{6, Gradwort3},
          {16, Trenner + GradwortAnfang + Gradwort3 + LangsamWeiter + AuchHydraulisch + Kritischer},
          {17, Ueberwachung3}}},
        {"20: nur eine Untersuchung",
         Zeit(0, 2, 0),
         {{6, Gradwort2}, {16, Trenner + GradwortAnfang + Gradwort2 + EineUntersuchung}}},
        {"10", Zeit(0, 1, 0), {{6, Gradwort1}, {16, Trenner + GradwortAnfang + Gradwort1 + EineUntersuchung}}},
        {"30", Zeit(0, 3, 0), {{6, Gradwort3}, {16, Trenner + GradwortAnfang + Gradwort3 + EineUntersuchung}}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, ZeitSlots);
}

TEST(MassnahmenZeitverhalten, ZusatzsaetzeUndOhneTV) {
    // The extra sentences do not depend on a time text: in the last row 39 = 1 puts Kritischer
    // straight behind the separator.
    const Fall faelle[] = {
        {"31 mit hydraulischen Kennwerten und kritischerer Lage",
         Zeit(0, 3, 1, {{38, 1}, {39, 1}}),
         {{16, Trenner + Zeit31 + AuchHydraulisch + Kritischer}}},
        {"ohne TV-Aufzeichnungen: Code 80 ohne Eintrag", KeineTVAufzeichnungen, {{16, Trenner}}},
        {"ohne TV-Aufzeichnungen, kritischer als die Umgebung",
         Und(KeineTVAufzeichnungen, {{39, 1}}),
         {{16, Trenner + Kritischer}}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, ZeitSlots);
}

// Five damage indicators: casing (22 = 4), water (16), joint (25 = 4), sediment (28),
// turbidity (31 = 2).
const Aenderungen FuenfSchaeden = {{22, 4}, {16, 1}, {25, 4}, {28, 1}, {31, 2}};
// The five without turbidity, which is one too few for the verdict.
const Aenderungen VierSchaeden = {{22, 4}, {16, 1}, {25, 4}, {28, 1}};
// Holds the same five, with 22 raised to 5, and adds 17, 29 and 7. If the verdict is missing in
// its rows, the number of damages cannot be the reason.
const Aenderungen AchtSchaeden = {{22, 5}, {16, 1}, {17, 1}, {25, 4}, {29, 1}, {28, 1}, {31, 2}, {7, 1}};

// The verdict needs three things together: change seen (37 = 1), at most ten years between the
// inspections (36 = 1 or 2) and at least five damages. If one is lacking, slot 18 stays empty.
TEST(MassnahmenZeitverhalten, StandsicherheitsurteilNurBeiRascherAlterungUndVielenSchaeden) {
    const std::string Urteil = "\r\n" + NichtStandsicher;
    // The degree plays no part in the verdict: the first row has 33 = 1, the second 33 = 3. The
    // verdict is added to the time text in slot 16 and does not replace it. The damage answers
    // fill other slots too, such as 14 through 22 = 4, which ZeitSlots leaves out.
    const Fall faelle[] = {
        {"Veränderung, 5 bis 10 Jahre, fünf Schäden",
         Zeit(1, 1, 2, FuenfSchaeden),
         {{16, Trenner + Zeit112}, {18, Urteil}}},
        {"Veränderung, unter 5 Jahre, fünf Schäden",
         Zeit(1, 3, 1, FuenfSchaeden),
         {{16, Trenner + Zeit131}, {18, Urteil}}},
        {"genau vier Schäden: kein Urteil", Zeit(1, 1, 2, VierSchaeden), {{16, Trenner + Zeit112}}},
        {"über 10 Jahre: kein Urteil",
         Zeit(1, 1, 3, AchtSchaeden),
         {{6, Gradwort1}, {16, Trenner + GradwortAnfang + Gradwort1 + LangsamWeiter}, {17, Ueberwachung1}}},
        {"keine Veränderung: kein Urteil", Zeit(0, 1, 1, AchtSchaeden), {{16, Trenner + Zeit11}}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, ZeitSlots);
}

}  // namespace
}  // namespace quellwart
