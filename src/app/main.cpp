// SPDX-License-Identifier: GPL-3.0-or-later
// quellwart: the decision key as a desktop program.
//
//     quellwart [FILE.quellwart]              the program, with the saved survey opened
//     quellwart --pdf OUT.pdf FILE.quellwart  the survey's results as PDF, without a window
//     quellwart --help | --version

#include <QApplication>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "app/Programm.h"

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

constexpr const char* Hilfe =
    "Aufruf: quellwart [DATEI.quellwart]\n"
    "        quellwart --pdf AUSGABE.pdf DATEI.quellwart\n"
    "        quellwart --help | --version\n"
    "\n"
    "Entscheidungsschlüssel zur Zustandsbewertung unverrohrter Festgesteinsbrunnen.\n"
    "\n"
    "  DATEI.quellwart            öffnet die gespeicherte Brunnenbewertung\n"
    "  --pdf AUSGABE.pdf DATEI    schreibt die Ergebnisse der vollständig beantworteten\n"
    "                             Bewertung DATEI als PDF-Datei AUSGABE.pdf, ohne Fenster\n"
    "                             und ohne Anzeige\n"
    "  -h, --help                 zeigt diese Hilfe\n"
    "  -v, --version              zeigt die Version\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg; 1, wenn die PDF-Datei nicht geschrieben werden kann oder\n"
    "keine Anzeige gefunden wird; 2 bei einem falschen Aufruf, einer fehlerhaften Datei\n"
    "oder einer noch offenen Frage.\n";

// What the command line asks for.
struct Aufruf {
    enum class Art { Fenster, Pdf, Hilfe, Version, Fehler } art = Art::Fenster;
    std::string pdf, datei, fehler;
};

QStringList Argumente(int argc, char** argv) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente.append(QString::fromLocal8Bit(argv[i]));
    return argumente;
}

// Reads the program's own arguments (Qt's own options, such as -platform, have been taken
// out by QApplication where one runs).
Aufruf LiesAufruf(const QStringList& argumente) {
    QCommandLineParser leser;
    leser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    const QCommandLineOption pdf(QStringLiteral("pdf"), {}, QStringLiteral("AUSGABE"));
    leser.addOptions({hilfe, version, pdf});
    Aufruf aufruf;
    if (!leser.parse(argumente)) {
        aufruf.art = Aufruf::Art::Fehler;
        aufruf.fehler = leser.unknownOptionNames().isEmpty()
                            ? "--pdf braucht den Namen der PDF-Datei und die Datei der Bewertung"
                            : "unbekannte Option „" + leser.unknownOptionNames().constFirst().toStdString() + "“";
        return aufruf;
    }
    const QStringList dateien = leser.positionalArguments();
    if (leser.isSet(hilfe)) {
        aufruf.art = Aufruf::Art::Hilfe;
    } else if (leser.isSet(version)) {
        aufruf.art = Aufruf::Art::Version;
    } else if (leser.isSet(pdf)) {
        aufruf.art = Aufruf::Art::Pdf;
        aufruf.pdf = leser.value(pdf).toLocal8Bit().toStdString();
        if (dateien.size() != 1 || aufruf.pdf.empty()) {
            aufruf.art = Aufruf::Art::Fehler;
            aufruf.fehler = "--pdf braucht den Namen der PDF-Datei und genau eine Datei der Bewertung";
        }
    } else if (dateien.size() > 1) {
        aufruf.art = Aufruf::Art::Fehler;
        aufruf.fehler = "höchstens eine Datei kann geöffnet werden";
    }
    if (!dateien.isEmpty())
        aufruf.datei = dateien.constFirst().toLocal8Bit().toStdString();
    return aufruf;
}

// The modes that need no display: help, version and the report without a window.
bool OhneAnzeige(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--")
            return false;
        if (arg == "-h" || arg == "--help" || arg == "-help" || arg == "-v" || arg == "--version" ||
            arg == "-version" || arg == "--pdf" || arg == "-pdf" || arg.startsWith("--pdf="))
            return true;
    }
    return false;
}

// Without a window the offscreen platform notes each window operation it cannot carry
// out (raising, size hints), and Qt that there is no runtime folder: nothing a user of the
// report needs to read.
void OhneFensterAusgabe(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")) ||
        text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

int Fehlaufruf(const std::string& fehler) {
    std::fprintf(stderr, "quellwart: %s\n(quellwart --help zeigt den Aufruf)\n", fehler.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (OhneAnzeige(argc, argv)) {
        const Aufruf aufruf = LiesAufruf(Argumente(argc, argv));
        switch (aufruf.art) {
        case Aufruf::Art::Hilfe:
            std::fputs(Hilfe, stdout);
            return 0;
        case Aufruf::Art::Version:
            std::printf("quellwart %s\n", quellwart::Programmversion());
            return 0;
        case Aufruf::Art::Fehler:
        case Aufruf::Art::Fenster:
            return Fehlaufruf(aufruf.fehler);
        case Aufruf::Art::Pdf:
            break;
        }
        // The same pages and the same rendering as on screen, on Qt's offscreen platform.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(OhneFensterAusgabe);
        QApplication app(argc, argv);
        quellwart::RichteProgrammEin(app);
        return quellwart::SchreibeBericht(aufruf.pdf, aufruf.datei);
    }

    if (!AnzeigeAngegeben() && !PlattformAufCommandozeile(argc, argv))
        KeineAnzeige();

    qtAusgabe = qInstallMessageHandler(StartAusgabe);
    QApplication app(argc, argv);
    qInstallMessageHandler(Laufausgabe);
    for (const auto& [typ, text] : std::as_const(startMeldungen))
        qtAusgabe ? qtAusgabe(typ, QMessageLogContext(), text) : void(std::fprintf(stderr, "%s\n", qPrintable(text)));
    startMeldungen.clear();

    const Aufruf aufruf = LiesAufruf(QCoreApplication::arguments());
    if (aufruf.art != Aufruf::Art::Fenster)
        return Fehlaufruf(aufruf.fehler);
    quellwart::RichteProgrammEin(app);

    quellwart::Programm programm;
    programm.Starte(aufruf.datei);
    return QApplication::exec();
}
