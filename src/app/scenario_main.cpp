// quellwart-scenario: plays scenario files against the in-memory toolkit (model) or the
// real Qt widgets (qt, on Qt's offscreen platform unless another one is chosen).

#ifdef QUELLWART_MIT_QT
#include <QApplication>
#include <QString>

#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Uebersetzung.h"
#endif
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "app/scenario/Szenario.h"
#include "toolkit/memory/SpeicherOberflaeche.h"

#ifdef QUELLWART_MIT_QT
namespace {
// The offscreen platform reports every window operation it cannot carry out (raising,
// size hints); those notes say nothing about the scenario and are dropped.
void Meldungsfilter(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")) ||
        text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::cerr << qPrintable(qFormatLogMessage(typ, kontext, text)) << "\n";
}
}  // namespace
#endif

int main(int argc, char** argv) {
    // The runner writes through std::cout only, and reads its files with stdio.
    std::ios::sync_with_stdio(false);
    std::string backend = "model";
    std::vector<std::string> dateien;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--backend=", 0) == 0) {
            backend = arg.substr(std::strlen("--backend="));
        } else {
            dateien.push_back(arg);
        }
    }
    if ((backend != "model" && backend != "qt") || dateien.empty()) {
        std::cerr << "usage: quellwart-scenario [--backend=model|qt] FILE...\n";
        return 2;
    }
    if (backend == "model") {
        return quellwart::SpieleSzenarien(
            dateien,
            [](const quellwart::Spiel& spiel) {
                quellwart::SpeicherOberflaeche ui;
                spiel(ui, ui);
            },
            std::cout,
            std::cerr);
    }
#ifdef QUELLWART_MIT_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Meldungsfilter);
    QApplication app(argc, argv);
    quellwart::LadeDeutscheUebersetzung(app);
    return quellwart::SpieleSzenarien(
        dateien,
        [](const quellwart::Spiel& spiel) {
            quellwart::QtOberflaeche ui;
            ui.beiProgrammende = [] {};
            quellwart::QtBedienung bedienung(ui);
            spiel(ui, bedienung);
        },
        std::cout,
        std::cerr);
#else
    std::cerr << "quellwart-scenario: this build has no Qt back end\n";
    return 2;
#endif
}
