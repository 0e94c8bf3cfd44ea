// SPDX-License-Identifier: GPL-3.0-or-later
// Slot 14, joints and bedding joints with the closing separator, and slot 15, caverns.
// The casing stays without findings unless a row says otherwise.

#include <gtest/gtest.h>

#include "measures_testhilfe.h"

namespace quellwart {
namespace {

using namespace massnahmentest;

// Checks the monitoring and repair advice for joints and bedding joints in slot 14 and for caverns
// in slot 15. Rows start from shared answer sets, add single answers through Und or Mit, and name
// the expected sentences, which are joined from the constants below. Four tables cover slot 14:
// joints for A, joints for B, bedding joints, and how these sentences share paragraphs with the
// casing text. The last table covers slot 15, which carries no separator. In both slots a borehole
// finding, {4, 1}, often softens the advice.
const std::string FugeRegelmaessig =
    " Die bestehende Schicht- oder Bankungsfuge sollte in regelmäßigen Abständen auf Weiterentwicklung untersucht werden.";
// Middle step of three: regular, somewhat more often, often. A borehole finding moves the advice
// one step down, so {26, 5} gives FugeHaeufig without {4, 1} and this sentence with it, while {26,
// 4} gives this sentence without {4, 1} and FugeRegelmaessig with it.
const std::string FugeEtwasHaeufiger =
    " Die bestehende Schicht- oder Bankungsfuge sollte etwas häufiger als üblich auf Weiterentwicklung untersucht werden.";
const std::string FugeHaeufig =
    " Die bestehende Schicht- oder Bankungsfuge sollte häufig auf Weiterentwicklung untersucht werden.";
// The number at the end of the name is the question whose water finding the sentence cites: 16 for
// anthropogenic substances, 14 for bacteriological findings, 15 for agricultural substances. There
// is no counterpart without a finding, because several joints under A then produce no text at all.
const std::string MehrereA16 =
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte, die vermutlich freigespült wurden, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Klüfte auch die festgestellten anthropogenen Substanzen ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Klüfte - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
const std::string MehrereA14 =
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte, die vermutlich freigespült wurden, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Klüfte auch die erstmals festgestellten bakteriologischen Befunde ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Klüfte - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
const std::string MehrereA15 =
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte, die vermutlich freigespült wurden, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Klüfte auch die erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Klüfte - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
// Same structure as the MehrereA sentences but in the singular throughout, "diese Kluft" and "Lage
// der Kluft", so the two groups cannot share one template by swapping only the opening.
const std::string FlachA16 =
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Kluft auch die festgestellten anthropogenen Substanzen ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
const std::string FlachA14 =
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Kluft auch die erstmals festgestellten bakteriologischen Befunde ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
const std::string FlachA15 =
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Kluft auch die erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
// Used when no water finding applies. Unlike MehrereA, a joint that is not steep still gets a
// sentence here, since the risk of material falling in is reason enough to watch it.
const std::string FlachA =
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da Nachfallgefahr bestehen könnte, sollte die Kluft regelmäßig beobachtet werden.";
// Reads "oder auch aus dem Einbau", whereas the variants for 14 and 15 read "oder vielleicht auch
// aus dem Einbau". The three texts therefore differ in more than the finding they name.
const std::string KlaffendA16 =
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da neben der bestehenden Nachfallgefahr auch anthropogene Substanzen im Wasser auftreten, könnte eine Sanierung angebracht sein. Diese könnte - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
const std::string KlaffendA14 =
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da neben der bestehenden Nachfallgefahr auch erstmals bakteriologische Befunde auftreten, könnte eine Sanierung angebracht sein. Diese könnte - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
// Says "Flächennutzung" where MehrereA15 and FlachA15 say "Nutzung", so the phrase for the
// agricultural finding is not uniform across the joint types.
const std::string KlaffendA15 =
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da neben der bestehenden Nachfallgefahr auch erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung auftreten, könnte eine Sanierung angebracht sein. Diese könnte - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.";
// Without a water finding the gaping joint still leads to a repair suggestion, not just to
// observation as in FlachA.
const std::string KlaffendA =
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da Nachfallgefahr besteht, sollte eventuell eine Sanierung in Form eines Neuausbaus angedacht werden.";
// Expected even when the row adds W16: under B the water findings do not change the sentence for
// several joints.
const std::string MehrereB =
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte. Diese sollten regelmäßig auf Weiterentwicklung beobachtet werden.";
const std::string FlachB =
    " In der Brunnenbohrung befinden sich eine nicht steile Kluft. Diese sollten etwas häufiger als üblich auf Weiterentwicklung beobachtet werden, da die Möglichkeit von Nachfall besteht.";
// Opening part only. It asks for a new check for hydrochemical influences, and one of the two
// following sentences, chosen by the borehole finding, then says what to do if there are none.
const std::string KlaffendKritisch =
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, außerdem wird die Situation als kritisch eingeschätzt. Zunächst sollte erneut überprüft werden, ob hydrochemische Einflüsse erkennbar sind.";
// Depends on KlaffendKritisch standing before it, because its condition "Sind keine
// hydrochemischen Einflüsse vorhanden" answers the check requested there.
const std::string KlaffendKritischBohrbefund =
    " Sind keine hydrochemischen Einflüsse vorhanden (sonst bitte erneut das Programm zu Rate ziehen), braucht die Kluft nur regelmäßig beobachtet werden, da sie sich vermutlich nicht oder kaum weiterentwickelt.";
const std::string KlaffendKritischOhneBohrbefund =
    " Sind keine hydrochemischen Einflüsse vorhanden (sonst bitte erneut das Programm zu Rate ziehen), sollte die Kluft häufig auf Weiterentwicklung überprüft werden.";
// Uncritical counterpart. It names the joint itself, so it stands alone without KlaffendKritisch
// in front.
const std::string KlaffendBohrbefund =
    " Die vorhandene klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft in der oberen Brunnenhälfte braucht nur regelmäßig beobachtet werden, da sie sich vermutlich nicht oder kaum weiterentwickelt.";
const std::string KlaffendOhneBohrbefund =
    " Die vorhandene klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft in der oberen Brunnenhälfte sollte häufig auf Weiterentwicklung überprüft werden, da die Gefahr von Nachfall besteht.";
// First of four sentences for {26, 6}. The water finding picks one of them, with 16 ahead of 15
// and 15 ahead of 14; FugeOben remains when none applies.
const std::string FugeOben16 =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr, außerdem wurden anthropogene Substanzen im Wasser festgestellt. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau oder den Einbau eines Sperrrohres einschließlich tieferer Abdichtung ratsam sein.";
const std::string FugeOben15 =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr, außerdem wurden erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung im Wasser festgestellt. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau oder den Einbau eines Sperrrohres einschließlich tieferer Abdichtung ratsam sein.";
const std::string FugeOben14 =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr, außerdem wurden erstmals bakteriologische Befunde im Wasser festgestellt. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau oder den Einbau eines Sperrrohres einschließlich tieferer Abdichtung ratsam sein.";
// Without a water finding only the Neuausbau is suggested; the Sperrrohr with deeper sealing
// appears only in the variants that cite a finding.
const std::string FugeOben =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau ratsam sein.";
// Replaces the FugeOben group under A when there is no borehole finding. It takes priority over
// the water findings: the row with W16 expects this text and not FugeOben16.
const std::string FugeObenNeuausbau =
    " Die vorhandene Schicht- bzw. Bankungsfuge sollte durch eine Sanierung gesichert werden, da sie sonst die Zeitbeständigkeit des Brunnens stark beeinträchtigen könnte. Dies sollte in Form eines Neuausbaus (vollständige Verrohrung mit Ringraumhinterfüllung) geschehen.";
// Belongs to {27, 5}. The borehole finding does not soften it: the row that also sets {4, 1}
// expects the same sentence.
const std::string KaverneOben =
    " Die Kaverne bzw. große Auskolkung ist ein sehr kritischer Faktor in bezug auf die Zeitbeständigkeit des Brunnens. Um dieses Risiko zu mindern, ist ganz allgemein zu einer Sanierung zu raten. Dies könnte in Form einer vollständigen Verrohrung mit Ringraumhinterfüllung geschehen.";
// Added after KaverneOben when there is a water finding, and only once however many apply. The row
// with W16, described as having all findings, still expects a single copy.
const std::string KaverneHydrochemisch =
    " Da zusätzlich hydrochemische Einflüsse erkennbar sind, würde eventuell auch der Einbau eines Sperrrohres mit tieferer Abdichtung Erfolg bringen.";
// The digit in these names is the answer to question 27. Each answer from 2 to 4 has a pair of
// sentences, and the one with Bohrbefund asks for less frequent observation because the cavern may
// date from the drilling.
const std::string Kaverne2Bohrbefund =
    " Die Kaverne oder Auskolkung könnte bereits aus der Zeit der Brunnenbohrung stammen und sich seit dem nicht mehr weiterentwickelt haben. Daher scheint eine Beobachtung im üblichen Rahmen zu genügen.";
const std::string Kaverne2 = " Die vorhandene Kaverne oder Auskolkung sollte regelmäßig beobachtet werden.";
const std::string Kaverne3Bohrbefund =
    " Die Kaverne oder Auskolkung könnte bereits aus der Zeit der Brunnenbohrung stammen und sich seit dem nicht mehr weiterentwickelt haben. Daher scheint eine Beobachtung in regelmäßigen Abständen sinnvoll.";
const std::string Kaverne3 =
    " Die vorhandene Kaverne oder Auskolkung sollte etwas häufiger als üblich beobachtet werden.";
const std::string Kaverne4Bohrbefund =
    " Die Kaverne oder Auskolkung könnte bereits aus der Zeit der Brunnenbohrung stammen und sich seit dem nicht mehr weiterentwickelt haben. Um dies sicher festzustellen und eine mögliche Gefährdung des Brunnens frühzeitig zu erkennen, sollte eine Beobachtung in etwas häufigerem Maße als üblich erfolgen.";
// Strongest observation advice of the group. The row adding W16 expects it without
// KaverneHydrochemisch, which belongs to answer 5 only.
const std::string Kaverne4 =
    " Die vorhandene Kaverne oder Auskolkung sollte häufig beobachtet werden, um eine Weiterentwicklung sofort zu erkennen und entsprechende Maßnahmen zu ergreifen (beispielsweise der Neuausbau des Brunnens), bevor eine Gefährdung des Brunnens entsteht.";
// Speaks of a cavern but belongs to slot 14, not 15: it is triggered by {22, 2}, one of the casing
// answers, and the paragraph test below uses it to see how casing and joint text combine.
const std::string KaverneAnsatzweise =
    " Auch wenn die Sperrrohrfußkaverne nur ansatzweise vorhanden ist, scheint eine genauere Untersuchung sinnvoll. Sie sollte in regelmäßigen Abständen auf Weiterentwicklung beobachtet werden.";

// Covers the three joint types, {25, 2} to {25, 4}, against each water finding and none. Findings
// 14 and 15 can occur together in W14, as the bedding joint table shows, and the joint rows then
// expect the bacteriological sentence. This order is the reverse of the one for bedding joints.
TEST(MassnahmenKluefte, VarianteAJeWasserbefund) {
    const Fall faelle[] = {
        {"mehrere Klüfte, anthropogen", Mit(A, W16, {{25, 2}}), {{14, MehrereA16 + Trenner}}},
        {"mehrere Klüfte, bakteriologisch", Mit(A, W14, {{25, 2}}), {{14, MehrereA14 + Trenner}}},
        {"mehrere Klüfte, landwirtschaftlich", Mit(A, W15, {{25, 2}}), {{14, MehrereA15 + Trenner}}},
        {"mehrere Klüfte, kein Wasserbefund: nichts", Und(A, {{25, 2}}), {}},
        {"flache Kluft, anthropogen", Mit(A, W16, {{25, 3}}), {{14, FlachA16 + Trenner}}},
        {"flache Kluft, bakteriologisch", Mit(A, W14, {{25, 3}}), {{14, FlachA14 + Trenner}}},
        {"flache Kluft, landwirtschaftlich", Mit(A, W15, {{25, 3}}), {{14, FlachA15 + Trenner}}},
        {"flache Kluft, kein Wasserbefund", Und(A, {{25, 3}}), {{14, FlachA + Trenner}}},
        {"klaffende Kluft, anthropogen", Mit(A, W16, {{25, 4}}), {{14, KlaffendA16 + Trenner}}},
        {"klaffende Kluft, bakteriologisch", Mit(A, W14, {{25, 4}}), {{14, KlaffendA14 + Trenner}}},
        {"klaffende Kluft, landwirtschaftlich", Mit(A, W15, {{25, 4}}), {{14, KlaffendA15 + Trenner}}},
        {"klaffende Kluft, kein Wasserbefund", Und(A, {{25, 4}}), {{14, KlaffendA + Trenner}}},
    };
    // Both bounds are 14, so the rows need to list only this slot even where their answers also
    // produce text elsewhere, as {12, 2} does in slot 4.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 14, 14);
}

// Only the gaping joint, {25, 4}, branches further. {7, 1} selects the two-part critical text and
// {4, 1} chooses the ending. The row without a borehole finding writes {12, 2} and {4, 0} out in
// full, while the last row leaves question 4 unlisted and also expects the wording without a
// finding.
TEST(MassnahmenKluefte, VarianteBNachEinschaetzungUndBohrbefund) {
    const Fall faelle[] = {
        {"mehrere Klüfte", Mit(B, W16, {{25, 2}}), {{14, MehrereB + Trenner}}},
        {"flache Kluft", Und(B, {{25, 3}}), {{14, FlachB + Trenner}}},
        {"klaffend, kritisch, Bohrbefund",
         Und(B, {{25, 4}, {7, 1}, {4, 1}}),
         {{14, KlaffendKritisch + KlaffendKritischBohrbefund + Trenner}}},
        {"klaffend, kritisch, kein Bohrbefund",
         {{12, 2}, {25, 4}, {7, 1}, {4, 0}},
         {{14, KlaffendKritisch + KlaffendKritischOhneBohrbefund + Trenner}}},
        {"klaffend, unkritisch, Bohrbefund", Und(B, {{25, 4}, {4, 1}}), {{14, KlaffendBohrbefund + Trenner}}},
        {"klaffend, unkritisch, kein Bohrbefund", Und(B, {{25, 4}}), {{14, KlaffendOhneBohrbefund + Trenner}}},
    };
    // A row with an empty expectation is a check too: it states that slot 14 stays empty, without
    // even a separator.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 14, 14);
}

// Under A, {26, 3} with a borehole finding expects a lone space followed by the separator, while B
// expects nothing for the same answers. Keep this difference in mind when changing how the
// sentences are joined. For {26, 6} the branch depends on the borehole finding under A, but under
// B only the water findings matter: the row with {14, 1} and {4, 1} still gets FugeOben14.
TEST(MassnahmenKluefte, Schichtfugen) {
    const Fall faelle[] = {
        {"A, große Ausspülungen, Bohrbefund: ein Leerzeichen bleibt", Und(A, {{26, 3}, {4, 1}}), {{14, " " + Trenner}}},
        {"B, große Ausspülungen, Bohrbefund: nichts", Und(B, {{26, 3}, {4, 1}}), {}},
        {"A, große Ausspülungen, kein Bohrbefund", Und(A, {{26, 3}}), {{14, FugeRegelmaessig + Trenner}}},
        {"B, große Ausspülungen, kein Bohrbefund", Und(B, {{26, 3}}), {{14, FugeRegelmaessig + Trenner}}},
        {"Felsüberstände, Bohrbefund", Und(B, {{26, 4}, {4, 1}}), {{14, FugeRegelmaessig + Trenner}}},
        {"Felsüberstände, kein Bohrbefund", Und(A, {{26, 4}}), {{14, FugeEtwasHaeufiger + Trenner}}},
        {"offene Fuge, Bohrbefund", Und(A, {{26, 5}, {4, 1}}), {{14, FugeEtwasHaeufiger + Trenner}}},
        {"offene Fuge, kein Bohrbefund", Und(B, {{26, 5}}), {{14, FugeHaeufig + Trenner}}},
        {"B, obere Hälfte, anthropogen", Mit(B, W16, {{26, 6}}), {{14, FugeOben16 + Trenner}}},
        {"B, obere Hälfte, 14 und 15: landwirtschaftlich vor bakteriologisch",
         Mit(B, W14, {{26, 6}}),
         {{14, FugeOben15 + Trenner}}},
        {"B, obere Hälfte, nur bakteriologisch", Und(B, {{26, 6}, {14, 1}, {4, 1}}), {{14, FugeOben14 + Trenner}}},
        {"B, obere Hälfte, kein Wasserbefund", Und(B, {{26, 6}}), {{14, FugeOben + Trenner}}},
        {"A, obere Hälfte, Bohrbefund", Mit(A, W16, {{26, 6}, {4, 1}}), {{14, FugeOben16 + Trenner}}},
        {"A, obere Hälfte, kein Bohrbefund: Neuausbau", Mit(A, W16, {{26, 6}}), {{14, FugeObenNeuausbau + Trenner}}},
    };
    // The lone-space row is the reason to compare separators and spaces as part of the expected
    // text and not to trim them.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 14, 14);
}

// The same kinds of findings are grouped differently. Under A, cavern, joint and bedding joint
// form one paragraph with a single separator at its end. Under B a separator follows the casing
// sentence, so the slot contains two. In both rows the bedding joint sentence is
// FugeEtwasHaeufiger, reached by {26, 5} with {4, 1} in the first and by {26, 4} without it in the
// second.
TEST(MassnahmenKluefte, AbsaetzeMitDenSperrrohrsaetzen) {
    const Fall faelle[] = {
        {"A: Kaverne, Kluft und Fuge in einem Absatz",
         Mit(A, W14, {{22, 2}, {25, 4}, {26, 5}, {4, 1}}),
         {{14, KaverneAnsatzweise + KlaffendA14 + FugeEtwasHaeufiger + Trenner}}},
        {"B: Kluft und Fuge beginnen einen neuen Absatz",
         Und(B, {{22, 2}, {25, 2}, {26, 4}}),
         {{14, KaverneAnsatzweise + Trenner + MehrereB + FugeEtwasHaeufiger + Trenner}}},
    };
    // Joint and bedding joint stay in one paragraph in both variants; only the step from the
    // casing sentence to them changes.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 14, 14);
}

// No row expects a Trenner, not even after a sentence, in contrast to slot 14, where text ends
// with one. Answers 2 to 4 are each tried with and without a borehole finding, answer 5 with and
// without water findings. Taking {27, 3} as an example, {4, 1} gives Kaverne3Bohrbefund with
// observation at regular intervals, and leaving it out gives Kaverne3 with somewhat more frequent
// observation.
TEST(MassnahmenKavernen, Slot15OhneTrenner) {
    const Fall faelle[] = {
        {"keine Kaverne", {}, {}},
        {"ohne TV-Aufzeichnungen", KeineTVAufzeichnungen, {}},
        {"obere Hälfte, alle Wasserbefunde: Zusatz einmal",
         Und(W16, {{27, 5}}),
         {{15, KaverneOben + KaverneHydrochemisch}}},
        {"obere Hälfte, nur landwirtschaftlich", Und(W15, {{27, 5}}), {{15, KaverneOben + KaverneHydrochemisch}}},
        {"obere Hälfte, kein Wasserbefund", {{27, 5}, {4, 1}}, {{15, KaverneOben}}},
        {"ohne Felsüberstände, Bohrbefund", {{27, 2}, {4, 1}}, {{15, Kaverne2Bohrbefund}}},
        {"ohne Felsüberstände, kein Bohrbefund", {{27, 2}}, {{15, Kaverne2}}},
        {"Felsüberstände, Bohrbefund", {{27, 3}, {4, 1}}, {{15, Kaverne3Bohrbefund}}},
        {"Felsüberstände, kein Bohrbefund", {{27, 3}}, {{15, Kaverne3}}},
        {"Zusammenhang zur Lithologie, Bohrbefund", {{27, 4}, {4, 1}}, {{15, Kaverne4Bohrbefund}}},
        {"Zusammenhang zur Lithologie, kein Bohrbefund", Und(W16, {{27, 4}}), {{15, Kaverne4}}},
    };
    // Checks slot 15 alone, because the same cavern answers can also shape slot 4 when coarse
    // silting is present.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 15, 15);
}

}  // namespace
}  // namespace quellwart
