// quellwart: the decision key as a desktop program.

#include <QApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/Programm.h"
#include "dialogue/Dialog.h"
#include "evaluation/Druckablauf.h"
#include "model/Antworten.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace {

// Qt's messages while the platform plugin starts. When no display can be reached, Qt
// reports it as a fatal message and aborts; instead the program says so in one line and
// ends with exit code 1. Other messages of the start are passed on once it succeeded.
QtMessageHandler qtAusgabe = nullptr;
QList<std::pair<QtMsgType, QString>> startMeldungen;

void KeineAnzeige() {
    std::fputs(
        "quellwart: keine Anzeige gefunden (no display) – bitte in einer Desktop-Sitzung "
        "oder unter Xvfb starten, z. B. xvfb-run quellwart\n",
        stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void StartAusgabe(QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtFatalMsg)
        KeineAnzeige();
    startMeldungen.append({typ, text});
}

// While the program runs: when the connection to the X server breaks (the server ended,
// the session was closed), Qt reports it in English and ends the program with exit code
// 1; the user reads first in German what happened.
void Laufausgabe(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fputs(
            "quellwart: die Verbindung zur Anzeige ist abgebrochen (X-Server beendet oder nicht mehr "
            "erreichbar) – das Programm wird beendet\n",
            stderr);
        std::fflush(stderr);
    }
    if (qtAusgabe)
        qtAusgabe(typ, kontext, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

bool AnzeigeAngegeben() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool PlattformAufCommandozeile(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-platform" || arg == "--platform" || arg.startsWith("-platform="))
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!AnzeigeAngegeben() && !PlattformAufCommandozeile(argc, argv))
        KeineAnzeige();

    qtAusgabe = qInstallMessageHandler(StartAusgabe);
    QApplication app(argc, argv);
    qInstallMessageHandler(Laufausgabe);
    for (const auto& [typ, text] : std::as_const(startMeldungen))
        qtAusgabe ? qtAusgabe(typ, QMessageLogContext(), text) : void(std::fprintf(stderr, "%s\n", qPrintable(text)));
    startMeldungen.clear();

    quellwart::RichteProgrammEin(app);

    quellwart::Erhebung erhebung;
    quellwart::QtOberflaeche ui;
    quellwart::QtDrucker drucksystem(ui);
    quellwart::Druckablauf drucker(drucksystem, ui);
    ui.beiProgrammende = [] { QCoreApplication::quit(); };
    quellwart::Dialog dialog(erhebung, ui, drucker);
    dialog.ProgrammStart();
    return QApplication::exec();
}
