// SPDX-License-Identifier: GPL-3.0-or-later
// quellwart-bench: times what a user does with the program against a bare Qt program
// doing the same window work, and prints one table: action, product, bare, ratio (the
// median of the per-round ratios).
//
//   quellwart-bench [--runden N] [--kalt-runden N] [--umlaeufe N] [--start-runden N]
//                   [--speicher-umlaeufe N] [--zyklen N]
//
// With DISPLAY set it runs on that X display (Xvfb), otherwise on the offscreen platform.
// The warm rounds run both programs in this process, interleaved; every first (cold)
// survey runs in a fresh process of its own; start-up runs each side's own binary;
// printing, the whole survey's CPU time and memory run in child processes offscreen.

#include <QApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

#include "Ablauf.h"
#include "Messung.h"
#include "Produkt.h"
#include "Rein.h"
#include "Speicherverlauf.h"
#include "Vorlage.h"
#include "app/Programm.h"

namespace bench {
namespace {

constexpr double Fehlt = std::numeric_limits<double>::quiet_NaN();

struct Paar {
    double produkt;
    double rein;
};
using Messreihen = QMap<QString, std::vector<Paar>>;

int Zahl(const QStringList& args, const QString& name, int vorgabe) {
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? std::max(1, args[i + 1].toInt()) : vorgabe;
}

void Ergaenze(Messreihen& reihen, const QMap<QString, double>& p, const QMap<QString, double>& r) {
    QStringList schluessel = p.keys() + r.keys();
    schluessel.removeDuplicates();
    for (const QString& s : schluessel)
        reihen[s].push_back({p.value(s, Fehlt), r.value(s, Fehlt)});
}

// Records the pages of the program while one survey runs on it.
bool NimmAuf(Beobachter& beobachter, Ablauf& ablauf, Produkt& produkt, const QString& pdf, Vorlagen& vorlagen) {
    beobachter.beimZeigen = [&vorlagen](QWidget* fenster) {
        if (fenster->objectName().startsWith(QLatin1String("frm")) && !fenster->property(ReinMarke).toBool())
            vorlagen.seiten[fenster->objectName()] = LiesSeite(fenster);
    };
    QMap<QString, double> werte;
    const bool gut = ablauf.Umlauf(produkt, produkt.KannDrucken(), pdf, werte, &vorlagen);
    beobachter.beimZeigen = nullptr;
    QString fehlt;
    if (!vorlagen.Vollstaendig(&fehlt)) {
        // The bare side then lacks those pages or texts; the actions that need them are skipped.
        std::fprintf(stderr, "the program's pages could not be read completely (missing: %s)\n", qPrintable(fehlt));
        vorlagen.ErgaenzeTexte(QStringLiteral(QUELLWART_TESTDATA));
    }
    if (!gut)
        std::fprintf(stderr, "the first survey on the program did not complete\n");
    return vorlagen.seiten.contains(QStringLiteral("frmStart"));
}

// The bare program of the timed runs: before it offers a PDF file for want of a printer,
// it asks Qt's print support for the default printer, as a bare Qt program must.
std::unique_ptr<Rein> ErzeugeRein(const Vorlagen& vorlagen, const QString& pdf) {
    auto rein = std::make_unique<Rein>(vorlagen, pdf);
    rein->SetzeDruckerfrage([] {
        if (!QPrinterInfo::defaultPrinterName().isEmpty())
            std::fprintf(stderr, "the bare side found a printer, though the print service points nowhere\n");
    });
    return rein;
}

std::unique_ptr<Programm> Erzeuge(const QString& welches, const Vorlagen& vorlagen, const QString& pdf) {
    if (welches == QLatin1String("produkt"))
        return std::make_unique<Produkt>(pdf);
    return ErzeugeRein(vorlagen, pdf);
}

// ---- child processes -------------------------------------------------------------------

// The first survey of a fresh process: one line "wert KEY MS" per timed action.
int KindKalt(const QString& welches, const Vorlagen& vorlagen, const QString& pdf) {
    Beobachter beobachter;
    Ablauf ablauf(beobachter);
    auto programm = Erzeuge(welches, vorlagen, pdf);
    programm->Starten();
    WarteBisGemalt(beobachter, {programm->Fenster(QStringLiteral("frmStart"))});
    QMap<QString, double> werte;
    if (!ablauf.Umlauf(*programm, programm->KannDrucken(), pdf, werte))
        std::fprintf(stderr, "the first survey on the %s did not complete\n", qPrintable(programm->Name()));
    for (auto it = werte.cbegin(); it != werte.cend(); ++it)
        std::printf("wert %s %g\n", qPrintable(it.key()), it.value());
    return 0;
}

// Memory: resident size after the first survey, after half of them and after all.
int KindSpeicher(const QString& welches, int umlaeufe, const Vorlagen& vorlagen, const QString& pdf) {
    Beobachter beobachter;
    Ablauf ablauf(beobachter);
    auto programm = Erzeuge(welches, vorlagen, pdf);
    programm->Starten();
    Leeren();
    long nachEinem = 0, nachHaelfte = 0;
    for (int i = 1; i <= umlaeufe; ++i) {
        QMap<QString, double> werte;
        if (!ablauf.Umlauf(*programm, true, pdf, werte))
            return 1;
        if (i == 1)
            nachEinem = StatusKb("VmRSS");
        if (i == std::max(1, umlaeufe / 2))
            nachHaelfte = StatusKb("VmRSS");
    }
    std::printf("speicher %ld %ld %ld\n", nachEinem, nachHaelfte, StatusKb("VmRSS"));
    return 0;
}

// Whole surveys with printing, both programs interleaved: one line per round and value.
int KindUmlauf(int umlaeufe, const Vorlagen& vorlagen, const QString& ordner) {
    Beobachter beobachter;
    Ablauf ablauf(beobachter);
    const QString pdfP = ordner + QStringLiteral("/kind-produkt.pdf");
    const QString pdfR = ordner + QStringLiteral("/kind-rein.pdf");
    Produkt produkt(pdfP);
    auto reinZeiger = ErzeugeRein(vorlagen, pdfR);
    Rein& rein = *reinZeiger;
    produkt.Starten();
    rein.Starten();
    Leeren();
    QMap<QString, double> p, r;
    ablauf.Umlauf(produkt, true, pdfP, p);  // warm-up
    ablauf.Umlauf(rein, true, pdfR, r);
    for (int i = 0; i < umlaeufe; ++i) {
        p.clear();
        r.clear();
        if (i % 2 == 0) {
            ablauf.Umlauf(produkt, true, pdfP, p);
            ablauf.Umlauf(rein, true, pdfR, r);
        } else {
            ablauf.Umlauf(rein, true, pdfR, r);
            ablauf.Umlauf(produkt, true, pdfP, p);
        }
        for (const QString& s : {aktion::Drucken, aktion::Umlauf})
            std::printf("paar %s %g %g\n", qPrintable(s), p.value(s, Fehlt), r.value(s, Fehlt));
    }
    return 0;
}

// ---- the main run ------------------------------------------------------------------------

QString Seitenname(int welches) { return welches == 0 ? QStringLiteral("produkt") : QStringLiteral("rein"); }

QStringList Kindargumente(const QString& vorlagenDatei, const QString& ordner) {
    return {QStringLiteral("--vorlagen"), vorlagenDatei, QStringLiteral("--ordner"), ordner};
}

QProcessEnvironment Offscreen() {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return umgebung;
}

QStringList Zeilen(QProcess& prozess) {
    return QString::fromUtf8(prozess.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The first survey, each side in a fresh process, the order alternating round by round.
void MissKalt(Messreihen& reihen, int runden, const QStringList& kind) {
    std::fprintf(stderr, "%d first surveys per side, each in a fresh process...\n", runden);
    for (int i = 0; i < runden; ++i) {
        QMap<QString, double> werte[2];
        for (int j = 0; j < 2; ++j) {
            const int welches = (i + j) % 2;
            QProcess kalt;
            kalt.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            kalt.start(QCoreApplication::applicationFilePath(),
                       QStringList{QStringLiteral("--kind"), QStringLiteral("kalt"), Seitenname(welches)} + kind);
            kalt.waitForFinished(-1);
            for (const QString& zeile : Zeilen(kalt)) {
                const QStringList t = zeile.split(u' ');
                if (t.size() == 3 && t[0] == QLatin1String("wert"))
                    werte[welches][t[1]] = t[2].toDouble();
            }
        }
        QMap<QString, double> p, r;
        for (auto it = werte[0].cbegin(); it != werte[0].cend(); ++it)
            p[QStringLiteral("kalt:") + it.key()] = it.value();
        for (auto it = werte[1].cbegin(); it != werte[1].cend(); ++it)
            r[QStringLiteral("kalt:") + it.key()] = it.value();
        Ergaenze(reihen, p, r);
    }
}

// Start-up: each side's own binary, a fresh process per start, the order alternating; one
// start of each first, unmeasured, so that both find their files in the page cache.
void MissStart(Messreihen& reihen, int runden, const QString& startvorlage) {
    std::fprintf(stderr, "start-up, each side its own binary...\n");
    for (int i = -1; i < runden; ++i) {
        double zeit[2] = {Fehlt, Fehlt}, bibliotheken[2] = {Fehlt, Fehlt};
        for (int j = 0; j < 2; ++j) {
            const int welches = (std::max(i, 0) + j) % 2;
            QProcess start;
            const QString programm =
                welches == 0 ? QStringLiteral(QUELLWART_START_PRODUKT) : QStringLiteral(QUELLWART_START_REIN);
            const QStringList argumente = welches == 0 ? QStringList{} : QStringList{startvorlage};
            const double beginn = WandzeitMs();
            start.start(programm, argumente);
            while (start.waitForReadyRead(10000))
                if (start.canReadLine()) {
                    const QStringList t = QString::fromUtf8(start.readLine()).trimmed().split(u' ');
                    if (t.size() == 3 && t[0] == QLatin1String("bereit")) {
                        zeit[welches] = t[1].toDouble() - beginn;
                        bibliotheken[welches] = t[2].toDouble();
                        break;
                    }
                }
            if (!start.waitForFinished(10000))
                start.kill();
            // Its messages, less the offscreen platform's notes on every raise().
            for (const QByteArray& meldung : start.readAllStandardError().split('\n'))
                if (!meldung.isEmpty() && !meldung.startsWith("This plugin does not support"))
                    std::fprintf(stderr, "%s\n", meldung.constData());
            if (std::isnan(zeit[welches]))
                std::fprintf(stderr, "skipped: %s did not report its start page painted\n", qPrintable(programm));
        }
        if (i < 0)
            continue;
        reihen[QStringLiteral("start")].push_back({zeit[0], zeit[1]});
        reihen[QStringLiteral("bibliotheken")].push_back({bibliotheken[0], bibliotheken[1]});
    }
}

// The peak resident size of a run of the scenario runner's Qt back end (kB), the runner's
// output thrown away; NaN when it could not be run or failed. Started through the small
// helper quellwart-bench-hoechst-rss, not from this process: a process made by forking
// keeps the peak of the memory it had before its exec as its own, and this one holds two
// programs' pages.
double SzenarioHoechstRss(const QString& datei) {
    QProcess helfer;
    helfer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helfer.start(QStringLiteral(QUELLWART_HOECHST_RSS),
                 {QStringLiteral(QUELLWART_SZENARIO), QStringLiteral("--backend=qt"), datei});
    helfer.waitForFinished(-1);
    const QStringList t = QString::fromUtf8(helfer.readAllStandardOutput()).trimmed().split(u' ');
    return helfer.exitCode() == 0 && t.size() == 2 && t[0] == QLatin1String("rss") ? t[1].toDouble() : Fehlt;
}

// A scenario that starts a survey and cancels it on the first questionnaire, `zyklen` times.
QString SchreibeZyklen(const QString& ordner, int zyklen) {
    const QString datei = ordner + QStringLiteral("/zyklen-%1.scn").arg(zyklen);
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    const QByteArray zyklus = "click frmStart cmdStart\nreply yes\nclick frmFragebogen1 cmdAbbruchForm1\n";
    for (int i = 0; i < zyklen; ++i)
        f.write(zyklus);
    return datei;
}

void MissSpeicher(Messreihen& reihen, int umlaeufe, int zyklen, const QString& ordner, const QStringList& kind) {
    std::fprintf(stderr, "memory over %d surveys per side (offscreen, in parallel)...\n", umlaeufe);
    QProcess speicher[2];
    for (int welches = 0; welches < 2; ++welches) {
        speicher[welches].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        speicher[welches].setProcessEnvironment(Offscreen());
        speicher[welches].start(
            QCoreApplication::applicationFilePath(),
            QStringList{
                QStringLiteral("--kind"), QStringLiteral("speicher"), Seitenname(welches), QString::number(umlaeufe)} +
                kind);
    }
    // Meanwhile the scenario runner's Qt back end, start and cancel over and over.
    std::fprintf(stderr, "the Qt scenario back end, 100 and %d start/cancel cycles...\n", zyklen);
    const QByteArray plattform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const double wenige = SzenarioHoechstRss(SchreibeZyklen(ordner, 100));
    const double viele = SzenarioHoechstRss(SchreibeZyklen(ordner, zyklen));
    if (plattform.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", plattform);
    reihen[QStringLiteral("szenario100")].push_back({wenige / 1024, Fehlt});
    reihen[QStringLiteral("szenarioN")].push_back({viele / 1024, Fehlt});
    reihen[QStringLiteral("szenarioZuwachs")].push_back({(viele - wenige) / 1024, Fehlt});

    double nachEinem[2] = {Fehlt, Fehlt}, nachAllen[2] = {Fehlt, Fehlt}, zuwachs[2] = {Fehlt, Fehlt};
    for (int welches = 0; welches < 2; ++welches) {
        speicher[welches].waitForFinished(-1);
        for (const QString& zeile : Zeilen(speicher[welches])) {
            const QStringList t = zeile.split(u' ');
            if (t.size() == 4 && t[0] == QLatin1String("speicher")) {
                nachEinem[welches] = t[1].toDouble() / 1024;
                nachAllen[welches] = t[3].toDouble() / 1024;
                zuwachs[welches] = (t[3].toDouble() - t[2].toDouble()) / std::max(1, umlaeufe - umlaeufe / 2);
            }
        }
    }
    reihen[QStringLiteral("speicher")].push_back({nachEinem[0], nachEinem[1]});
    reihen[QStringLiteral("speicherN")].push_back({nachAllen[0], nachAllen[1]});
    reihen[QStringLiteral("zuwachs")].push_back({zuwachs[0], zuwachs[1]});
}

void MissOffscreen(Messreihen& reihen, int umlaeufe, const QStringList& kind) {
    std::fprintf(stderr, "surveys with printing (offscreen)...\n");
    QProcess umlauf;
    umlauf.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    umlauf.setProcessEnvironment(Offscreen());
    umlauf.start(QCoreApplication::applicationFilePath(),
                 QStringList{QStringLiteral("--kind"), QStringLiteral("umlauf"), QString::number(umlaeufe)} + kind);
    umlauf.waitForFinished(-1);
    for (const QString& zeile : Zeilen(umlauf)) {
        const QStringList t = zeile.split(u' ');
        if (t.size() == 4 && t[0] == QLatin1String("paar"))
            reihen[t[1]].push_back({t[2].toDouble(), t[3].toDouble()});
    }
}

struct Optionen {
    int runden, kaltRunden, umlaeufe, startRunden, speicherUmlaeufe, zyklen;
};

void DruckeTabelle(const Messreihen& reihen, const Optionen& o) {
    struct Zeile {
        QString schluessel;
        QString text;
        const char* einheit;  // "" for a count
        bool verhaeltnis;
    };
    const QString kalt = QStringLiteral("kalt:");
    const QString erste = QStringLiteral(", first survey");
    const QString warm = QStringLiteral(", warm");
    std::vector<Zeile> zeilen;
    auto paar = [&](const QString& schluessel, const QString& text) {
        zeilen.push_back({kalt + schluessel, text + erste, "ms", true});
        zeilen.push_back({schluessel, text + warm, "ms", true});
    };
    paar(aktion::Option, QStringLiteral("option click (mouse) -> repainted"));
    paar(aktion::Weiter, QStringLiteral("\"Weiter\" -> next questionnaire painted"));
    paar(aktion::Auswertung, QStringLiteral("evaluation button -> evaluation page painted"));
    paar(aktion::Umschalten, QStringLiteral("switch description <-> measures -> text repainted"));
    paar(aktion::Uebersicht, QStringLiteral("open the summary page -> painted"));
    zeilen.push_back({kalt + aktion::Drucken, QStringLiteral("print three documents (PDF)") + erste, "ms", true});
    zeilen.push_back({aktion::Drucken, QStringLiteral("print three documents (PDF), warm, offscreen"), "ms", true});
    zeilen.push_back({kalt + aktion::Umlauf, QStringLiteral("a whole survey, CPU") + erste, "ms", true});
    zeilen.push_back({aktion::Umlauf, QStringLiteral("a whole survey, CPU, warm, offscreen"), "ms", true});
    zeilen.push_back({QStringLiteral("start"), QStringLiteral("start-up -> start page painted"), "ms", true});
    zeilen.push_back({QStringLiteral("bibliotheken"), QStringLiteral("shared objects mapped at start"), "", true});
    zeilen.push_back(
        {QStringLiteral("speicher"), QStringLiteral("memory after the first survey (RSS, offscreen)"), "MB", true});
    zeilen.push_back(
        {QStringLiteral("speicherN"), QStringLiteral("memory after %1 surveys").arg(o.speicherUmlaeufe), "MB", true});
    zeilen.push_back({QStringLiteral("zuwachs"),
                      QStringLiteral("memory growth per survey, surveys %1 to %2")
                          .arg(std::max(1, o.speicherUmlaeufe / 2))
                          .arg(o.speicherUmlaeufe),
                      "kB",
                      false});
    zeilen.push_back({QStringLiteral("szenario100"),
                      QStringLiteral("Qt scenario back end, peak RSS, 100 start/cancel cycles"),
                      "MB",
                      false});
    zeilen.push_back({QStringLiteral("szenarioN"),
                      QStringLiteral("Qt scenario back end, peak RSS, %1 start/cancel cycles").arg(o.zyklen),
                      "MB",
                      false});
    zeilen.push_back({QStringLiteral("szenarioZuwachs"),
                      QStringLiteral("Qt scenario back end, peak RSS growth, 100 -> %1 cycles").arg(o.zyklen),
                      "MB",
                      false});

    std::printf("| action | product | bare | ratio |\n|---|---|---|---|\n");
    for (const auto& z : zeilen) {
        const auto reihe = reihen.value(z.schluessel);
        std::vector<double> p, r, q;
        for (const Paar& paar : reihe) {
            p.push_back(paar.produkt);
            r.push_back(paar.rein);
            if (!std::isnan(paar.produkt) && !std::isnan(paar.rein) && paar.rein > 0)
                q.push_back(paar.produkt / paar.rein);
        }
        const double mp = Median(p), mr = Median(r), mq = Median(q);
        auto wert = [&](double w) {
            if (std::isnan(w))
                return QStringLiteral("-");
            if (!*z.einheit)
                return QString::number(w, 'f', 0);
            return QStringLiteral("%1 %2").arg(w, 0, 'f', std::abs(w) < 10 ? 2 : 1).arg(QLatin1String(z.einheit));
        };
        const QString verhaeltnis =
            z.verhaeltnis && !std::isnan(mq) ? QString::number(mq, 'f', 2) : QStringLiteral("-");
        std::printf("| %s | %s | %s | %s |\n",
                    qPrintable(z.text),
                    qPrintable(wert(mp)),
                    qPrintable(wert(mr)),
                    qPrintable(verhaeltnis));
    }
}

int Hauptlauf(const QStringList& args) {
    const Optionen o{Zahl(args, QStringLiteral("--runden"), 30),
                     Zahl(args, QStringLiteral("--kalt-runden"), 10),
                     Zahl(args, QStringLiteral("--umlaeufe"), 30),
                     Zahl(args, QStringLiteral("--start-runden"), 20),
                     Zahl(args, QStringLiteral("--speicher-umlaeufe"), 1000),
                     Zahl(args, QStringLiteral("--zyklen"), 10000)};

    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    const QString pdfP = ordner.filePath(QStringLiteral("produkt.pdf"));
    const QString pdfR = ordner.filePath(QStringLiteral("rein.pdf"));
    const QString vorlagenDatei = ordner.filePath(QStringLiteral("vorlagen.json"));
    const QString startvorlage = ordner.filePath(QStringLiteral("startseite.json"));

    Messreihen reihen;
    {
        Beobachter beobachter;
        Ablauf ablauf(beobachter);
        Produkt produkt(pdfP);
        produkt.Starten();
        Leeren();
        Vorlagen vorlagen;
        std::fprintf(
            stderr, "reading the program's pages (platform %s)...\n", qPrintable(QGuiApplication::platformName()));
        if (!NimmAuf(beobachter, ablauf, produkt, pdfP, vorlagen))
            return 1;
        vorlagen.Speichern(vorlagenDatei);
        // The bare start-up binary reads only what its start page shows.
        Vorlagen nurStart;
        nurStart.seiten[QStringLiteral("frmStart")] = vorlagen.seiten.value(QStringLiteral("frmStart"));
        nurStart.Speichern(startvorlage);

        auto reinZeiger = ErzeugeRein(vorlagen, pdfR);
        Rein& rein = *reinZeiger;
        rein.Starten();
        Leeren();
        QMap<QString, double> p, r;
        ablauf.Umlauf(rein, false, pdfR, r);  // warm-up; the program's was the reading above

        std::fprintf(stderr, "%d interleaved warm rounds...\n", o.runden);
        for (int i = 0; i < o.runden; ++i) {
            p.clear();
            r.clear();
            if (i % 2 == 0) {
                ablauf.Umlauf(produkt, false, pdfP, p);
                ablauf.Umlauf(rein, false, pdfR, r);
            } else {
                ablauf.Umlauf(rein, false, pdfR, r);
                ablauf.Umlauf(produkt, false, pdfP, p);
            }
            p.remove(aktion::Umlauf);  // CPU time of a warm survey: measured offscreen below
            r.remove(aktion::Umlauf);
            Ergaenze(reihen, p, r);
        }
    }
    const QStringList kind = Kindargumente(vorlagenDatei, ordner.path());
    MissKalt(reihen, o.kaltRunden, kind);
    MissStart(reihen, o.startRunden, startvorlage);
    MissOffscreen(reihen, o.umlaeufe, kind);
    MissSpeicher(reihen, o.speicherUmlaeufe, o.zyklen, ordner.path(), kind);

    std::printf(
        "\nplatform %s; %d warm rounds and %d first surveys on it, %d start-ups, %d offscreen surveys with "
        "printing, %d surveys for memory; medians, ratio = median of per-round product/bare\n\n",
        qPrintable(QGuiApplication::platformName()),
        o.runden,
        o.kaltRunden,
        o.startRunden,
        o.umlaeufe,
        o.speicherUmlaeufe);
    DruckeTabelle(reihen, o);
    return 0;
}

int Kind(const QStringList& args) {
    const qsizetype i = args.indexOf(QStringLiteral("--kind"));
    const QString art = args.value(i + 1);
    const QString ordner = args.value(args.indexOf(QStringLiteral("--ordner")) + 1);
    Vorlagen vorlagen;
    if (!vorlagen.Laden(args.value(args.indexOf(QStringLiteral("--vorlagen")) + 1)))
        return 1;
    const QString pdf = ordner + QStringLiteral("/kind-%1.pdf").arg(QCoreApplication::applicationPid());
    if (art == QLatin1String("kalt"))
        return KindKalt(args.value(i + 2), vorlagen, pdf);
    if (art == QLatin1String("speicher"))
        return KindSpeicher(args.value(i + 2), args.value(i + 3).toInt(), vorlagen, pdf);
    if (art == QLatin1String("umlauf"))
        return KindUmlauf(args.value(i + 2).toInt(), vorlagen, ordner);
    return 1;
}

}  // namespace
}  // namespace bench

namespace {

// The offscreen platform warns on every raise() and size-hint change; those lines would
// bury the table.
QtMessageHandler vorgabe = nullptr;
void Meldungen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (vorgabe)
        vorgabe(typ, kontext, text);
}
}  // namespace

int main(int argc, char** argv) {
    vorgabe = qInstallMessageHandler(Meldungen);
    // No print service: the program prints into a PDF file, never on a printer of the system.
    qputenv("CUPS_SERVER", "/nonexistent/quellwart-bench/cups.sock");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program's main function sets it up (name, window icon, translation); the
    // bare pages take no window icon of their own.
    quellwart::RichteProgrammEin(app);
    const QStringList args = QCoreApplication::arguments();
    if (args.contains(QStringLiteral("--kind")))
        return bench::Kind(args);
    if (const qsizetype i = args.indexOf(QStringLiteral("--speicherverlauf")); i >= 0) {
        QTemporaryDir ordner;
        return bench::Speicherverlauf(args.value(i + 1).toInt() > 0 ? args.value(i + 1).toInt() : 1000,
                                      ordner.filePath(QStringLiteral("verlauf.pdf")));
    }
    return bench::Hauptlauf(args);
}
