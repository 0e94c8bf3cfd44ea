// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Uebersetzung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quellwart {

// Sets the default locale first, so it stays German even when the translation file fails to load.
bool LadeDeutscheUebersetzung(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    // Installing takes no ownership; the application, as parent, keeps the translator alive.
    QApplication::installTranslator(uebersetzer);
    return true;
}

}  // namespace quellwart
