// SPDX-License-Identifier: GPL-3.0-or-later
// Slots 7 to 13: turbidity, pitting corrosion, collapse, sanding, geophysical logging,
// surface influences in the water and the hydrochemical findings.

#include "measures/Massnahmentext.h"
#include "model/Frageoperationen.h"

namespace quellwart::massnahmen {

namespace {

// Fills seven neighbouring slots with fixed German sentences, chosen by comparing answers with
// constants. `ErmittleBohrlochUndWasser` is the entry and works through the slots in ascending
// order. Its helpers receive the one slot they fill, except the rule for slot 12, which gets the
// whole set because it also reaches back to slot 8. Where no rule matches, a slot gets no
// sentence. The sentences begin with a blank, so they can be appended to one another directly, and
// the slots must arrive empty because the hydrochemistry rule appends to what it finds.
constexpr const char* TruebeGleichmaessig =
    " Die Problematik der gleichmäßig auftretenden Trübe und Schwebstofführung sollte durch einen Neuausbau, d.h. den Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung, zu beheben sein.";
constexpr const char* TruebeHorizontgebunden =
    " Da die Trübe und Schwebstofführung nur horizontgebunden auftritt oder bestimmten Ursachen zuordenbar ist, ist ganz allgemein eine Sanierung angebracht. Dies könnte eventuell durch den Einbau eines Sperrrohres einschließlich tieferer Abdichtung geschehen, falls sich die auffällige Stelle im oberen Brunnenabschnitt befindet.";
// Worded as an alternative ("aber auch") to the text before it, so it is appended to
// `TruebeHorizontgebunden` and does not stand alone.
constexpr const char* TruebeFoerdermodalitaeten =
    " Es könnte aber auch sein, dass bereits eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eine Besserung verursacht.";

// Goes into slot 8 and is withdrawn again when the text chosen for slot 12 deals with the pitting
// itself.
constexpr const char* Lochfrass =
    " Da offener Lochfraß festgestellt wurde, ist eine Sanierung in Form einer Reparatur oder eines Austausches des Sperrrohrs unabdingbar.";
constexpr const char* Nachfall =
    " Da Nachfall zu einem Teil- oder Vollverschluß geführt hat, könnte wahrscheinlich das Erweitern bzw. Überbohren des vorhandenen Bohrlochs verbunden mit einem Neuausbau eine sinnvolle Lösung des Problems bieten.";
constexpr const char* AbsandungBetriebsart =
    " Eine Änderung der Betriebsart bzw. der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) könnte bereits die Bohrlocherweiterung aufgrund von Absandung oder Schichtenaufblätterung bedeutend verlangsamen oder sogar zum Stillstand bringen.";
// Opens with "Sollte dies nicht der Fall sein", which refers to the change of operation, so it has
// to follow `AbsandungBetriebsart`.
constexpr const char* AbsandungSanierung =
    " Sollte dies nicht der Fall sein, scheint eine Sanierung angeraten. Diese könnte je nach Möglichkeit in Form des Einbaus einer verlorenen Rohrtour bestehen, falls sich die Absandungsstelle im unteren Brunnenteil befindet oder aber in Form eines Neuausbaus, d.h. dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung geschehen.";

constexpr const char* GeophysikFehlt =
    " Ohne geophysikalische Untersuchungskampagne sind aussagekräftige Folgerungen kaum möglich. Deshalb sollte auf jeden Fall eine geophysikalische Untersuchung des Brunnens gemacht werden.";
constexpr const char* GeophysikNichtStandard =
    " Es sollte eine erneute geophysikalische Untersuchungskampagne mit dem erforderlichen Standard gemacht werden, da die Untersuchung nicht dem gewünschten Standard entsprach.";

// Surface influences (answer 18 is "ja").
constexpr const char* OberflaecheOhneTV =
    " Ohne TV-Untersuchung kann nicht sicher festgestellt werden, welche Gründe es für die Oberflächeneinflüsse gibt. Deshalb sollte auf jeden Fall eine TV-Befahrung des Brunnens gemacht werden.";

// By the state of the casing, one text for exceeded limit values (answer 17 "ja") and
// one for the other cases.
struct Oberflaechentexte {
    const char* grenzwertUeberschritten;
    const char* sonst;
};
// Casing without findings (answers 22, 23, 24 all 1), pitting found.
constexpr Oberflaechentexte OberflaecheLochfrass = {
    " Da in den Wasserproben eindeutige Oberflächeneinflüsse erkennbar sind und die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend erforderlich. Diese sollte in Hinblick auf den Lochfraß in Form einer Sanierungsmaßnahme erfolgen, die aus Reparatur bzw. Austausch des Sperrrohres besteht; je nach Ursache der Oberflächeneinflüsse aber auch aus dem Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung bestehen kann.",
    " Eventuell können die festgestellten Oberflächeneinflüsse bereits durch eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eingedämmt werden. Da durch den Lochfraß jedoch eine Sanierung erforderlich ist, sollte der Austausches des Sperrrohres oder eventuell der Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung vorgenommen werden. Dies könnte auch gleichzeitig die Problematik der Oberflächeneinflüsse eindämmen.",
};
// Casing without findings and no pitting: the influences come through the aquifer.
constexpr Oberflaechentexte OberflaecheSperrrohrUnauffaellig = {
    " Da in den Wasserproben eindeutige Oberflächeneinflüsse erkennbar sind und die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend erforderlich. Da jedoch am Sperrrohr keine Auffälligkeiten erkennbar sind, scheinen die Oberflächeneinflüsse über den Grundwasserleiter in den Brunnen zu gelangen. Es sollte dringend eine Abklärung der Herkunft dieser Einflüsse erfolgen. Eventuell kann sogar eine Gefährdung des Brunnenstandortes vorliegen.",
    " Eventuell können die festgestellten Oberflächeneinflüsse bereits durch eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eingedämmt werden. Sollte dies keinen Erfolg bringen, sollte geklärt werden, woher die Einflüsse stammen, um entsprechende Massnahmen ergreifen zu können. Da bezüglich des Sperrrohres keine Auffälligkeiten festzustellen sind, ist vermutlich der Grundwasserleiter für die Einflüsse verantwortlich.",
};
// A finding at the casing (at least one of answers 22, 23, 24 is not 1).
constexpr Oberflaechentexte OberflaecheSperrrohrAuffaellig = {
    " Da in den Wasserproben eindeutige Oberflächeneinflüsse erkennbar sind und die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend erforderlich. Diese könnte in Form einer Sanierungsmaßnahme erfolgen, die aus Reparatur bzw. Austausch des Sperrrohres besteht; je nach Ursache aber auch aus dem Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung bestehen kann.",
    " Eventuell können die festgestellten Oberflächeneinflüsse bereits durch eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eingedämmt werden. Sollte dies keinen Erfolg bringen, könnte eine Sanierung in Form eines Austausches des Sperrrohres oder eventuell in Form eines Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung den gewünschten Effekt erzielen.",
};

// Hydrochemistry: one sentence per answer 13 to 17 that is "ja", in question order.
struct Hydrochemiesatz {
    // The question number is used directly as the index into the answers, and the sentence is
    // taken when that answer is 1.
    int frage;
    const char* text;
};
// The order of the entries is the order of the sentences in the paragraph. A further entry needs
// no change to the loop, but the rule on exceeded limit values below it knows just the questions
// 13 to 16 as causes.
constexpr Hydrochemiesatz Hydrochemiesaetze[] = {
    {13,
     " Das seit längerer Zeit gleichmäßige Ansteigen eines oder mehrerer Analysenparameter sollte regelmäßig beobachtet werden."},
    {14,
     " Erstmals sind bakteriologische Befunde aufgetreten. Es sollte durch regelmäßige Beobachtung untersucht werden, ob es sich um ein einmaliges Ereignis handelt oder ob von nun an öfter solche Befunde festzustellen sind. Eine Abklärung sollte auch durch erneute oder erstmalige Untersuchungen u.a. in der Suche nach der Ursache geschehen."},
    {15,
     " Erstmals sind Inhaltsstoffe aus landwirtschaftlicher Nutzung aufgetreten. Es sollte durch regelmäßige Beobachtung untersucht werden, ob es sich um ein einmaliges Ereignis handelt oder ob von nun an öfter solche Befunde festzustellen sind. Eine Abklärung sollte auch durch erneute oder erstmalige Untersuchungen u.a. in der Suche nach der Ursache geschehen."},
    {16,
     " Es sind anthropogene Substanzen im Wasser aufgetreten. Eine Abklärung der Ursache sollte durch erneute oder erstmalige Untersuchungen geschehen. Eventuell könnte die Ursache am Sperrrohr zu finden sein, die durch eine Sanierung behoben werden könnte."},
    {17,
     " Die festgestellten Belastungen des Grundwassers haben zum Überschreiten der Grenzwerte der Trinkwasserverordnung geführt, deshalb ist eine Handlung dringend notwendig. Zunächst sollte durch erneute Untersuchungen und häufige Beobachtungen abgeklärt werden, wo die Ursache liegt und diese dann behoben werden."},
};

void ErmittleTruebe(const Antworten& antworten, std::string& slot) {
    // Values other than 2 and 3 leave the slot without a sentence about turbidity.
    if (antworten[31] == 2) {
        slot = TruebeGleichmaessig;
    } else if (antworten[31] == 3) {
        slot = TruebeHorizontgebunden;
        // With answer 31 at 3 and answer 3 at 2 the slot holds the horizon text alone; with
        // another answer 3 the advice on pumping follows it.
        if (antworten[3] != 2)
            slot += TruebeFoerdermodalitaeten;  // not in sandstone
    }
    // Runs whether or not a sentence was chosen. `FuegeMassnahmenAn` later drops a slot that holds
    // just one separator, so a topic without findings leaves no gap in the text.
    SchliesseAbsatz(slot);
}

void ErmittleGeophysik(const Antworten& antworten, std::string& slot) {
    // Missing logging is tested first, so the slot asks either for a first campaign or for a
    // repeated one, never for both.
    if (OhneGeophysik(antworten))
        slot = GeophysikFehlt;
    else if (antworten[20] == 0)
        slot = GeophysikNichtStandard;
    SchliesseAbsatz(slot);
}

// Slot 12. Where the casing is sound but pitting was found, this text also covers the
// pitting, and the pitting paragraph of slot 8 is withdrawn.
void ErmittleOberflaecheneinfluesse(const Antworten& antworten, Massnahmentext& slots) {
    // Without surface influences slot 12 stays as it came, even without a closing separator, and
    // the pitting paragraph in slot 8 is kept.
    if (antworten[18] != 1)
        return;
    std::string& slot = slots[12];
    // Without TV records the state of the casing is not consulted: the slot asks for the
    // inspection, and slot 8 keeps its paragraph.
    if (OhneTVAufzeichnungen(antworten)) {
        slot = OberflaecheOhneTV;
    } else {
        // One answer other than 1 is enough to count as a finding at the casing. With 22 and 23 at
        // 1 but 24 at 2, the text for a conspicuous casing is used, even if pitting was found.
        const bool sperrrohrUnauffaellig = antworten[22] == 1 && antworten[23] == 1 && antworten[24] == 1;
        // Starts with the text for a casing with findings; the two branches below replace it when
        // the casing is sound. The pointer refers to constants, and the chosen sentence is copied
        // into the slot.
        const Oberflaechentexte* texte = &OberflaecheSperrrohrAuffaellig;
        if (sperrrohrUnauffaellig && antworten[32] != 0) {
            texte = &OberflaecheLochfrass;
            // This empties the slot completely, including whatever `SchliesseAbsatz` left there.
            // It works just because slot 8 was filled earlier; filled after this rule, the pitting
            // would be described twice.
            slots[8].clear();
        } else if (sperrrohrUnauffaellig) {
            texte = &OberflaecheSperrrohrUnauffaellig;
        }
        // Example: answers 22, 23, 24, 32 and 17 all at 1, with TV records, select the pitting
        // text for exceeded limit values, and slot 8 is empty afterwards. With 17 at 0 the milder
        // text of the same pair is taken.
        slot = antworten[17] == 1 ? texte->grenzwertUeberschritten : texte->sonst;
    }
    SchliesseAbsatz(slot);
}

void ErmittleHydrochemie(const Antworten& antworten, std::string& slot) {
    // Several findings add up: answers 14 and 17 at 1 give the bacteriological sentence followed
    // by the one on limit values.
    for (const Hydrochemiesatz& satz : Hydrochemiesaetze)
        if (antworten[satz.frage] == 1)
            slot += satz.text;
    // Exceeded limit values alone, without any of the findings 13 to 16, say nothing here.
    if (GrenzwerteOhneUrsacheAus13Bis16(antworten))
        slot.clear();
    // Comes after the clearing, so that a cleared slot is closed in the same way as one that never
    // received a sentence.
    SchliesseAbsatz(slot);
}

}  // namespace

// The order matters between slots 8 and 12: slot 12 may withdraw the pitting paragraph, so that
// paragraph has to be written and closed before. The other slots do not read one another.
void ErmittleBohrlochUndWasser(const Antworten& antworten, Massnahmentext& slots) {
    ErmittleTruebe(antworten, slots[7]);

    // Just the answer 1 sets the paragraph; the same holds for the collapse and sanding rules
    // below.
    if (antworten[32] == 1)
        slots[8] = Lochfrass;
    SchliesseAbsatz(slots[8]);

    if (antworten[29] == 1)
        slots[9] = Nachfall;
    SchliesseAbsatz(slots[9]);

    if (antworten[28] == 1) {
        // Assigning first and appending second joins the two constants inside the string; adding
        // two plain character pointers would not compile. The result advises changing the
        // operation first and rebuilding if that does not help.
        slots[10] = AbsandungBetriebsart;
        slots[10] += AbsandungSanierung;
    }
    SchliesseAbsatz(slots[10]);

    ErmittleGeophysik(antworten, slots[11]);
    // Receives all slots instead of `slots[12]` alone, because it may also clear slot 8.
    ErmittleOberflaecheneinfluesse(antworten, slots);
    ErmittleHydrochemie(antworten, slots[13]);
}

}  // namespace quellwart::massnahmen
