// quellwart-scenario: plays scenario files against the in-memory toolkit (model) or the
// real Qt widgets (qt, on Qt's offscreen platform unless another one is chosen).

#ifdef QUELLWART_MIT_QT
#include <QApplication>

#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Uebersetzung.h"
#endif
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/scenario/Szenario.h"
#include "toolkit/memory/SpeicherOberflaeche.h"

int main(int argc, char** argv) {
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
            dateien, [] { return std::make_unique<quellwart::SpeicherOberflaeche>(); }, std::cout, std::cerr);
    }
#ifdef QUELLWART_MIT_QT
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quellwart::LadeDeutscheUebersetzung(app);
    return quellwart::SpieleSzenarien(
        dateien,
        [] {
            auto ui = std::make_unique<quellwart::QtOberflaeche>();
            ui->beiProgrammende = [] {};
            return ui;
        },
        std::cout, std::cerr);
#else
    std::cerr << "quellwart-scenario: this build has no Qt back end\n";
    return 2;
#endif
}
