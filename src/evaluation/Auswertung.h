// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluation page `frmAuswertung`: shows the description or the measures, reopens
// the answer summary, prints, and ends the survey.

#include <string_view>

namespace quellwart {

struct Auswertungsumfeld;

// Load sequence: computes `Beschreibung` and `Massnahmen` and opens in description mode.
void LadeAuswertung(Auswertungsumfeld& umfeld);
void KlickAuswertung(Auswertungsumfeld& umfeld, std::string_view knopf);

}  // namespace quellwart
