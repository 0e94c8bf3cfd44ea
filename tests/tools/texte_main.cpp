// Test tool: reads one survey per line (39 answer codes separated by blanks) and prints
// for each a JSON object with its description, measures and summary text.

#include <iostream>
#include <sstream>
#include <string>

#include "app/scenario/Szenario.h"
#include "description/Beschreibung.h"
#include "measures/Massnahmen.h"
#include "summary/Zusammenfassung.h"

int main() {
    using namespace quellwart;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        std::istringstream ein(zeile);
        Antworten a;
        int code = 0;
        int frage = ErsteFrage;
        while (frage <= LetzteFrage && ein >> code) a[frage++] = static_cast<Code>(code);
        if (frage <= LetzteFrage) continue;
        std::string massnahmen;
        ErmittleMassnahmen(a, massnahmen);
        std::cout << "{\"beschreibung\":" << JsonText(ErstelleBeschreibung(a))
                  << ",\"massnahmen\":" << JsonText(massnahmen)
                  << ",\"zusammenfassung\":" << JsonText(Zusammenfassungstext(a)) << "}\n";
    }
}
