// SPDX-License-Identifier: GPL-3.0-or-later
// Slot 14, casing part: sand, cavern at the casing foot, flow behind the casing, seating.
// Joints and bedding joints stay without findings here, so slot 14 ends with the closing
// separator whenever it is not empty.

#include <gtest/gtest.h>

#include "measures_testhilfe.h"

namespace quellwart {
namespace {

using namespace massnahmentest;

// Checks the casing part of slot 14 by changing a few answers of the base well and comparing the
// slot with text built from the sentences below. A row combines a yield variant (A or B), a water
// finding where it matters, and one or more casing findings. Every sentence starts with a blank,
// so several findings can follow one another in one paragraph. Variant A ends with one separator;
// variant B closes the casing paragraph with a separator of its own and so ends with two. The last
// test fixes the order of the findings.
const std::string Sand =
    " Sollte der Brunnen Sand führen, könnte bereits eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) Erfolg bringen.";
// Answer 22 = 2. Neither the yield nor a water finding changes this text, so A and B share it.
const std::string KaverneAnsatzweise =
    " Auch wenn die Sperrrohrfußkaverne nur ansatzweise vorhanden ist, scheint eine genauere Untersuchung sinnvoll. Sie sollte in regelmäßigen Abständen auf Weiterentwicklung beobachtet werden.";
// Answer 22 = 3, also shared by both variants; variant A meets it in the test of the order.
const std::string KaverneKlein =
    " Da eine Sperrrohrfußkaverne eindeutig vorhanden ist, scheint eine genauere Untersuchung sinnvoll. Sie sollte in etwas häufigeren Abständen als üblich auf Weiterentwicklung beobachtet werden.";
// First of four texts for variant A with a large or very large cavern (22 = 4 or 5). Answer 16
// wins over 14 and 15, which W16 sets as well.
const std::string KaverneA16 =
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den festgestellten anthropogenen Substanzen im Wasser und der erhöhten Ergiebigkeit legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Ganz allgemein ist deshalb eine Sanierung angebracht, die wahrscheinlich in Form der Reparatur oder des Austausch des Sperrrohrs eventuell einschließlich tieferer Abdichtung geschehen könnte.";
// Chosen by 14 = 1 without 16. W14 also sets 15, so the row shows that bacteria come before
// farming substances.
const std::string KaverneA14 =
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten bakteriologischen Befunden im Wasser und der erhöhten Ergiebigkeit legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Ganz allgemein ist deshalb eine Sanierung angebracht, in Frage käme eventuell eine Sanierungmaßnahme in Form der Reparatur oder des Austausch des Sperrrohrs vielleicht einschließlich tieferer Abdichtung.";
const std::string KaverneA15 =
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten Inhaltsstoffen aus landwirtschaftlicher Nutzung im Wasser und der erhöhten Ergiebigkeit legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Ganz allgemein ist deshalb eine Sanierung angebracht, in Frage käme eventuell eine Sanierungmaßnahme in Form der Reparatur oder des Austausch des Sperrrohrs vielleicht einschließlich tieferer Abdichtung.";
// Without a water finding the text rests on the increased yield alone and asks for a closer look
// before any repair.
const std::string KaverneA =
    " Die vorhandene Sperrrohrfußkaverne sollte eventuell nochmals genauer untersucht werden, ob die festgestellte Ergiebigkeitserhöhung auf sie zurückzuführen ist. Eventuell wäre dann eine Sanierung angebracht, vielleicht durch den Austausch oder die Reparatur des Sperrrohres und einer eventuell sinnvollen tieferen Abdichtung.";
// Variant B makes the same four-way choice for 22 = 4 or 5, but its texts do not mention the
// yield, since 12 = 2 or 3 reports no increase.
const std::string KaverneB16 =
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den festgestellten anthropogenen Substanzen im Wasser legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Deshalb sollte diese Stelle häufig beobachtet werden, ob diese Einflüsse nur einmalig feststelbar sind, sonst scheint eine Sanierung angebracht.";
// Milder than KaverneA14: it asks for a repeated examination and frequent observation, not for a
// repair.
const std::string KaverneB14 =
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten bakteriologischen Befunden im Wasser legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Diese Aussage sollte durch eine nochmalige Untersuchung gesichert und die Stelle häufig beobachtet werden.";
// Differs from KaverneB14 only in the substances named, so a mix-up of answers 14 and 15 shows in
// this phrase alone.
const std::string KaverneB15 =
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten Inhaltsstoffen aus landwirtschaftlicher Nutzung im Wasser legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Diese Aussage sollte durch eine nochmalige Untersuchung gesichert und die Stelle häufig beobachtet werden.";
// Variant B without a water finding. Its row uses 12 = 2, which shows that a reduced yield is
// treated like an unchanged one.
const std::string KaverneB =
    " Die vorhandene Sperrrohrfußkaverne sollte häufig beobachtet werden, um Auffälligkeiten sofort festzustellen.";
// Answer 23 = 2 with geophysics up to standard, as in the base well; the variant makes no
// difference.
const std::string HinterstroemungGeringMitGeophysik =
    " Da die Sperrrohrhinterströmung nur gering und schwierig festzustellen ist, sollte untersucht werden, ob sich hydrochemische Auffälligkeiten ergeben haben.";
// Answer 20 = 0 adds the last sentence, which asks for a geophysical survey; the rest equals the
// text above.
const std::string HinterstroemungGeringOhneGeophysik =
    " Da die Sperrrohrhinterströmung nur gering und schwierig festzustellen ist, sollte untersucht werden, ob sich hydrochemische Auffälligkeiten ergeben haben. Gleichzeitig sollte durch eine geophysikalische Untersuchungskampagne die Hinterströmung genauer untersucht werden.";
// Answer 23 = 3 in variant A. The row also sets W16, yet no substance is named: the increased
// yield decides the wording.
const std::string HinterstroemungStarkA =
    " Da die Sperrrohrhinterströmung stark und gut erkennbar ist und durch diese vermutlich eine Ergiebigkeitserhöhung stattgefunden hat, scheint eine Sanierung unumgänglich. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
const std::string HinterstroemungStarkB16 =
    " Da die Sperrrohrhinterströmung stark und gut erkennbar ist und anthropogene Substanzen im Wasser festgestellt wurden, scheint eine Sanierung erforderlich. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen, es sei denn, das Sperrrohrende befindet sich in großer Tiefe.";
// The row with W14 sets 14 and 15 and still gets this general wording; answer 16 is what leads to
// the firmer text above.
const std::string HinterstroemungStarkB =
    " Da die Sperrrohrhinterströmung stark und gut erkennbar ist, könnte eine Sanierung erforderlich sein, es sei denn, das Sperrrohrende sitzt in großer Tiefe.";
// Answer 24 = 2, seated only in part. From here on the text depends on the seating, the variant
// and the water finding: 2 x 2 x 4 gives the sixteen texts down to NichtB.
const std::string TeilweiseA16 =
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da anthropogene Substanzen im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
const std::string TeilweiseA14 =
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals bakteriologische Befunde im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
// Says "Flächennutzung" where KaverneA15 and TeilweiseB15 say "Nutzung". The comparison is exact,
// so putting the phrase into one shared constant would break rows.
const std::string TeilweiseA15 =
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
// Without a water finding the clause starting with "vor allem da" drops out, while the advice on
// repair stays.
const std::string TeilweiseA =
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
// Answer 24 = 3, no longer seated. The four NichtA texts equal their TeilweiseA partners except
// for "nicht mehr" in place of "nur noch teilweise".
const std::string NichtA16 =
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da anthropogene Substanzen im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
const std::string NichtA14 =
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals bakteriologische Befunde im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
const std::string NichtA15 =
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
const std::string NichtA =
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
// In variant B the seating is named as a possible cause of the water finding, not of a higher
// yield. With answer 16 the text asks for checks at short intervals.
const std::string TeilweiseB16 =
    " Das nur noch teilweise auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser festgestellten anthropogenen Substanzen sein. Dies sollte in kurzen Abständen überprüft werden. Sollte sich die Vermutung als wahr erweisen, ist allgemein eine Sanierung angeraten, die durch Reparatur oder Austausch des Sperrrohres eventuell einschließlich tieferer Abdichtung den erwünschten Erfolg erzielen könnte, ansonsten sollte diese Stelle häufig beobachtet werden.";
const std::string TeilweiseB14 =
    " Das nur noch teilweise auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten bakteriologischen Befunde sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.";
const std::string TeilweiseB15 =
    " Das nur noch teilweise auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.";
// Without a water finding the hydrochemistry is to be looked at first. If it has not changed, this
// text asks for regular observation, NichtB for frequent observation.
const std::string TeilweiseB =
    " Es wurde festgestellt, dass das Sperrrohr nur noch teilweise auf dem Fels aufsitzt. Zunächst sollte untersucht werden, ob sich die hydrochemischen Charakteristika verändert haben (um die Fragebögen dann erneut auszufüllen). Ist dies nicht der Fall, ist eine regelmäßige Beobachtung sinnvoll.";
// Same wording as TeilweiseB16 with "nicht mehr" in place of "nur noch teilweise"; the texts for
// 14 and 15 follow the same pattern.
const std::string NichtB16 =
    " Das nicht mehr auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser festgestellten anthropogenen Substanzen sein. Dies sollte in kurzen Abständen überprüft werden. Sollte sich die Vermutung als wahr erweisen, ist allgemein eine Sanierung angeraten, die durch Reparatur oder Austausch des Sperrrohres eventuell einschließlich tieferer Abdichtung den erwünschten Erfolg erzielen könnte, ansonsten sollte diese Stelle häufig beobachtet werden.";
const std::string NichtB14 =
    " Das nicht mehr auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten bakteriologischen Befunde sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.";
const std::string NichtB15 =
    " Das nicht mehr auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.";
const std::string NichtB =
    " Es wurde festgestellt, dass das Sperrrohr nicht mehr auf dem Fels aufsitzt. Zunächst sollte untersucht werden, ob sich die hydrochemischen Charakteristika verändert haben (um die Fragebögen dann erneut auszufüllen). Ist dies nicht der Fall, ist eine häufige Beobachtung sinnvoll.";

TEST(MassnahmenSperrrohr, SandKaverneUndHinterstroemung) {
    // Mit(B, W16, {{22, 4}}) sets 12 = 3, 16 = 1, 14 = 1, 15 = 1 and 22 = 4. Answer 16 comes
    // first, so the slot holds KaverneB16, the separator of the casing paragraph and the closing
    // one. Sizes 4 and 5 alternate between the rows, so code that treats them differently breaks
    // some of them. Sand needs 12 = 1 and 3 = 2 together; sandstone in variant B leaves the slot
    // empty.
    const Fall faelle[] = {
        {"A, Sandstein, Sperrrohr unauffällig: nur Sand", Und(A, {{3, 2}}), {{14, Sand + Trenner}}},
        {"B, Sandstein: kein Sand", Und(B, {{3, 2}}), {}},
        {"A, Kaverne ansatzweise", Und(A, {{22, 2}}), {{14, KaverneAnsatzweise + Trenner}}},
        {"B, Kaverne ansatzweise: Casing-Absatz und Schluss",
         Und(B, {{22, 2}}),
         {{14, KaverneAnsatzweise + Trenner + Trenner}}},
        {"B, Kaverne klein, Aufsitzen nicht beurteilbar",
         Und(B, {{22, 3}, {24, 4}}),
         {{14, KaverneKlein + Trenner + Trenner}}},
        {"A, große Kaverne, anthropogen", Mit(A, W16, {{22, 4}}), {{14, KaverneA16 + Trenner}}},
        {"A, sehr große Kaverne, bakteriologisch", Mit(A, W14, {{22, 5}}), {{14, KaverneA14 + Trenner}}},
        {"A, große Kaverne, landwirtschaftlich", Mit(A, W15, {{22, 4}}), {{14, KaverneA15 + Trenner}}},
        {"A, sehr große Kaverne, kein Wasserbefund", Und(A, {{22, 5}}), {{14, KaverneA + Trenner}}},
        {"B, große Kaverne, anthropogen", Mit(B, W16, {{22, 4}}), {{14, KaverneB16 + Trenner + Trenner}}},
        {"B, sehr große Kaverne, bakteriologisch", Mit(B, W14, {{22, 5}}), {{14, KaverneB14 + Trenner + Trenner}}},
        {"B, große Kaverne, landwirtschaftlich", Mit(B, W15, {{22, 4}}), {{14, KaverneB15 + Trenner + Trenner}}},
        {"B (Ergiebigkeit verringert), sehr große Kaverne", {{12, 2}, {22, 5}}, {{14, KaverneB + Trenner + Trenner}}},
        {"B, geringe Hinterströmung, Geophysik nach Standard",
         Und(B, {{23, 2}}),
         {{14, HinterstroemungGeringMitGeophysik + Trenner + Trenner}}},
        {"A, geringe Hinterströmung, Geophysik unter Standard",
         Und(A, {{23, 2}, {20, 0}}),
         {{14, HinterstroemungGeringOhneGeophysik + Trenner}}},
        {"A, starke Hinterströmung", Mit(A, W16, {{23, 3}}), {{14, HinterstroemungStarkA + Trenner}}},
        {"B, starke Hinterströmung, anthropogen",
         Mit(B, W16, {{23, 3}}),
         {{14, HinterstroemungStarkB16 + Trenner + Trenner}}},
        {"B, starke Hinterströmung, nur bakteriologisch",
         Mit(B, W14, {{23, 3}}),
         {{14, HinterstroemungStarkB + Trenner + Trenner}}},
    };
    // First and last slot are both 14: what the same answers put into other slots is not compared.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 14, 14);
}

TEST(MassnahmenSperrrohr, AufsitzenJeVarianteUndWasserbefund) {
    // Each pair of variant and seating runs through W16, W14, W15 and no water finding, which
    // fixes the precedence for all sixteen texts. In the last row 24 = 4 gives no sentence, and
    // variant B then adds no separators either, so the slot must be empty.
    const Fall faelle[] = {
        {"A, teilweise, anthropogen", Mit(A, W16, {{24, 2}}), {{14, TeilweiseA16 + Trenner}}},
        {"A, teilweise, bakteriologisch", Mit(A, W14, {{24, 2}}), {{14, TeilweiseA14 + Trenner}}},
        {"A, teilweise, landwirtschaftlich", Mit(A, W15, {{24, 2}}), {{14, TeilweiseA15 + Trenner}}},
        {"A, teilweise, kein Wasserbefund", Und(A, {{24, 2}}), {{14, TeilweiseA + Trenner}}},
        {"A, gar nicht, anthropogen", Mit(A, W16, {{24, 3}}), {{14, NichtA16 + Trenner}}},
        {"A, gar nicht, bakteriologisch", Mit(A, W14, {{24, 3}}), {{14, NichtA14 + Trenner}}},
        {"A, gar nicht, landwirtschaftlich", Mit(A, W15, {{24, 3}}), {{14, NichtA15 + Trenner}}},
        {"A, gar nicht, kein Wasserbefund", Und(A, {{24, 3}}), {{14, NichtA + Trenner}}},
        {"B, teilweise, anthropogen", Mit(B, W16, {{24, 2}}), {{14, TeilweiseB16 + Trenner + Trenner}}},
        {"B, teilweise, bakteriologisch", Mit(B, W14, {{24, 2}}), {{14, TeilweiseB14 + Trenner + Trenner}}},
        {"B, teilweise, landwirtschaftlich", Mit(B, W15, {{24, 2}}), {{14, TeilweiseB15 + Trenner + Trenner}}},
        {"B, teilweise, kein Wasserbefund", Und(B, {{24, 2}}), {{14, TeilweiseB + Trenner + Trenner}}},
        {"B, gar nicht, anthropogen", Mit(B, W16, {{24, 3}}), {{14, NichtB16 + Trenner + Trenner}}},
        {"B, gar nicht, bakteriologisch", Mit(B, W14, {{24, 3}}), {{14, NichtB14 + Trenner + Trenner}}},
        {"B, gar nicht, landwirtschaftlich", Mit(B, W15, {{24, 3}}), {{14, NichtB15 + Trenner + Trenner}}},
        {"B, gar nicht, kein Wasserbefund", Und(B, {{24, 3}}), {{14, NichtB + Trenner + Trenner}}},
        {"B, Aufsitzen nicht beurteilbar, sonst unauffällig", Und(B, {{24, 4}}), {}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 14, 14);
}

TEST(MassnahmenSperrrohr, ReihenfolgeUndOhneTV) {
    // In the first row 3 = 2, 22 = 3, 23 = 2 and 24 = 3 add one sentence each, and a separator
    // comes only at the end. In the second, W16 shapes both flow and seating, while the cavern
    // with 22 = 2 keeps its neutral text. Without TV recordings variant B still yields its two
    // separators, though no sentence. Joining drops a lone separator but keeps two, so these reach
    // the final text.
    const Fall faelle[] = {
        {"A: Sand, Kaverne, Hinterströmung, Aufsitzen in einem Absatz",
         Und(A, {{3, 2}, {22, 3}, {23, 2}, {24, 3}}),
         {{14, Sand + KaverneKlein + HinterstroemungGeringMitGeophysik + NichtA + Trenner}}},
        {"B: Kaverne, Hinterströmung, Aufsitzen, dann der Casing-Trenner",
         Mit(B, W16, {{22, 2}, {23, 3}, {24, 2}}),
         {{14, KaverneAnsatzweise + HinterstroemungStarkB16 + TeilweiseB16 + Trenner + Trenner}}},
        {"B ohne TV-Aufzeichnungen: zwei Trenner", Und(KeineTVAufzeichnungen, B), {{14, Trenner + Trenner}}},
        {"A ohne TV-Aufzeichnungen: leer", Und(KeineTVAufzeichnungen, A), {}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 14, 14);
}

}  // namespace
}  // namespace quellwart
