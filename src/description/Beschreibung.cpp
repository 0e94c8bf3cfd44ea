// SPDX-License-Identifier: GPL-3.0-or-later
#include "description/Beschreibung.h"

namespace quellwart {

std::string ErstelleBeschreibung(const Antworten& antworten) {
    // Sections in their order, joined without separators: each brings its own line end.
    using Abschnittsroutine = std::string (*)(const Antworten&);
    static constexpr Abschnittsroutine Abschnitte[] = {
        BeschreibeSchichtenaufbau,
        BeschreibeTVUntersuchung,
        BeschreibeHydraulik,
        BeschreibeHydrochemie,
        BeschreibeGeophysik,
        BeschreibeSperrrohr,
        BeschreibeBrunnenbohrung,
        BeschreibeZeitveraenderlichkeit,
    };
    std::string beschreibung;
    for (Abschnittsroutine abschnitt : Abschnitte)
        beschreibung += abschnitt(antworten);
    return beschreibung;
}

}  // namespace quellwart
