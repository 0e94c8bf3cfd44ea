// quellwart-bench: times the program's interactions against a bare Qt program doing the
// same window work, both in one process, interleaved round by round, and prints one
// table: action, product, bare, ratio (the median of the per-round ratios).
//
//   quellwart-bench [--runden N] [--umlaeufe N] [--start-runden N] [--speicher-umlaeufe N]
//
// With DISPLAY set it runs on that X display (Xvfb), otherwise on the offscreen platform.
// Printing, the whole survey's CPU time and memory are measured in child processes on
// the offscreen platform; start-up in child processes on the same platform as the run.

#include <QApplication>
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
#include "toolkit/qt/Uebersetzung.h"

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

std::unique_ptr<Programm> Erzeuge(const QString& welches, const Vorlagen& vorlagen, const QString& pdf) {
    if (welches == QLatin1String("produkt"))
        return std::make_unique<Produkt>(pdf);
    return std::make_unique<Rein>(vorlagen, pdf);
}

// ---- child processes -------------------------------------------------------------------

// Start-up: the start page painted, then "bereit" on standard output.
int KindStart(const QString& welches, const Vorlagen& vorlagen, const QString& pdf) {
    Beobachter beobachter;
    auto programm = Erzeuge(welches, vorlagen, pdf);
    programm->Starten();
    QCoreApplication::processEvents();
    WarteBisGemalt(beobachter, {programm->Fenster(QStringLiteral("frmStart"))});
    std::printf("bereit\n");
    std::fflush(stdout);
    _exit(0);
}

// Memory: resident size after one survey and after `umlaeufe` surveys.
int KindSpeicher(const QString& welches, int umlaeufe, const Vorlagen& vorlagen, const QString& pdf) {
    Beobachter beobachter;
    Ablauf ablauf(beobachter);
    auto programm = Erzeuge(welches, vorlagen, pdf);
    programm->Starten();
    Leeren();
    long nachEinem = 0;
    for (int i = 0; i < umlaeufe; ++i) {
        QMap<QString, double> werte;
        if (!ablauf.Umlauf(*programm, true, pdf, werte))
            return 1;
        if (i == 0)
            nachEinem = StatusKb("VmRSS");
    }
    std::printf("speicher %ld %ld\n", nachEinem, StatusKb("VmRSS"));
    return 0;
}

