#pragma once
// The individual description of the well, composed from eight section texts.

#include <string>

#include "model/Antworten.h"

namespace quellwart {

// The eight section routines. Each reads only the answers (and catalogue captions) and
// returns its whole section text (`Abschnitt` 1 to 8); none depends on another.
std::string BeschreibeSchichtenaufbau(const Antworten& antworten);        // Abschnitt 1
std::string BeschreibeTVUntersuchung(const Antworten& antworten);         // Abschnitt 2
std::string BeschreibeHydraulik(const Antworten& antworten);              // Abschnitt 3
std::string BeschreibeHydrochemie(const Antworten& antworten);            // Abschnitt 4
std::string BeschreibeGeophysik(const Antworten& antworten);              // Abschnitt 5
std::string BeschreibeSperrrohr(const Antworten& antworten);              // Abschnitt 6
std::string BeschreibeBrunnenbohrung(const Antworten& antworten);         // Abschnitt 7
std::string BeschreibeZeitveraenderlichkeit(const Antworten& antworten);  // Abschnitt 8

// Runs the eight section routines and joins their texts (`Beschreibung`).
std::string ErstelleBeschreibung(const Antworten& antworten);

}  // namespace quellwart
