#pragma once
// The evaluation page `frmAuswertung`: shows the description or the measures, reopens
// the answer summary, prints, and ends the survey.

#include <string_view>

namespace quellwart {

class Dialog;

// Load sequence: computes `Beschreibung` and `Massnahmen` and opens in description mode.
void LadeAuswertung(Dialog& dialog);
void KlickAuswertung(Dialog& dialog, std::string_view knopf);

}  // namespace quellwart
