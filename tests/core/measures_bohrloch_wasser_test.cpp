// SPDX-License-Identifier: GPL-3.0-or-later
// Slots 7 to 13: turbidity, pitting, collapse, sanding, geophysics, surface influences
// and hydrochemistry.

#include <gtest/gtest.h>

#include "measures_testhilfe.h"

namespace quellwart {
namespace {

using namespace massnahmentest;

// Every text begins with a blank because sentences are joined directly, without anything in
// between; Trenner then closes the finished paragraph once. Expected for code 2 in question 31.
const std::string TruebeGleichmaessig =
    " Die Problematik der gleichmäßig auftretenden Trübe und Schwebstofführung sollte durch einen Neuausbau, d.h. den Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung, zu beheben sein.";
// Expected for code 3 in question 31, and the whole paragraph when question 3 names sandstone
// (code 2).
const std::string TruebeHorizont =
    " Da die Trübe und Schwebstofführung nur horizontgebunden auftritt oder bestimmten Ursachen zuordenbar ist, ist ganz allgemein eine Sanierung angebracht. Dies könnte eventuell durch den Einbau eines Sperrrohres einschließlich tieferer Abdichtung geschehen, falls sich die auffällige Stelle im oberen Brunnenabschnitt befindet.";
// Follows TruebeHorizont when the rock is not sandstone, as with code 3 in question 3. It never
// stands alone in these cases.
const std::string TruebeFoerdermodalitaeten =
    " Es könnte aber auch sein, dass bereits eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eine Besserung verursacht.";
// Slot 8 does not depend on question 32 alone: with surface influences and an otherwise
// unremarkable casing, the paragraph is dropped and slot 12 deals with the pitting.
const std::string Lochfrass =
    " Da offener Lochfraß festgestellt wurde, ist eine Sanierung in Form einer Reparatur oder eines Austausches des Sperrrohrs unabdingbar.";
const std::string Nachfall =
    " Da Nachfall zu einem Teil- oder Vollverschluß geführt hat, könnte wahrscheinlich das Erweitern bzw. Überbohren des vorhandenen Bohrlochs verbunden mit einem Neuausbau eine sinnvolle Lösung des Problems bieten.";
const std::string AbsandungBetriebsart =
    " Eine Änderung der Betriebsart bzw. der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) könnte bereits die Bohrlocherweiterung aufgrund von Absandung oder Schichtenaufblätterung bedeutend verlangsamen oder sogar zum Stillstand bringen.";
// Its opening words refer back to AbsandungBetriebsart, so it only makes sense directly after that
// text; question 28 brings both.
const std::string AbsandungSanierung =
    " Sollte dies nicht der Fall sein, scheint eine Sanierung angeraten. Diese könnte je nach Möglichkeit in Form des Einbaus einer verlorenen Rohrtour bestehen, falls sich die Absandungsstelle im unteren Brunnenteil befindet oder aber in Form eines Neuausbaus, d.h. dem Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung geschehen.";
// For code 0 in question 19, no geophysics at all. GeophysikNichtStandard is for a survey that
// exists but has "nein" in question 20, so the two exclude each other.
const std::string OhneGeophysik =
    " Ohne geophysikalische Untersuchungskampagne sind aussagekräftige Folgerungen kaum möglich. Deshalb sollte auf jeden Fall eine geophysikalische Untersuchung des Brunnens gemacht werden.";
const std::string GeophysikNichtStandard =
    " Es sollte eine erneute geophysikalische Untersuchungskampagne mit dem erforderlichen Standard gemacht werden, da die Untersuchung nicht dem gewünschten Standard entsprach.";
// Without TV records the state of the casing is unknown, so this one text replaces the six that
// follow, which are chosen by casing state, pitting and exceeded limits.
const std::string OberflaecheOhneTV =
    " Ohne TV-Untersuchung kann nicht sicher festgestellt werden, welche Gründe es für die Oberflächeneinflüsse gibt. Deshalb sollte auf jeden Fall eine TV-Befahrung des Brunnens gemacht werden.";
// This and OberflaecheLochfrass belong to a casing whose only finding is the pitting of question
// 32. Both already call for repair or replacement of the casing, which is what the paragraph in
// slot 8 would say.
const std::string OberflaecheLochfrassGrenzwert =
    " Da in den Wasserproben eindeutige Oberflächeneinflüsse erkennbar sind und die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend erforderlich. Diese sollte in Hinblick auf den Lochfraß in Form einer Sanierungsmaßnahme erfolgen, die aus Reparatur bzw. Austausch des Sperrrohres besteht; je nach Ursache der Oberflächeneinflüsse aber auch aus dem Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung bestehen kann.";
const std::string OberflaecheLochfrass =
    " Eventuell können die festgestellten Oberflächeneinflüsse bereits durch eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eingedämmt werden. Da durch den Lochfraß jedoch eine Sanierung erforderlich ist, sollte der Austausches des Sperrrohres oder eventuell der Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung vorgenommen werden. Dies könnte auch gleichzeitig die Problematik der Oberflächeneinflüsse eindämmen.";
// Neither casing finding nor pitting: the text looks for the cause in the aquifer instead of
// proposing casing work.
const std::string OberflaecheUnauffaelligGrenzwert =
    " Da in den Wasserproben eindeutige Oberflächeneinflüsse erkennbar sind und die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend erforderlich. Da jedoch am Sperrrohr keine Auffälligkeiten erkennbar sind, scheinen die Oberflächeneinflüsse über den Grundwasserleiter in den Brunnen zu gelangen. Es sollte dringend eine Abklärung der Herkunft dieser Einflüsse erfolgen. Eventuell kann sogar eine Gefährdung des Brunnenstandortes vorliegen.";
const std::string OberflaecheUnauffaellig =
    " Eventuell können die festgestellten Oberflächeneinflüsse bereits durch eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eingedämmt werden. Sollte dies keinen Erfolg bringen, sollte geklärt werden, woher die Einflüsse stammen, um entsprechende Massnahmen ergreifen zu können. Da bezüglich des Sperrrohres keine Auffälligkeiten festzustellen sind, ist vermutlich der Grundwasserleiter für die Einflüsse verantwortlich.";
// Used as soon as the casing shows a finding other than pitting, such as code 2 in question 22 or
// 23. It does not mention pitting, so the paragraph in slot 8 stays if question 32 is "ja".
const std::string OberflaecheAuffaelligGrenzwert =
    " Da in den Wasserproben eindeutige Oberflächeneinflüsse erkennbar sind und die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend erforderlich. Diese könnte in Form einer Sanierungsmaßnahme erfolgen, die aus Reparatur bzw. Austausch des Sperrrohres besteht; je nach Ursache aber auch aus dem Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung bestehen kann.";
// The same casing state without exceeded limits, for example code 3 in question 24 while 17 stays
// "nein".
const std::string OberflaecheAuffaellig =
    " Eventuell können die festgestellten Oberflächeneinflüsse bereits durch eine Änderung der Fördermodalitäten (z.B. geringere Entnahme pro Zeit über einen vergrößerten Zeitraum) eingedämmt werden. Sollte dies keinen Erfolg bringen, könnte eine Sanierung in Form eines Austausches des Sperrrohres oder eventuell in Form eines Einbau eines neuen Sperrrohres einschließlich tieferer Abdichtung den gewünschten Effekt erzielen.";
// This text and the four after it belong to questions 13 to 17 in that order, and are joined in
// that order within slot 13.
const std::string Anstieg =
    " Das seit längerer Zeit gleichmäßige Ansteigen eines oder mehrerer Analysenparameter sollte regelmäßig beobachtet werden.";
const std::string Bakteriologisch =
    " Erstmals sind bakteriologische Befunde aufgetreten. Es sollte durch regelmäßige Beobachtung untersucht werden, ob es sich um ein einmaliges Ereignis handelt oder ob von nun an öfter solche Befunde festzustellen sind. Eine Abklärung sollte auch durch erneute oder erstmalige Untersuchungen u.a. in der Suche nach der Ursache geschehen.";
// Matches Bakteriologisch except for the first sentence, so a change to the shared advice has to
// be made in both.
const std::string Landwirtschaftlich =
    " Erstmals sind Inhaltsstoffe aus landwirtschaftlicher Nutzung aufgetreten. Es sollte durch regelmäßige Beobachtung untersucht werden, ob es sich um ein einmaliges Ereignis handelt oder ob von nun an öfter solche Befunde festzustellen sind. Eine Abklärung sollte auch durch erneute oder erstmalige Untersuchungen u.a. in der Suche nach der Ursache geschehen.";
const std::string Anthropogen =
    " Es sind anthropogene Substanzen im Wasser aufgetreten. Eine Abklärung der Ursache sollte durch erneute oder erstmalige Untersuchungen geschehen. Eventuell könnte die Ursache am Sperrrohr zu finden sein, die durch eine Sanierung behoben werden könnte.";
// Depends on more than question 17: exceeded limits without a named finding give no text, whereas
// together with question 14 this sentence is added last.
const std::string Grenzwerte =
    " Die festgestellten Belastungen des Grundwassers haben zum Überschreiten der Grenzwerte der Trinkwasserverordnung geführt, deshalb ist eine Handlung dringend notwendig. Zunächst sollte durch erneute Untersuchungen und häufige Beobachtungen abgeklärt werden, wo die Ursache liegt und diese dann behoben werden.";

// Each case lists the answers that differ from the baseline and the slots that must then hold
// text. An empty list means that nothing may appear in slots 7 to 10, as in the first case and in
// the one without TV records.
TEST(MassnahmenBohrloch, TruebeLochfrassNachfallAbsandung) {
    const Fall faelle[] = {
        {"keine Befunde", {}, {}},
        {"Trübe über die ganze Wassersäule", {{31, 2}}, {{7, TruebeGleichmaessig + Trenner}}},
        {"Trübe horizontgebunden im Sandstein", {{31, 3}, {3, 2}}, {{7, TruebeHorizont + Trenner}}},
        {"Trübe horizontgebunden, kein Sandstein",
         {{31, 3}, {3, 3}},
         {{7, TruebeHorizont + TruebeFoerdermodalitaeten + Trenner}}},
        {"Lochfraß", {{32, 1}}, {{8, Lochfrass + Trenner}}},
        {"Nachfall", {{29, 1}}, {{9, Nachfall + Trenner}}},
        {"Absandung", {{28, 1}}, {{10, AbsandungBetriebsart + AbsandungSanierung + Trenner}}},
        {"ohne TV-Aufzeichnungen: keine Bohrlochbefunde", KeineTVAufzeichnungen, {}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 7, 10);
}

TEST(MassnahmenBohrloch, Geophysik) {
    // Without geophysics the dependent answers have to be set as well: 20 and 21 become not
    // applicable (8) and 35 becomes "nein" (0). Changing 19 alone would describe a survey that
    // contradicts itself.
    const Fall faelle[] = {
        {"Geophysik nach Standard", {}, {}},
        {"keine Geophysik, Frage 20 entfällt", {{19, 0}, {20, 8}, {21, 8}, {35, 0}}, {{11, OhneGeophysik + Trenner}}},
        {"Geophysik unter Standard", {{19, 3}, {20, 0}}, {{11, GeophysikNichtStandard + Trenner}}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 11, 11);
}

TEST(MassnahmenWasser, OberflaecheneinfluesseMitLochfrassSlot8) {
    // The choice narrows step by step: TV records, then casing findings, then pitting, then
    // limits. With 18, 32 and 17 at "ja", only slot 12 is filled; adding code 2 in question 23
    // brings slot 8 back and switches slot 12 to the general casing text.
    const Fall faelle[] = {
        {"ohne Oberflächeneinfluss zählt der Grenzwert hier nicht", {{17, 1}}, {}},
        {"ohne TV-Aufzeichnungen", Und(KeineTVAufzeichnungen, {{18, 1}}), {{12, OberflaecheOhneTV + Trenner}}},
        {"Sperrrohr unauffällig, Lochfraß, Grenzwert: Lochfraßabsatz entfällt",
         {{18, 1}, {32, 1}, {17, 1}},
         {{12, OberflaecheLochfrassGrenzwert + Trenner}}},
        {"Sperrrohr unauffällig, Lochfraß, kein Grenzwert: Lochfraßabsatz entfällt",
         {{18, 1}, {32, 1}},
         {{12, OberflaecheLochfrass + Trenner}}},
        {"Sperrrohr unauffällig, kein Lochfraß, Grenzwert",
         {{18, 1}, {17, 1}},
         {{12, OberflaecheUnauffaelligGrenzwert + Trenner}}},
        {"Sperrrohr unauffällig, kein Lochfraß, kein Grenzwert", {{18, 1}}, {{12, OberflaecheUnauffaellig + Trenner}}},
        {"Hinterströmung, Lochfraß, Grenzwert: Lochfraßabsatz bleibt",
         {{18, 1}, {23, 2}, {32, 1}, {17, 1}},
         {{8, Lochfrass + Trenner}, {12, OberflaecheAuffaelligGrenzwert + Trenner}}},
        {"Sperrrohr sitzt nicht auf, kein Grenzwert", {{18, 1}, {24, 3}}, {{12, OberflaecheAuffaellig + Trenner}}},
        {"Sperrrohrfußkaverne, Grenzwert",
         {{18, 1}, {22, 2}, {17, 1}},
         {{12, OberflaecheAuffaelligGrenzwert + Trenner}}},
    };
    // The range starts at 8 so that a dropped pitting paragraph is noticed, and runs to 13 because
    // several cases set question 17, which must not produce a hydrochemistry text by itself.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 8, 13);
}

TEST(MassnahmenWasser, Hydrochemie) {
    // Several findings share one paragraph, so Trenner appears once at the end and not after each
    // sentence. The first case sets all five answers to fix their order; the later ones show that
    // a text left out leaves no trace between its neighbours.
    const Fall faelle[] = {
        {"alle fünf Befunde in Fragenfolge, ein Absatz",
         {{13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}},
         {{13, Anstieg + Bakteriologisch + Landwirtschaftlich + Anthropogen + Grenzwerte + Trenner}}},
        {"Grenzwert allein: nichts", {{17, 1}}, {}},
        {"Grenzwert mit bakteriologischem Befund", {{14, 1}, {17, 1}}, {{13, Bakteriologisch + Grenzwerte + Trenner}}},
        {"nur Anstieg", {{13, 1}}, {{13, Anstieg + Trenner}}},
        {"landwirtschaftlich und anthropogen", {{15, 1}, {16, 1}}, {{13, Landwirtschaftlich + Anthropogen + Trenner}}},
    };
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 13, 13);
}

}  // namespace
}  // namespace quellwart
