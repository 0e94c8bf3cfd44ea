// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// German texts for Qt's own dialog buttons ("Ja", "Nein", "OK"), whatever the
// system's language.

class QApplication;

namespace quellwart {

// Installs Qt's German translation and makes German the default locale. False when
// the translation file could not be loaded (the buttons then keep Qt's own texts).
bool LadeDeutscheUebersetzung(QApplication& app);

}  // namespace quellwart
