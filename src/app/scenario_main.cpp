// SPDX-License-Identifier: GPL-3.0-or-later
// quellwart-scenario: plays scenario files against the in-memory toolkit (model) or the
// real Qt widgets (qt, on Qt's offscreen platform unless another one is chosen).

#ifdef QUELLWART_MIT_QT
#include <QApplication>
#include <QString>

#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Uebersetzung.h"
#include "toolkit/qt/datei/QtJsondateien.h"
#endif
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>
#ifdef QUELLWART_QT_LAEUFER
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#endif

#include "testsupport/speicher/SpeicherOberflaeche.h"
#include "testsupport/szenario/Szenario.h"

namespace {

#ifdef QUELLWART_QT_LAEUFER
// The folder of this program, with its final "/"; empty when it cannot be found.
std::string EigenerOrdner() {
    char selbst[PATH_MAX];
    const ssize_t laenge = readlink("/proc/self/exe", selbst, sizeof selbst - 1);
    if (laenge <= 0)
        return {};
    const std::string pfad(selbst, static_cast<std::size_t>(laenge));
    return pfad.substr(0, pfad.rfind('/') + 1);
}

// Runs the runner with the Qt back end, which lies beside this program, with the same
// arguments; returns only when it cannot be run.
int SpieleMitQt(char** argv) {
    std::string pfad = EigenerOrdner();
    if (pfad.empty()) {
        std::cerr << "quellwart-scenario: cannot find its own folder: " << std::strerror(errno) << "\n";
        return 2;
    }
    pfad += QUELLWART_QT_LAEUFER;
    argv[0] = pfad.data();
    execv(pfad.c_str(), argv);
    std::cerr << "quellwart-scenario: cannot run " << pfad << ": " << std::strerror(errno) << "\n";
    return 2;
}
#endif

// The survey files: Qt's JSON classes. Without Qt linked in (the model back end), they
// come from a module beside this program, loaded when a scenario first saves or opens a
// survey, so that the runner starts without loading Qt.
quellwart::Jsondateien* ModellDateien() {
#if defined(QUELLWART_MIT_QT)
    static quellwart::QtJsondateien dateien;
    return &dateien;
#elif defined(QUELLWART_DATEIMODUL)
    static quellwart::Jsondateien* dateien = []() -> quellwart::Jsondateien* {
        const std::string pfad = EigenerOrdner() + QUELLWART_DATEIMODUL;
        void* modul = dlopen(pfad.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modul) {
            std::cerr << "quellwart-scenario: cannot load " << pfad << ": " << dlerror() << "\n";
            return nullptr;
        }
        using Fabrik = quellwart::Jsondateien* (*)();
        auto fabrik = reinterpret_cast<Fabrik>(dlsym(modul, "quellwart_jsondateien"));
        return fabrik ? fabrik() : nullptr;
    }();
    return dateien;
#else
    return nullptr;
#endif
}

#ifdef QUELLWART_MIT_QT
// The offscreen platform reports every window operation it cannot carry out (raising,
// size hints); those notes say nothing about the scenario and are dropped.
void Meldungsfilter(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")) ||
        text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::cerr << qPrintable(qFormatLogMessage(typ, kontext, text)) << "\n";
}
#endif

}  // namespace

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
            std::cerr,
            ModellDateien);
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
        std::cerr,
        ModellDateien);
#elif defined(QUELLWART_QT_LAEUFER)
    std::cout.flush();
    return SpieleMitQt(argv);
#else
    std::cerr << "quellwart-scenario: this build has no Qt back end\n";
    return 2;
#endif
}
