// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Captions and control names of the evaluation page `frmAuswertung` and the print page
// `frmAusdruck`.

#include <string_view>

namespace quellwart::auswertung {
// Holds the fixed strings of two pages as compile-time constants, control names beside visible
// captions and headings, with one namespace per page and no logic or state.
inline constexpr std::string_view Caption = "Auswertung";
inline constexpr std::string_view Ueberschrift = "lblÜberschriftAuswertung";
inline constexpr std::string_view Ergebnis = "lblErgebnis";
inline constexpr std::string_view KnopfUebersicht = "cmdAntwortenübersicht";
inline constexpr std::string_view KnopfBeschreibung = "cmdBeschreibung";
inline constexpr std::string_view KnopfMassnahmen = "cmdMaßnahmen";
inline constexpr std::string_view KnopfDrucken = "cmdDruckenAuswertung";
inline constexpr std::string_view KnopfPdf = "cmdPdf";
inline constexpr std::string_view KnopfBeenden = "cmdBeendenAuswertung";

inline constexpr std::string_view UeberschriftBeschreibung =
    "Individuelle Beschreibung des Brunnens anhand der Beantwortung der Fragebögen";
inline constexpr std::string_view UeberschriftMassnahmen =
    "Vorgeschlagene Maßnahmen zur beschriebenen Brunnensituation";

// By the usual Windows caption convention, `&` marks the following letter as the access key. The
// six letters A, I, V, D, P and B are all different; the PDF caption marks its second word because
// A is already taken. A new caption needs a letter that is still free.
inline constexpr std::string_view CaptionUebersicht = "&Antwortenübersicht";
inline constexpr std::string_view CaptionBeschreibung = "&Individuelle Beschreibung";
inline constexpr std::string_view CaptionMassnahmen = "&Vorgeschlagene Maßnahmen";
inline constexpr std::string_view CaptionDrucken = "&Drucken der Ergebnisse";
inline constexpr std::string_view CaptionPdf = "Als &PDF speichern…";
inline constexpr std::string_view CaptionBeenden = "&Beenden";
}  // namespace quellwart::auswertung

namespace quellwart::ausdruck {
// `Caption` and `Ueberschrift` also exist in `auswertung` with other values, so code that opens
// both namespaces with using directives must still qualify these names.
inline constexpr std::string_view Caption = "Ausdruckbild";
inline constexpr std::string_view Ueberschrift = "lblÜberschriftAusdruck";
inline constexpr std::string_view Text = "lblAusdruck";
inline constexpr std::string_view Uebersicht = "lblAntwortenübersicht";
inline constexpr std::string_view UebersichtVorspann = "Antwortenübersicht";
}  // namespace quellwart::ausdruck
