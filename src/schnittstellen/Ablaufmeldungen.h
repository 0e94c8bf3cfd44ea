// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The titles of the message boxes, and the messages of the page flow: an open question,
// exceeded limits without a cause, and the question before cancelling.

#include <string_view>

namespace quellwart::texte {
inline constexpr std::string_view TitelAchtung = "Achtung!";
inline constexpr std::string_view TitelWiderspruch = "Achtung Widerspruch!";
inline constexpr std::string_view TitelFrage = "Frage:";

inline constexpr std::string_view UnbeantwortetVor = "Beantworten Sie bitte alle Fragen auf dieser Seite! Die Frage ";
inline constexpr std::string_view UnbeantwortetNach = " wurde noch nicht beantwortet!";
inline constexpr std::string_view GrenzwerteOhneUrsache =
    "Es muß eine Ursache geben, damit die Grenzwerte der Trinkwasserverordnung überschritten werden können! Beantworten Sie bitte eine der Fragen 13 - 16 oder 18 mit 'ja'!";
inline constexpr std::string_view WirklichAbbrechen =
    "Möchten Sie wirklich abbrechen? Wenn Sie 'ja' klicken, werden alle Daten gelöscht und es erscheint die Startseite.";
}  // namespace quellwart::texte
