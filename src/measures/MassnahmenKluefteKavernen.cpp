// SPDX-License-Identifier: GPL-3.0-or-later
// Slot 14, second part: joints and fissures (answer 25) and bedding joints (answer 26),
// then the closing separator of slot 14; slot 15: caverns and large washouts (answer 27).

#include "measures/Massnahmentext.h"
#include "model/Codetabelle.h"

namespace quellwart::massnahmen {

namespace {

// The three sentences beginning with TextFuge form a scale of rising urgency, from regular through
// somewhat more frequent to frequent checks. The first two each serve two rows of the table Fugen,
// so a change of wording here shows up for more than one value of answer 26.
constexpr const char* TextFugeRegelmaessig =
    " Die bestehende Schicht- oder Bankungsfuge sollte in regelmäßigen Abständen auf Weiterentwicklung untersucht werden.";
constexpr const char* TextFugeEtwasHaeufiger =
    " Die bestehende Schicht- oder Bankungsfuge sollte etwas häufiger als üblich auf Weiterentwicklung untersucht werden.";
constexpr const char* TextFugeHaeufig =
    " Die bestehende Schicht- oder Bankungsfuge sollte häufig auf Weiterentwicklung untersucht werden.";

// Joints, variant A (yield strongly increased), by answer 25 and water finding.
constexpr TexteJeWasserbefund MehrereKluefteA = {
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte, die vermutlich freigespült wurden, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Klüfte auch die festgestellten anthropogenen Substanzen ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Klüfte - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte, die vermutlich freigespült wurden, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Klüfte auch die erstmals festgestellten bakteriologischen Befunde ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Klüfte - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte, die vermutlich freigespült wurden, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Klüfte auch die erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Klüfte - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    nullptr,
};
// The entries stand in the order anthropogenic, bacteriological, agricultural, no finding. Unlike
// MehrereKluefteA, the last one holds a sentence, so answer 25 = 3 yields text in variant A even
// when answers 14 to 16 report nothing.
constexpr TexteJeWasserbefund FlacheKluftA = {
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Kluft auch die festgestellten anthropogenen Substanzen ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Kluft auch die erstmals festgestellten bakteriologischen Befunde ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da jedoch durch diese Kluft auch die erstmals festgestellten Inhaltsstoffe aus landwirtschaftlicher Nutzung ins Brunnenwasser gelangen können, könnte eventuell eine Sanierung helfen. Diese könnte vielleicht - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der Brunnenbohrung befindet sich eine Kluft, die nicht steil steht und vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da Nachfallgefahr bestehen könnte, sollte die Kluft regelmäßig beobachtet werden.",
};
// Here the danger of falling rock is reason enough for a redevelopment: the last entry suggests it
// without any water finding, while the first three add the finding as a second reason.
constexpr TexteJeWasserbefund KlaffendeKluftA = {
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da neben der bestehenden Nachfallgefahr auch anthropogene Substanzen im Wasser auftreten, könnte eine Sanierung angebracht sein. Diese könnte - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da neben der bestehenden Nachfallgefahr auch erstmals bakteriologische Befunde auftreten, könnte eine Sanierung angebracht sein. Diese könnte - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da neben der bestehenden Nachfallgefahr auch erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung auftreten, könnte eine Sanierung angebracht sein. Diese könnte - je nach Lage der Kluft - aus dem Einbau eines Sperrrohres mit tieferer Abdichtung oder vielleicht auch aus dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung (Neuausbau) bestehen.",
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, die vermutlich freigespült wurde, was die erhöhte Ergiebigkeit schließen lässt. Da Nachfallgefahr besteht, sollte eventuell eine Sanierung in Form eines Neuausbaus angedacht werden.",
};

// Joints, variant B.
constexpr const char* MehrereKluefteB =
    " In der Brunnenbohrung befinden sich mehrere eng nebeneinander stehende oder sich kreuzende Klüfte. Diese sollten regelmäßig auf Weiterentwicklung beobachtet werden.";
// Variant B does not ask for the water finding when it deals with joints, so one sentence per
// value of answer 25 is enough and no TexteJeWasserbefund is needed.
constexpr const char* FlacheKluftB =
    " In der Brunnenbohrung befinden sich eine nicht steile Kluft. Diese sollten etwas häufiger als üblich auf Weiterentwicklung beobachtet werden, da die Möglichkeit von Nachfall besteht.";
// First half of a two-part text. It ends by asking for a new check for hydrochemical influences,
// and one of the two following sentences must come after it to say what to do if there are none.
constexpr const char* KlaffendeKluftKritisch =
    " In der oberen Hälfte der Brunnenbohrung befindet sich eine klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft, außerdem wird die Situation als kritisch eingeschätzt. Zunächst sollte erneut überprüft werden, ob hydrochemische Einflüsse erkennbar sind.";
// Continuation for answer 4 = 1: anomalies already recorded during drilling suggest that the joint
// is old and hardly developing, so regular observation is enough.
constexpr const char* KlaffendeKluftKritischBohrbefund =
    " Sind keine hydrochemischen Einflüsse vorhanden (sonst bitte erneut das Programm zu Rate ziehen), braucht die Kluft nur regelmäßig beobachtet werden, da sie sich vermutlich nicht oder kaum weiterentwickelt.";
// Continuation for any other value of answer 4. Without a drilling record the joint may be
// developing, hence the frequent checks.
constexpr const char* KlaffendeKluftKritischOhneBohrbefund =
    " Sind keine hydrochemischen Einflüsse vorhanden (sonst bitte erneut das Programm zu Rate ziehen), sollte die Kluft häufig auf Weiterentwicklung überprüft werden.";
// Complete on its own, unlike the two continuations above: it names the joint itself, because no
// opening sentence precedes it when answer 7 is not 1.
constexpr const char* KlaffendeKluftBohrbefund =
    " Die vorhandene klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft in der oberen Brunnenhälfte braucht nur regelmäßig beobachtet werden, da sie sich vermutlich nicht oder kaum weiterentwickelt.";
// Counterpart for any value of answer 4 other than 1; it names the danger of falling rock as the
// reason for the shorter intervals.
constexpr const char* KlaffendeKluftOhneBohrbefund =
    " Die vorhandene klaffende, durchschlagende oder mit Ausbrüchen auftretende Kluft in der oberen Brunnenhälfte sollte häufig auf Weiterentwicklung überprüft werden, da die Gefahr von Nachfall besteht.";

// Bedding joints of answers 3 to 5, by whether anomalies during drilling were recorded
// (answer 4 is 1). With answer 26 = 3 and such anomalies variant A appends a lone blank and
// variant B nothing.
struct Fugentexte {
    // Value of answer 26 by which ZeileFuer finds the row.
    int code;
    // Read only in variant A with answer 4 = 1. The lone blank in row 3 is still text, so it
    // differs from having no sentence at all.
    const char* mitBohrbefundA;
    // Read only in variant B with answer 4 = 1. It may be nullptr, which SchichtfugenText hands on
    // just as it does when there is no finding.
    const char* mitBohrbefundB;
    // Shared by both variants and used for every value of answer 4 other than 1, not just for 0.
    const char* ohneBohrbefund;
};
// Recorded drilling anomalies lower the urgency by one step. For answer 26 = 4 the joint is to be
// checked regularly if answer 4 is 1, and somewhat more often than usual otherwise. The value 6
// has no row because SchichtfugenText deals with it before the lookup.
constexpr Fugentexte Fugen[] = {
    {3, " ", nullptr, TextFugeRegelmaessig},
    {4, TextFugeRegelmaessig, TextFugeRegelmaessig, TextFugeEtwasHaeufiger},
    {5, TextFugeEtwasHaeufiger, TextFugeEtwasHaeufiger, TextFugeHaeufig},
};

// Bedding joint in the upper half (answer 26 = 6), by the first of answers 16, 15 and 14.
constexpr const char* FugeObenAnthropogen =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr, außerdem wurden anthropogene Substanzen im Wasser festgestellt. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau oder den Einbau eines Sperrrohres einschließlich tieferer Abdichtung ratsam sein.";
// Chosen only when answer 16 is not 1, so the text names a single group of substances even if
// several were found.
constexpr const char* FugeObenLandwirtschaftlich =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr, außerdem wurden erstmals Inhaltsstoffe aus landwirtschaftlicher Flächennutzung im Wasser festgestellt. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau oder den Einbau eines Sperrrohres einschließlich tieferer Abdichtung ratsam sein.";
// Last of the water findings to be considered: it appears only when neither answer 16 nor answer
// 15 is 1.
constexpr const char* FugeObenBakteriologisch =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr, außerdem wurden erstmals bakteriologische Befunde im Wasser festgestellt. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau oder den Einbau eines Sperrrohres einschließlich tieferer Abdichtung ratsam sein.";
// Without a water finding the deeper seal of a casing is not offered; only the redevelopment
// against collapse remains.
constexpr const char* FugeOben =
    " Durch die bestehende Schicht- oder Bankungsfuge in der oberen Brunnenhälfte besteht eventuelle Nachbruch- oder Einsturzgefahr. Daher könnte eine Sanierungsmaßnahme eventuell als Neuausbau ratsam sein.";
// Takes the place of all four sentences above in variant A when answer 4 is 0. Water findings are
// then not mentioned for the bedding joint.
constexpr const char* FugeObenNeuausbau =
    " Die vorhandene Schicht- bzw. Bankungsfuge sollte durch eine Sanierung gesichert werden, da sie sonst die Zeitbeständigkeit des Brunnens stark beeinträchtigen könnte. Dies sollte in Form eines Neuausbaus (vollständige Verrohrung mit Ringraumhinterfüllung) geschehen.";

// Caverns and large washouts (answer 27 = 2 to 4), by whether anomalies during drilling
// were recorded.
struct Kaverntexte {
    // Value of answer 27 by which ZeileFuer finds the row.
    int code;
    // For answer 4 = 1: the cavern may date from the drilling, so a milder degree of observation
    // is advised.
    const char* mitBohrbefund;
    // For every other value of answer 4.
    const char* ohneBohrbefund;
};
// Each row is one step stricter than the one before, and the column without a drilling record is
// stricter than its neighbour. Answer 27 = 3 gives regular observation if answer 4 is 1, otherwise
// somewhat more frequent observation. The value 5 is handled in ErmittleKavernen and has no row.
constexpr Kaverntexte Kavernen[] = {
    {2,
     " Die Kaverne oder Auskolkung könnte bereits aus der Zeit der Brunnenbohrung stammen und sich seit dem nicht mehr weiterentwickelt haben. Daher scheint eine Beobachtung im üblichen Rahmen zu genügen.",
     " Die vorhandene Kaverne oder Auskolkung sollte regelmäßig beobachtet werden."},
    {3,
     " Die Kaverne oder Auskolkung könnte bereits aus der Zeit der Brunnenbohrung stammen und sich seit dem nicht mehr weiterentwickelt haben. Daher scheint eine Beobachtung in regelmäßigen Abständen sinnvoll.",
     " Die vorhandene Kaverne oder Auskolkung sollte etwas häufiger als üblich beobachtet werden."},
    {4,
     " Die Kaverne oder Auskolkung könnte bereits aus der Zeit der Brunnenbohrung stammen und sich seit dem nicht mehr weiterentwickelt haben. Um dies sicher festzustellen und eine mögliche Gefährdung des Brunnens frühzeitig zu erkennen, sollte eine Beobachtung in etwas häufigerem Maße als üblich erfolgen.",
     " Die vorhandene Kaverne oder Auskolkung sollte häufig beobachtet werden, um eine Weiterentwicklung sofort zu erkennen und entsprechende Maßnahmen zu ergreifen (beispielsweise der Neuausbau des Brunnens), bevor eine Gefährdung des Brunnens entsteht."},
};
// Used for answer 27 = 5 whatever answer 4 says: a drilling record does not soften this advice.
constexpr const char* KaverneObenKritisch =
    " Die Kaverne bzw. große Auskolkung ist ein sehr kritischer Faktor in bezug auf die Zeitbeständigkeit des Brunnens. Um dieses Risiko zu mindern, ist ganz allgemein zu einer Sanierung zu raten. Dies könnte in Form einer vollständigen Verrohrung mit Ringraumhinterfüllung geschehen.";
// Only makes sense behind KaverneObenKritisch, since it adds the casing as a further option to the
// redevelopment proposed there.
constexpr const char* KaverneHydrochemisch =
    " Da zusätzlich hydrochemische Einflüsse erkennbar sind, würde eventuell auch der Einbau eines Sperrrohres mit tieferer Abdichtung Erfolg bringen.";

// Only appends, because slot 14 may already hold the casing findings. Values of answer 25 outside
// 2 to 4 add nothing, and neither does a set of answers that fits neither variant.
void HaengeKluefteAn(const Antworten& antworten, std::string& slot) {
    const int kluft = antworten[25];
    if (VarianteA(antworten)) {
        const Wasserbefund befund = ErmittleWasserbefund(antworten);
        // For several joints without a water finding TextFuer yields nullptr, as MehrereKluefteA
        // has no sentence for that case. HaengeAn therefore has to accept nullptr.
        if (kluft == 2)
            HaengeAn(slot, TextFuer(MehrereKluefteA, befund));
        if (kluft == 3)
            HaengeAn(slot, TextFuer(FlacheKluftA, befund));
        if (kluft == 4)
            HaengeAn(slot, TextFuer(KlaffendeKluftA, befund));
    } else if (VarianteB(antworten)) {
        // Matters only for answer 25 = 4; the other two joint sentences of variant B are the same
        // with or without a drilling record.
        const bool bohrbefund = antworten[4] == 1;
        if (kluft == 2) {
            slot += MehrereKluefteB;
        } else if (kluft == 3) {
            slot += FlacheKluftB;
        } else if (kluft == 4 && antworten[7] == 1) {  // judged critical
            // Two sentences are appended in this order. With answers 25 = 4, 7 = 1 and 4 = 0 the
            // slot gets the call for a new hydrochemical check, followed by the advice to check
            // the joint frequently.
            slot += KlaffendeKluftKritisch;
            slot += bohrbefund ? KlaffendeKluftKritischBohrbefund : KlaffendeKluftKritischOhneBohrbefund;
        } else if (kluft == 4) {
            // Reached only when answer 7 is not 1, because the branch before has taken the
            // critical case.
            slot += bohrbefund ? KlaffendeKluftBohrbefund : KlaffendeKluftOhneBohrbefund;
        }
    }
}

// The bedding joint in the upper half: chosen by answers 16, 15 and 14 in this order.
const char* FugeObenText(const Antworten& antworten) {
    // The order differs from ErmittleWasserbefund, which asks answer 14 before 15. If both are 1
    // and 16 is not, the bedding joint text names the agricultural substances while the joint text
    // of variant A names the bacteriological findings. Replacing these tests by that function
    // would change the report.
    if (antworten[16] == 1)
        return FugeObenAnthropogen;
    if (antworten[15] == 1)
        return FugeObenLandwirtschaftlich;
    if (antworten[14] == 1)
        return FugeObenBakteriologisch;
    return FugeOben;
}

// Returns one sentence or nullptr and leaves the appending to the caller. The pointers refer to
// constants with static lifetime, so nobody has to free them.
const char* SchichtfugenText(const Antworten& antworten) {
    const bool a = VarianteA(antworten);
    if (!a && !VarianteB(antworten))
        return nullptr;
    // Must come before the table lookup, since 6 is no row of Fugen and the joint would otherwise
    // go unmentioned.
    if (antworten[26] == 6) {
        // Variant A without recorded drilling anomalies asks for a redevelopment instead.
        if (a && antworten[4] == 0)
            return FugeObenNeuausbau;
        // Serves variant B for every value of answer 4, and variant A for every value except 0.
        return FugeObenText(antworten);
    }
    const Fugentexte* fuge = ZeileFuer(Fugen, antworten[26]);
    if (!fuge)
        return nullptr;
    // Tests for "not 1" rather than for 0, so any other code counts as no recorded anomaly. The
    // upper-half case above tests for 0 instead; the two conditions are not interchangeable.
    if (antworten[4] != 1)
        return fuge->ohneBohrbefund;
    return a ? fuge->mitBohrbefundA : fuge->mitBohrbefundB;
}

// Assigns instead of appending, since slot 15 belongs to the caverns alone here. For an answer 27
// without a row the slot stays as it was.
void ErmittleKavernen(const Antworten& antworten, std::string& slot) {
    if (antworten[27] == 5) {
        slot = KaverneObenKritisch;
        // One finding is enough, and the sentence does not name it, so the order of the three
        // tests has no effect.
        if (antworten[14] == 1 || antworten[15] == 1 || antworten[16] == 1)
            slot += KaverneHydrochemisch;
        return;
    }
    if (const Kaverntexte* kaverne = ZeileFuer(Kavernen, antworten[27]))
        slot = antworten[4] == 1 ? kaverne->mitBohrbefund : kaverne->ohneBohrbefund;
}

}  // namespace

// Has to run after ErmittleSperrrohrbefunde: both append to slot 14, and this function closes it.
// In the reverse order the casing findings would land behind the joints and the closing separator.
void ErmittleKluefteUndKavernen(const Antworten& antworten, Massnahmentext& slots) {
    HaengeKluefteAn(antworten, slots[14]);
    // SchichtfugenText may return nullptr, for example for an answer 26 without a row; nothing is
    // checked here before the call.
    HaengeAn(slots[14], SchichtfugenText(antworten));
    // Slot 14 is closed only after joints and bedding joints are in. In variant A this also ends
    // the casing text, which ErmittleSperrrohrbefunde leaves open.
    SchliesseAbsatz(slots[14]);

    // Slot 15 has no separator of its own: slot 16 begins with one.
    ErmittleKavernen(antworten, slots[15]);
}

}  // namespace quellwart::massnahmen
