// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions of the summary page `frmAntwortenübersicht`.

#include <string_view>

namespace quellwart::uebersicht {
inline constexpr std::string_view Caption = "Zusammenfassung Ihrer Antworten";
inline constexpr std::string_view Ueberschrift = "lblÜberschriftÜbersicht";  // shows the caption
inline constexpr std::string_view TextLabel = "lblFragen";
inline constexpr std::string_view Knopf = "cmdAntwortenübersicht";
inline constexpr std::string_view KnopfCaption = "&Weiter zur Auswertung";
}  // namespace quellwart::uebersicht
