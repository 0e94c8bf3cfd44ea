// SPDX-License-Identifier: GPL-3.0-or-later
// Slots 4 and 5: yield decline, silting of the well bottom, casing seat not judgeable.

#include <gtest/gtest.h>

#include "measures_testhilfe.h"

namespace quellwart {
namespace {

using namespace massnahmentest;

// Checks which yield and silting text lands in slots 4 and 5 for a given set of answers. The
// sentences are held as constants that begin with a space, so rows can join them with plus into
// the expected paragraph. A row pairs a description with question and answer codes and with the
// text expected per slot, and one loop hands the rows to PruefeSlots. The table is local to the
// test body, so the joins run after the namespace-scope strings have been initialised.
const std::string FeinkornOhneAbnahme =
    " Die bedeutende Auflandung kann durch Abpumpen beseitigt werden. Eventuell ist auch eine Sanierung angebracht. Dabei wäre an einen Neuausbau (vollständige Verrohrung mit Ringraumhinterfüllung) zu denken.";
const std::string GrobkornOhneAbnahme =
    " Die bedeutende Auflandung kann durch Abpumpen beseitigt werden. Es ist jedoch durchaus vorstellbar, dass langfristig eine Sanierung angedacht werden sollte.";
// Picked when question 26 is at 1 and question 27 reports a cavern. It differs from
// RohrtourKaverneMitAbnahme only in its first word, "Dies" against "Diese", so the two are not
// interchangeable.
const std::string RohrtourKaverne =
    " Dies könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Kaverne oder Auskolkung nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.";
const std::string RohrtourFuge =
    " Dies könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Schicht- oder Bankungsfuge nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.";
// Expected when {12, 2} comes together with {7, 1}; without {7, 1} the milder Verockerung takes
// its place.
const std::string VerockerungKritisch =
    " Durch die Abnahme der Ergiebigkeit des Brunnens zusammen mit der kritischen Einschätzung der Situation durch das TV-Untersuchungsteam oder Mitarbeiter des WVU scheint eine Verockerung sehr wahrscheinlich. Die geeignete Maßnahme ist eine Regenerierung, die auch das Entsanden und das Entfernen von Auflandungen durch Abpumpen beinhalten sollte.";
const std::string Verockerung =
    " Die Abnahme der Ergiebigkeit des Brunnens scheint auf eine Verockerung hinzuweisen. Die geeignete Maßnahme ist eine Regenerierung, die eventuell ein Entsanden und Entfernen von Auflandungen durch Abpumpen beinhalten könnte.";
// "Dies" points back to the Regenerierung recommended just before, so this sentence only makes
// sense after Verockerung or VerockerungKritisch.
const std::string GrobkornMitAbnahme =
    " Dies wäre auch im Hinblick auf die bedeutende Auflandung sinnvoll. Es ist jedoch durchaus vorstellbar, dass in Bezug auf die Auflandung langfristig eine Sanierung angedacht werden sollte.";
const std::string RohrtourKaverneMitAbnahme =
    " Diese könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Kaverne oder Auskolkung nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.";
const std::string RohrtourFugeMitAbnahme =
    " Diese könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Schicht- oder Bankungsfuge nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.";
// No Rohrtour sentence follows this one: the fine-grained row sets {26, 6} and still expects the
// paragraph to end here.
const std::string FeinkornMitAbnahme =
    " Dies wäre auch im Hinblick auf die bedeutende Auflandung sinnvoll. Eventuell ist durch die Auflandung auch eine Sanierung angebracht. Dabei wäre an einen Neuausbau (vollständige Verrohrung mit Ringraumhinterfüllung) zu denken.";
// Goes to slot 5 and is triggered by {24, 4}, whether or not slot 4 holds text.
const std::string AufsitzenNichtBeurteilbar =
    " Um genaue Erkenntnisse über das Aufsitzen des Sperrrohrs auf dem Fels gewinnen zu können, ist zunächst eine Regenerierung erforderlich.";

// The rows pin down where the closing Trenner goes. Slot 4 normally ends with it, even when it has
// no sentence, but with {24, 4} it moves to the end of slot 5, so both slots read as one
// paragraph. They also fix the precedence for coarse silting: {26, 3} with {27, 4} yields only the
// joint sentence, while {26, 1} with {27, 2} yields the cavern one.
TEST(MassnahmenErgiebigkeit, SlotsVierUndFuenf) {
    const Fall faelle[] = {
        {"keine Abweichung, keine Auflandung: nur der Trenner", {}, {{4, Trenner}}},
        {"Ergiebigkeit erhöht, feinkörnige Auflandung: Fugen und Kavernen zählen nicht",
         {{12, 1}, {30, 3}, {26, 4}, {27, 3}},
         {{4, FeinkornOhneAbnahme + Trenner}}},
        {"grobkörnige Auflandung ohne Fuge und Kaverne",
         {{30, 2}, {26, 1}, {27, 1}},
         {{4, GrobkornOhneAbnahme + Trenner}}},
        {"grobkörnige Auflandung mit Kaverne",
         {{30, 2}, {26, 1}, {27, 2}},
         {{4, GrobkornOhneAbnahme + RohrtourKaverne + Trenner}}},
        {"grobkörnige Auflandung: Fuge vor Kaverne",
         {{12, 1}, {30, 2}, {26, 3}, {27, 4}},
         {{4, GrobkornOhneAbnahme + RohrtourFuge + Trenner}}},
        {"Ergiebigkeit verringert, unkritisch, keine Auflandung", {{12, 2}}, {{4, Verockerung + Trenner}}},
        {"verringert, kritisch, grobkörnig mit Kaverne",
         {{12, 2}, {7, 1}, {30, 2}, {26, 1}, {27, 5}},
         {{4, VerockerungKritisch + GrobkornMitAbnahme + RohrtourKaverneMitAbnahme + Trenner}}},
        {"verringert, grobkörnig mit Fuge",
         {{12, 2}, {30, 2}, {26, 2}, {27, 3}},
         {{4, Verockerung + GrobkornMitAbnahme + RohrtourFugeMitAbnahme + Trenner}}},
        {"verringert, grobkörnig ohne Fuge und Kaverne",
         {{12, 2}, {30, 2}},
         {{4, Verockerung + GrobkornMitAbnahme + Trenner}}},
        {"verringert, kritisch, feinkörnig",
         {{12, 2}, {7, 1}, {30, 3}, {26, 6}},
         {{4, VerockerungKritisch + FeinkornMitAbnahme + Trenner}}},
        {"ohne TV-Aufzeichnungen, verringert", Und(KeineTVAufzeichnungen, {{12, 2}}), {{4, Verockerung + Trenner}}},
        {"ohne TV-Aufzeichnungen, unverändert", KeineTVAufzeichnungen, {{4, Trenner}}},
        {"Aufsitzen nicht beurteilbar, Slot 4 leer: kein Trenner in Slot 4",
         {{24, 4}},
         {{5, AufsitzenNichtBeurteilbar + Trenner}}},
        {"Aufsitzen nicht beurteilbar, Slot 4 gefüllt: ein Absatz",
         {{24, 4}, {12, 2}},
         {{4, Verockerung}, {5, AufsitzenNichtBeurteilbar + Trenner}}},
    };
    // The bounds 4 and 5 cover both slots in one check, which is needed because the separator
    // moves between them.
    for (const Fall& fall : faelle)
        PruefeSlots(fall, 4, 5);
}

}  // namespace
}  // namespace quellwart
