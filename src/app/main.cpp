// quellwart: the decision key as a desktop program.

#include <QApplication>

#include "dialogue/Dialog.h"
#include "evaluation/Druckablauf.h"
#include "model/Antworten.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Uebersetzung.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quellwart"));
    // Pages are hidden and shown all the time; the program ends only through its own
    // end action, never because no window happens to be visible.
    QApplication::setQuitOnLastWindowClosed(false);
    quellwart::LadeDeutscheUebersetzung(app);

    quellwart::Erhebung erhebung;
    quellwart::QtOberflaeche ui;
    quellwart::QtDrucker drucksystem(ui);
    quellwart::Druckablauf drucker(drucksystem, ui);
    ui.beiProgrammende = [] { QCoreApplication::quit(); };
    quellwart::Dialog dialog(erhebung, ui, drucker);
    dialog.ProgrammStart();
    return QApplication::exec();
}
