// SPDX-License-Identifier: GPL-3.0-or-later
// Slots 4 and 5: strong decline of yield (ochre clogging, regeneration), silting of the
// well bottom (pumping out, redevelopment), and a casing seat that cannot be judged.

#include "measures/Massnahmentext.h"

namespace quellwart::massnahmen {

namespace {

// The sentences on silting and the lost casing string. The yield-decline branch has its
// own wording ("Diese" for the redevelopment instead of "Dies").
struct Auflandungstexte {
    const char* feinkorn;     // answer 30 is 3
    const char* grobkorn;     // answer 30 is 2
    const char* kaverne;      // lost casing string, by the caverns (answer 27)
    const char* schichtfuge;  // lost casing string, by the bedding joints (answer 26)
};

constexpr Auflandungstexte OhneErgiebigkeitsabnahme = {
    " Die bedeutende Auflandung kann durch Abpumpen beseitigt werden. Eventuell ist auch eine Sanierung angebracht. Dabei wäre an einen Neuausbau (vollständige Verrohrung mit Ringraumhinterfüllung) zu denken.",
    " Die bedeutende Auflandung kann durch Abpumpen beseitigt werden. Es ist jedoch durchaus vorstellbar, dass langfristig eine Sanierung angedacht werden sollte.",
    " Dies könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Kaverne oder Auskolkung nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.",
    " Dies könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Schicht- oder Bankungsfuge nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.",
};

constexpr Auflandungstexte MitErgiebigkeitsabnahme = {
    " Dies wäre auch im Hinblick auf die bedeutende Auflandung sinnvoll. Eventuell ist durch die Auflandung auch eine Sanierung angebracht. Dabei wäre an einen Neuausbau (vollständige Verrohrung mit Ringraumhinterfüllung) zu denken.",
    " Dies wäre auch im Hinblick auf die bedeutende Auflandung sinnvoll. Es ist jedoch durchaus vorstellbar, dass in Bezug auf die Auflandung langfristig eine Sanierung angedacht werden sollte.",
    " Diese könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Kaverne oder Auskolkung nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.",
    " Diese könnte eventuell in Form einer verlorenen Rohrtour geschehen, falls sich die Schicht- oder Bankungsfuge nicht im oberen Brunnenteil befindet. Sonst wäre eher der Einbau einer vollständigen Verrohrung mit Ringraumhinterfüllung - also ein Neuausbau - vorzusehen.",
};

constexpr const char* VerockerungKritisch =
    " Durch die Abnahme der Ergiebigkeit des Brunnens zusammen mit der kritischen Einschätzung der Situation durch das TV-Untersuchungsteam oder Mitarbeiter des WVU scheint eine Verockerung sehr wahrscheinlich. Die geeignete Maßnahme ist eine Regenerierung, die auch das Entsanden und das Entfernen von Auflandungen durch Abpumpen beinhalten sollte.";
constexpr const char* Verockerung =
    " Die Abnahme der Ergiebigkeit des Brunnens scheint auf eine Verockerung hinzuweisen. Die geeignete Maßnahme ist eine Regenerierung, die eventuell ein Entsanden und Entfernen von Auflandungen durch Abpumpen beinhalten könnte.";
constexpr const char* AufsitzenNichtBeurteilbar =
    " Um genaue Erkenntnisse über das Aufsitzen des Sperrrohrs auf dem Fels gewinnen zu können, ist zunächst eine Regenerierung erforderlich.";

// Coarse silting (answer 30 is 2): the lost casing string, if any. The bedding joints
// take precedence; the caverns are looked at only without bedding joints.
void HaengeRohrtourAn(const Antworten& antworten, const Auflandungstexte& texte, std::string& slot) {
    if (antworten[26] < 2) {
        if (antworten[27] >= 2)
            slot += texte.kaverne;
    } else {
        slot += texte.schichtfuge;
    }
}

void ErmittleSlot4(const Antworten& antworten, std::string& slot) {
    if (antworten[12] != 2) {
        if (antworten[30] == 3) {
            slot = OhneErgiebigkeitsabnahme.feinkorn;
        } else if (antworten[30] == 2) {
            slot = OhneErgiebigkeitsabnahme.grobkorn;
            HaengeRohrtourAn(antworten, OhneErgiebigkeitsabnahme, slot);
        }
        return;
    }
    slot = antworten[7] == 1 ? VerockerungKritisch : Verockerung;
    if (antworten[30] == 2) {
        slot += MitErgiebigkeitsabnahme.grobkorn;
        HaengeRohrtourAn(antworten, MitErgiebigkeitsabnahme, slot);
    } else if (antworten[30] == 3) {
        slot += MitErgiebigkeitsabnahme.feinkorn;
    }
}

}  // namespace

void ErmittleErgiebigkeitUndAuflandung(const Antworten& antworten, Massnahmentext& slots) {
    ErmittleSlot4(antworten, slots[4]);
    // When the casing seat cannot be judged, slot 4 runs on into the slot 5 sentence;
    // otherwise slot 4 is closed even when empty (the lone separator is dropped later).
    if (antworten[24] != 4) {
        slots[4] += Absatztrenner;
    } else {
        slots[5] = AufsitzenNichtBeurteilbar;
        slots[5] += Absatztrenner;
    }
}

}  // namespace quellwart::massnahmen