// Whole surveys with printing, both programs interleaved: one line per round and value.
int KindUmlauf(int umlaeufe, const Vorlagen& vorlagen, const QString& ordner) {
    Beobachter beobachter;
    Ablauf ablauf(beobachter);
    const QString pdfP = ordner + QStringLiteral("/kind-produkt.pdf");
    const QString pdfR = ordner + QStringLiteral("/kind-rein.pdf");
    Produkt produkt(pdfP);
    Rein rein(vorlagen, pdfR);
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

void Miss(Messreihen& reihen, int umlaeufe, int startRunden, int speicherUmlaeufe, const QStringList& kind) {
    const QString selbst = QCoreApplication::applicationFilePath();

    std::fprintf(stderr, "surveys with printing (offscreen)...\n");
    QProcess umlauf;
    umlauf.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    umlauf.setProcessEnvironment(Offscreen());
    umlauf.start(selbst,
                 QStringList{QStringLiteral("--kind"), QStringLiteral("umlauf"), QString::number(umlaeufe)} + kind);
    umlauf.waitForFinished(-1);
    for (const QString& zeile : Zeilen(umlauf)) {
        const QStringList t = zeile.split(u' ');
        if (t.size() == 4 && t[0] == QLatin1String("paar"))
            reihen[t[1]].push_back({t[2].toDouble(), t[3].toDouble()});
    }

    std::fprintf(stderr, "start-up...\n");
    for (int i = 0; i < startRunden; ++i) {
        double zeit[2] = {Fehlt, Fehlt};
        for (int j = 0; j < 2; ++j) {
            const int welches = (i + j) % 2;  // alternating which goes first
            QProcess start;
            start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const double beginn = WandzeitMs();
            start.start(selbst,
                        QStringList{QStringLiteral("--kind"),
                                    QStringLiteral("start"),
                                    welches == 0 ? QStringLiteral("produkt") : QStringLiteral("rein")} +
                            kind);
            while (start.waitForReadyRead(10000))
                if (start.canReadLine() && start.readLine().startsWith("bereit")) {
                    zeit[welches] = WandzeitMs() - beginn;
                    break;
                }
            start.waitForFinished(10000);
        }
        reihen[QStringLiteral("start")].push_back({zeit[0], zeit[1]});
    }

    std::fprintf(stderr, "memory (offscreen)...\n");
    double nachEinem[2] = {Fehlt, Fehlt}, zuwachs[2] = {Fehlt, Fehlt};
    for (int welches = 0; welches < 2; ++welches) {
        QProcess speicher;
        speicher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        speicher.setProcessEnvironment(Offscreen());
        speicher.start(selbst,
                       QStringList{QStringLiteral("--kind"),
                                   QStringLiteral("speicher"),
                                   welches == 0 ? QStringLiteral("produkt") : QStringLiteral("rein"),
                                   QString::number(speicherUmlaeufe)} +
                           kind);
        speicher.waitForFinished(-1);
        for (const QString& zeile : Zeilen(speicher)) {
            const QStringList t = zeile.split(u' ');
            if (t.size() == 3 && t[0] == QLatin1String("speicher")) {
                nachEinem[welches] = t[1].toDouble() / 1024;
                zuwachs[welches] = (t[2].toDouble() - t[1].toDouble()) / 1024;
            }
        }
    }
    reihen[QStringLiteral("speicher")].push_back({nachEinem[0], nachEinem[1]});
    reihen[QStringLiteral("zuwachs")].push_back({zuwachs[0], zuwachs[1]});
}

void DruckeTabelle(const Messreihen& reihen, int speicherUmlaeufe) {
    struct Zeile {
        QString schluessel;
        QString text;
        const char* einheit;
        bool verhaeltnis;
    };
    const std::vector<Zeile> zeilen{
        {aktion::Option, QStringLiteral("option click -> events done"), "ms", true},
        {aktion::Weiter, QStringLiteral("\"Weiter\" -> next questionnaire painted"), "ms", true},
        {aktion::Auswertung, QStringLiteral("evaluation button -> evaluation page painted"), "ms", true},
        {aktion::Umschalten, QStringLiteral("switch description <-> measures -> text repainted"), "ms", true},
        {aktion::Uebersicht, QStringLiteral("open the summary page -> painted"), "ms", true},
        {aktion::Drucken, QStringLiteral("print three documents (PDF, warm, offscreen)"), "ms", true},
        {aktion::Umlauf, QStringLiteral("a whole survey, offscreen CPU"), "ms", true},
        {QStringLiteral("start"), QStringLiteral("start-up -> start page painted"), "ms", true},
        {QStringLiteral("speicher"), QStringLiteral("memory after one survey (RSS, offscreen)"), "MB", true},
        {QStringLiteral("zuwachs"),
         QStringLiteral("memory growth over %1 more surveys").arg(speicherUmlaeufe - 1),
         "MB",
         false},
    };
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
            return std::isnan(w) ? QStringLiteral("-")
                                 : QStringLiteral("%1 %2").arg(w, 0, 'f', w < 10 ? 2 : 1).arg(QLatin1String(z.einheit));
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
    const int runden = Zahl(args, QStringLiteral("--runden"), 30);
    const int umlaeufe = Zahl(args, QStringLiteral("--umlaeufe"), 30);
    const int startRunden = Zahl(args, QStringLiteral("--start-runden"), 20);
    const int speicherUmlaeufe = Zahl(args, QStringLiteral("--speicher-umlaeufe"), 100);

    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 1;
    const QString pdfP = ordner.filePath(QStringLiteral("produkt.pdf"));
    const QString pdfR = ordner.filePath(QStringLiteral("rein.pdf"));
    const QString vorlagenDatei = ordner.filePath(QStringLiteral("vorlagen.json"));

    Beobachter beobachter;
    Ablauf ablauf(beobachter);
    Produkt produkt(pdfP);
    produkt.Starten();
    Leeren();
    Vorlagen vorlagen;
    std::fprintf(stderr, "reading the program's pages (platform %s)...\n", qPrintable(QGuiApplication::platformName()));
    if (!NimmAuf(beobachter, ablauf, produkt, pdfP, vorlagen))
        return 1;
    vorlagen.Speichern(vorlagenDatei);
    Rein rein(vorlagen, pdfR);
    rein.Starten();
    Leeren();
    QMap<QString, double> p, r;
    ablauf.Umlauf(rein, false, pdfR, r);  // warm-up

    Messreihen reihen;
    std::fprintf(stderr, "%d interleaved rounds...\n", runden);
    for (int i = 0; i < runden; ++i) {
        p.clear();
        r.clear();
        if (i % 2 == 0) {
            ablauf.Umlauf(produkt, false, pdfP, p);
            ablauf.Umlauf(rein, false, pdfR, r);
        } else {
            ablauf.Umlauf(rein, false, pdfR, r);
            ablauf.Umlauf(produkt, false, pdfP, p);
        }
        p.remove(aktion::Umlauf);  // CPU time of a survey on a display: measured offscreen below
        r.remove(aktion::Umlauf);
        Ergaenze(reihen, p, r);
    }
    Miss(reihen, umlaeufe, startRunden, speicherUmlaeufe, Kindargumente(vorlagenDatei, ordner.path()));

    std::printf(
        "\nplatform %s; %d rounds on it, %d offscreen surveys with printing, %d start-ups, "
        "%d surveys for memory; medians, ratio = median of per-round product/bare\n\n",
        qPrintable(QGuiApplication::platformName()),
        runden,
        umlaeufe,
        startRunden,
        speicherUmlaeufe);
    DruckeTabelle(reihen, speicherUmlaeufe);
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
    if (art == QLatin1String("start"))
        return KindStart(args.value(i + 2), vorlagen, pdf);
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
    QApplication::setApplicationName(QStringLiteral("Quellwart"));
    QApplication::setQuitOnLastWindowClosed(false);
    quellwart::LadeDeutscheUebersetzung(app);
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
