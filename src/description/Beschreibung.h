// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The individual description of the well, composed from eight section texts.

#include <string>

#include "model/Antworten.h"

namespace quellwart {

// The eight section routines. Each reads only the answers (and catalogue captions) and
// returns its whole section text (sections 1 to 8); none depends on another.
std::string BeschreibeSchichtenaufbau(const Antworten& antworten);        // section 1
std::string BeschreibeTVUntersuchung(const Antworten& antworten);         // section 2
std::string BeschreibeHydraulik(const Antworten& antworten);              // section 3
std::string BeschreibeHydrochemie(const Antworten& antworten);            // section 4
std::string BeschreibeGeophysik(const Antworten& antworten);              // section 5
std::string BeschreibeSperrrohr(const Antworten& antworten);              // section 6
std::string BeschreibeBrunnenbohrung(const Antworten& antworten);         // section 7
std::string BeschreibeZeitveraenderlichkeit(const Antworten& antworten);  // section 8

// Runs the eight section routines and joins their texts (`Beschreibung`).
std::string ErstelleBeschreibung(const Antworten& antworten);

}  // namespace quellwart
