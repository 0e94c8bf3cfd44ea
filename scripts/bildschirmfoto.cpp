// SPDX-License-Identifier: GPL-3.0-or-later
// quellwart-bildschirmfoto STEPS OUT.png: starts the program as it is installed, plays the
// "click PAGE CONTROL" lines of STEPS (the scenario file format), waits until the window
// manager has placed the windows and saves the whole screen to OUT.png.
// Used by scripts/bildschirmfotos.sh under Xvfb for the README's screenshots.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "app/Programm.h"
#include "dialogue/Dialog.h"
#include "evaluation/Auswertungsseiten.h"
#include "evaluation/Druckablauf.h"
#include "model/Antworten.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace {

[[noreturn]] void Abbruch(const QString& text) {
    std::fprintf(stderr, "quellwart-bildschirmfoto: %s\n", qPrintable(text));
    std::exit(2);
}

QWidget* SichtbareSeite(const QString& name) {
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (fenster->objectName() == name && fenster->isVisible())
            return fenster;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3)
        Abbruch(QStringLiteral("usage: quellwart-bildschirmfoto STEPS OUT.png"));
    quellwart::RichteProgrammEin(app);

    quellwart::Erhebung erhebung;
    quellwart::QtOberflaeche ui;
    quellwart::QtDrucker drucksystem(ui);
    quellwart::Druckablauf drucker(drucksystem, ui);
    ui.beiProgrammende = [] { Abbruch(QStringLiteral("the steps end the program")); };
    quellwart::Dialog dialog(erhebung, ui, drucker);
    quellwart::Auswertungsseiten auswertung(dialog);
    dialog.ProgrammStart();

    // The steps choose answers without contradictions; a message box would wait for a user.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            Abbruch(QStringLiteral("unexpected message box: ") + box->windowTitle());
    });
    wache.start(200);

    QFile datei(QString::fromLocal8Bit(argv[1]));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        Abbruch(QStringLiteral("cannot read ") + datei.fileName());
    QTextStream schritte(&datei);
    int zeile = 0;
    while (!schritte.atEnd()) {
        const QString schritt = schritte.readLine().trimmed();
        ++zeile;
        if (schritt.isEmpty() || schritt.startsWith(u'#'))
            continue;
        const QStringList teile = schritt.split(u' ', Qt::SkipEmptyParts);
        if (teile.size() != 3 || teile[0] != QStringLiteral("click"))
            Abbruch(QStringLiteral("line %1: only \"click PAGE CONTROL\" steps").arg(zeile));
        QWidget* seite = SichtbareSeite(teile[1]);
        auto* knopf = seite ? seite->findChild<QAbstractButton*>(teile[2]) : nullptr;
        if (!knopf)
            Abbruch(QStringLiteral("line %1: %2 is not on a shown page").arg(zeile).arg(teile[2]));
        knopf->click();
        QApplication::processEvents();
    }

    QTimer::singleShot(1500, [&] {
        const QString ziel = QString::fromLocal8Bit(argv[2]);
        if (!QGuiApplication::primaryScreen()->grabWindow(0).save(ziel, "PNG"))
            Abbruch(QStringLiteral("cannot write ") + ziel);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
