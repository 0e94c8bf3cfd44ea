// SPDX-License-Identifier: GPL-3.0-or-later
// Slot 14, first part: the casing findings of the detailed TV inspection — sand, the
// cavern at the casing foot, flow behind the casing and the seating of the casing on the
// rock. Variant A links them to the increased yield and keeps them in one paragraph with
// the joints; variant B closes the casing paragraph of its own.

#include "measures/Massnahmentext.h"

namespace quellwart::massnahmen {

// Reduces three answers to one finding, so that a text table needs four entries instead of one for
// every combination. It has external linkage because the joint texts of slot 14 use it too.
Wasserbefund ErmittleWasserbefund(const Antworten& antworten) {
    // Anthropogenic substances outrank the others: with answers 14, 15 and 16 all 1 the result is
    // Anthropogen, and the other two findings are not mentioned in texts chosen by it.
    if (antworten[16] == 1)
        return Wasserbefund::Anthropogen;
    // Asked before answer 15, so answers 14 = 1 and 15 = 1 give Bakteriologisch. FugeObenText uses
    // the opposite order for these two.
    if (antworten[14] == 1)
        return Wasserbefund::Bakteriologisch;
    if (antworten[15] == 1)
        return Wasserbefund::Landwirtschaftlich;
    // Covers every code other than 1 in the three answers, so it means that no finding was
    // reported, not that the water was examined.
    return Wasserbefund::Keiner;
}

// Returns the pointer stored in the table, which may itself be nullptr where a table has no
// sentence for a finding. Callers pass the result on to HaengeAn without checking it.
const char* TextFuer(const TexteJeWasserbefund& texte, Wasserbefund befund) {
    switch (befund) {
    case Wasserbefund::Anthropogen:
        return texte.anthropogen;
    case Wasserbefund::Bakteriologisch:
        return texte.bakteriologisch;
    case Wasserbefund::Landwirtschaftlich:
        return texte.landwirtschaftlich;
    // A separate entry and not a fallback: the tables can give a sentence for the case without a
    // finding, or leave it out with nullptr as MehrereKluefteA does.
    case Wasserbefund::Keiner:
        return texte.keiner;
    }
    // Reached only for a value that is none of the four enumerators. The switch has no default
    // label, so a compiler that checks enum switches can point out an enumerator added later.
    return nullptr;
}

namespace {

// Like every sentence in this part, it starts with a blank. Sentences can thus be appended one
// after another in any combination without the caller inserting spaces; a new text must keep that
// blank.
constexpr const char* Sand =
    " Sollte der Brunnen Sand führen, könnte bereits eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) Erfolg bringen.";

// Cavern at the casing foot (answer 22).
constexpr const char* KaverneAnsatzweise =
    " Auch wenn die Sperrrohrfußkaverne nur ansatzweise vorhanden ist, scheint eine genauere Untersuchung sinnvoll. Sie sollte in regelmäßigen Abständen auf Weiterentwicklung beobachtet werden.";
// Used for answer 22 = 3 in both variants and even when neither applies. Water findings and yield
// play no part until the cavern reaches the value 4.
constexpr const char* KaverneKlein =
    " Da eine Sperrrohrfußkaverne eindeutig vorhanden ist, scheint eine genauere Untersuchung sinnvoll. Sie sollte in etwas häufigeren Abständen als üblich auf Weiterentwicklung beobachtet werden.";
// All four entries tie the cavern to the increased yield, so the table may be used only in variant
// A. Even without a water finding it asks for a closer look at that link.
constexpr TexteJeWasserbefund KaverneGrossA = {
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den festgestellten anthropogenen Substanzen im Wasser und der erhöhten Ergiebigkeit legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Ganz allgemein ist deshalb eine Sanierung angebracht, die wahrscheinlich in Form der Reparatur oder des Austausch des Sperrrohrs eventuell einschließlich tieferer Abdichtung geschehen könnte.",
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten bakteriologischen Befunden im Wasser und der erhöhten Ergiebigkeit legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Ganz allgemein ist deshalb eine Sanierung angebracht, in Frage käme eventuell eine Sanierungmaßnahme in Form der Reparatur oder des Austausch des Sperrrohrs vielleicht einschließlich tieferer Abdichtung.",
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten Inhaltsstoffen aus landwirtschaftlicher Nutzung im Wasser und der erhöhten Ergiebigkeit legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Ganz allgemein ist deshalb eine Sanierung angebracht, in Frage käme eventuell eine Sanierungmaßnahme in Form der Reparatur oder des Austausch des Sperrrohrs vielleicht einschließlich tieferer Abdichtung.",
    " Die vorhandene Sperrrohrfußkaverne sollte eventuell nochmals genauer untersucht werden, ob die festgestellte Ergiebigkeitserhöhung auf sie zurückzuführen ist. Eventuell wäre dann eine Sanierung angebracht, vielleicht durch den Austausch oder die Reparatur des Sperrrohres und einer eventuell sinnvollen tieferen Abdichtung.",
};
// Same cases as KaverneGrossA but without any mention of the yield. The advice is mainly to
// observe; only the anthropogenic entry speaks of a rehabilitation, and only if the influence
// recurs.
constexpr TexteJeWasserbefund KaverneGrossB = {
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den festgestellten anthropogenen Substanzen im Wasser legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Deshalb sollte diese Stelle häufig beobachtet werden, ob diese Einflüsse nur einmalig feststelbar sind, sonst scheint eine Sanierung angebracht.",
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten bakteriologischen Befunden im Wasser legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Diese Aussage sollte durch eine nochmalige Untersuchung gesichert und die Stelle häufig beobachtet werden.",
    " Die vorhandene Sperrrohrfußkaverne zusammen mit den erstmals festgestellten Inhaltsstoffen aus landwirtschaftlicher Nutzung im Wasser legt die Vermutung nahe, dass die Ursache der Einflüsse am Sperrrohr zu finden ist. Diese Aussage sollte durch eine nochmalige Untersuchung gesichert und die Stelle häufig beobachtet werden.",
    " Die vorhandene Sperrrohrfußkaverne sollte häufig beobachtet werden, um Auffälligkeiten sofort festzustellen.",
};

// Flow behind the casing (answer 23).
constexpr const char* HinterstroemungGeringMitGeophysik =
    " Da die Sperrrohrhinterströmung nur gering und schwierig festzustellen ist, sollte untersucht werden, ob sich hydrochemische Auffälligkeiten ergeben haben.";
// Adds the call for a geophysical survey to the sentence above and is chosen when answer 20 is not
// 1. The first sentence is repeated in both constants, so a change of wording has to be made
// twice.
constexpr const char* HinterstroemungGeringOhneGeophysik =
    " Da die Sperrrohrhinterströmung nur gering und schwierig festzustellen ist, sollte untersucht werden, ob sich hydrochemische Auffälligkeiten ergeben haben. Gleichzeitig sollte durch eine geophysikalische Untersuchungskampagne die Hinterströmung genauer untersucht werden.";
// One text for all water findings: the strong flow together with the increased yield already
// justifies the rehabilitation.
constexpr const char* HinterstroemungStarkA =
    " Da die Sperrrohrhinterströmung stark und gut erkennbar ist und durch diese vermutlich eine Ergiebigkeitserhöhung stattgefunden hat, scheint eine Sanierung unumgänglich. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.";
// Only the anthropogenic finding has its own sentence in variant B. Bacteriological and
// agricultural findings fall under HinterstroemungStarkB, which does not mention the water.
constexpr const char* HinterstroemungStarkAnthropogenB =
    " Da die Sperrrohrhinterströmung stark und gut erkennbar ist und anthropogene Substanzen im Wasser festgestellt wurden, scheint eine Sanierung erforderlich. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen, es sei denn, das Sperrrohrende befindet sich in großer Tiefe.";
// Weaker than the sentence above: the rehabilitation "could be" required instead of appearing
// required. Both make an exception for a casing that ends at great depth.
constexpr const char* HinterstroemungStarkB =
    " Da die Sperrrohrhinterströmung stark und gut erkennbar ist, könnte eine Sanierung erforderlich sein, es sei denn, das Sperrrohrende sitzt in großer Tiefe.";

// Seating of the casing on the rock (answer 24): only partly (2), not at all (3).
constexpr TexteJeWasserbefund TeilweiseAufsitzendA = {
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da anthropogene Substanzen im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals bakteriologische Befunde im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
    " Aufgrund des nur noch teilweise aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
};
// Matches TeilweiseAufsitzendA word for word except for the state of the casing, "nicht mehr"
// instead of "nur noch teilweise". Changes to the advice belong in both tables.
constexpr TexteJeWasserbefund NichtAufsitzendA = {
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da anthropogene Substanzen im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals bakteriologische Befunde im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, vor allem da erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung im Wasser festgestellt wurden, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
    " Aufgrund des nicht mehr aufsitzenden Sperrrohres könnte es zu der festgestellten Ergiebigkeitserhöhung im Brunnen kommen. Dies wäre jedoch unerwünscht, so dass an eine Sanierung zu denken ist. Diese könnte im Austausch oder der Reparatur des Sperrrohres eventuell einschließlich tieferer Abdichtung bestehen.",
};
// Without a water finding the advice is to look for hydrochemical changes first and, if there are
// none, to observe regularly. This is where the table differs in substance from NichtAufsitzendB.
constexpr TexteJeWasserbefund TeilweiseAufsitzendB = {
    " Das nur noch teilweise auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser festgestellten anthropogenen Substanzen sein. Dies sollte in kurzen Abständen überprüft werden. Sollte sich die Vermutung als wahr erweisen, ist allgemein eine Sanierung angeraten, die durch Reparatur oder Austausch des Sperrrohres eventuell einschließlich tieferer Abdichtung den erwünschten Erfolg erzielen könnte, ansonsten sollte diese Stelle häufig beobachtet werden.",
    " Das nur noch teilweise auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten bakteriologischen Befunde sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.",
    " Das nur noch teilweise auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.",
    " Es wurde festgestellt, dass das Sperrrohr nur noch teilweise auf dem Fels aufsitzt. Zunächst sollte untersucht werden, ob sich die hydrochemischen Charakteristika verändert haben (um die Fragebögen dann erneut auszufüllen). Ist dies nicht der Fall, ist eine regelmäßige Beobachtung sinnvoll.",
};
// Without a water finding a casing that is no longer seated calls for frequent observation, one
// degree stricter than the partly seated one. The other three entries give the same advice as in
// TeilweiseAufsitzendB.
constexpr TexteJeWasserbefund NichtAufsitzendB = {
    " Das nicht mehr auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser festgestellten anthropogenen Substanzen sein. Dies sollte in kurzen Abständen überprüft werden. Sollte sich die Vermutung als wahr erweisen, ist allgemein eine Sanierung angeraten, die durch Reparatur oder Austausch des Sperrrohres eventuell einschließlich tieferer Abdichtung den erwünschten Erfolg erzielen könnte, ansonsten sollte diese Stelle häufig beobachtet werden.",
    " Das nicht mehr auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten bakteriologischen Befunde sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.",
    " Das nicht mehr auf dem Fels aufsitzende Sperrrohr könnte die Ursache für die im Wasser erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung sein. Diese Stelle sollte häufig beobachtet werden, um die Vermutung zu bestärken. Sollte dies der Fall sein, wäre eventuell eine Sanierung angebracht.",
    " Es wurde festgestellt, dass das Sperrrohr nicht mehr auf dem Fels aufsitzt. Zunächst sollte untersucht werden, ob sich die hydrochemischen Charakteristika verändert haben (um die Fragebögen dann erneut auszufüllen). Ist dies nicht der Fall, ist eine häufige Beobachtung sinnvoll.",
};

// Returns nullptr when there is nothing to say. The finding is handed in by the caller and matters
// only for the values 4 and 5.
const char* SperrrohrfusskaverneText(const Antworten& antworten, Wasserbefund befund) {
    switch (antworten[22]) {
    case 2:
        return KaverneAnsatzweise;
    case 3:
        return KaverneKlein;
    // The values 4 and 5 share their texts; the variant and the water finding make the difference,
    // not the size of the cavern.
    case 4:
    case 5:
        if (VarianteA(antworten))
            return TextFuer(KaverneGrossA, befund);
        if (VarianteB(antworten))
            return TextFuer(KaverneGrossB, befund);
        // Answers that fit neither variant get no text for a large cavern, although the smaller
        // ones with the values 2 and 3 are still reported.
        return nullptr;
    // Also takes the value 8, which stands for missing TV records, so no cavern is claimed without
    // an inspection.
    default:
        return nullptr;
    }
}

// Takes no Wasserbefund: only the anthropogenic finding matters here, and it is read directly from
// answer 16.
const char* HinterstroemungText(const Antworten& antworten) {
    switch (antworten[23]) {
    case 2:
        // The variant is not asked for a slight flow, so this text also appears when neither
        // variant applies.
        return antworten[20] == 1 ? HinterstroemungGeringMitGeophysik : HinterstroemungGeringOhneGeophysik;
    case 3:
        if (VarianteA(antworten))
            return HinterstroemungStarkA;
        // With answer 23 = 3 in variant B, answer 16 = 1 leads to the firmer demand for
        // rehabilitation. If only answer 14 or 15 is 1, the general sentence is used.
        if (VarianteB(antworten))
            return antworten[16] == 1 ? HinterstroemungStarkAnthropogenB : HinterstroemungStarkB;
        return nullptr;
    default:
        return nullptr;
    }
}

}  // namespace

// Fills slot 14 from the front, before ErmittleKluefteUndKavernen appends the joints and closes
// it. The order of the calls below is the order of the sentences in the report: sand, cavern,
// flow, seating.
void ErmittleSperrrohrbefunde(const Antworten& antworten, Massnahmentext& slots) {
    std::string& slot = slots[14];
    // Determined once and shared by the cavern and seating texts, so that both name the same
    // finding within the paragraph.
    const Wasserbefund befund = ErmittleWasserbefund(antworten);

    // The advice on sand depends on the increased yield as well as on the rock, so sandstone in
    // variant B gets no such sentence.
    if (VarianteA(antworten) && antworten[3] == 2)
        slot += Sand;  // sandstone
    // Both calls stand outside the variant branches because slight findings are reported
    // regardless of the variant; the two functions decide for themselves where it matters. Either
    // may return nullptr.
    HaengeAn(slot, SperrrohrfusskaverneText(antworten, befund));
    HaengeAn(slot, HinterstroemungText(antworten));

    // When neither variant applies, no seating text and no separator are added. Any cavern or flow
    // sentence then stays open until ErmittleKluefteUndKavernen closes the slot.
    if (VarianteA(antworten)) {
        // One paragraph with the joints that follow: no separator here.
        if (antworten[24] == 2)
            HaengeAn(slot, TextFuer(TeilweiseAufsitzendA, befund));
        // Values of answer 24 other than 2 and 3 add no seating sentence here. A seat that cannot
        // be judged, the value 4, has its sentence in slot 5.
        if (antworten[24] == 3)
            HaengeAn(slot, TextFuer(NichtAufsitzendA, befund));
    } else if (VarianteB(antworten)) {
        // The casing paragraph is closed here, so that the joints begin a new one. Without
        // a seating finding it is closed only after a cavern or flow finding (or without
        // TV records, where answers 22 and 23 are 8).
        if (antworten[24] == 2) {
            HaengeAn(slot, TextFuer(TeilweiseAufsitzendB, befund));
            // Follows the seating sentence, not the cavern or flow text, so that all casing
            // findings stay together in one paragraph.
            slot += Absatztrenner;
        } else if (antworten[24] == 3) {
            HaengeAn(slot, TextFuer(NichtAufsitzendB, befund));
            slot += Absatztrenner;
        } else if (antworten[23] > 1 || antworten[22] > 1) {
            // The condition looks at the answers and not at whether text was appended. Answers 22
            // = 1 and 23 = 1 leave the slot without a separator, 22 = 2 closes the cavern
            // paragraph, and 22 = 23 = 8 adds a separator even though neither answer produced a
            // sentence.
            slot += Absatztrenner;
        }
    }
}

}  // namespace quellwart::massnahmen
