// SPDX-License-Identifier: GPL-3.0-or-later
// The product's print system on real widgets: PDF files (content, plain text, the save
// dialog, safe writing on a full file system) and print jobs on a print service of the
// test's own (paper, refusals, a queue that holds its jobs, no printer, a service that is
// gone or hangs). In every case the program goes on and the evaluation page is unchanged.

#include <gtest/gtest.h>

#include <cups/cups.h>
#include <sys/mount.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../core/testdaten.h"
#include "dialogue/Dialog.h"
#include "evaluation/Ausdruck.h"
#include "evaluation/Auswertungsseiten.h"
#include "evaluation/Druckablauf.h"
#include "model/AuswertungSeite.h"
#include "privater_cupsd.h"
#include "summary/Zusammenfassung.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace quellwart {
namespace {

using testhilfe::PrivaterCupsd;

constexpr std::string_view DruckFrage = "Möchten Sie die Ergebnisse jetzt ausdrucken?";
const std::string Beschreibung(auswertung::UeberschriftBeschreibung);
const std::string Massnahmen(auswertung::UeberschriftMassnahmen);
const std::string Uebersicht(ausdruck::UebersichtVorspann);

// White space collapsed, as the PDF tools give text back.
QString Vergleichbar(const QString& text) { return text.simplified(); }

// The frame's margin on every side, in points.
constexpr double Rand = 15 / 25.4 * 72;

// A word of a PDF page with its box in points, from the page's top left corner.
struct Wort {
    QString text;
    QRectF box;
};
struct Pdfseite {
    QSizeF groesse;
    std::vector<Wort> rahmen, band;  // the words inside the frame, and in the margin band
    QString Bandtext() const {
        QStringList woerter;
        for (const Wort& w : band)
            woerter << w.text;
        return woerter.join(u' ');
    }
};

struct Pdfinhalt {
    bool gelesen = false;
    int seiten = 0;
    QString seitengroesse;          // as pdfinfo gives it, e.g. "419.528 x 595.276 pts (A5)"
    QString titel;                  // the document title
    QStringList seitentexte;        // per page, comparable
    std::vector<Pdfseite> woerter;  // per page
};

// The words of every page with their boxes, as pdftotext -bbox gives them; a word whose
// middle lies in the margin band is one of the band's.
std::vector<Pdfseite> LiesWoerter(const QString& datei) {
    std::vector<Pdfseite> seiten;
    QXmlStreamReader xml(PrivaterCupsd::Befehl("pdftotext", {QStringLiteral("-bbox"), datei, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        const auto Zahl = [&a](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            seiten.push_back({QSizeF(Zahl("width"), Zahl("height")), {}, {}});
        } else if (xml.name() == QLatin1String("word") && !seiten.empty()) {
            const QRectF box(QPointF(Zahl("xMin"), Zahl("yMin")), QPointF(Zahl("xMax"), Zahl("yMax")));
            Pdfseite& seite = seiten.back();
            const bool imBand = box.center().y() < Rand || box.center().y() > seite.groesse.height() - Rand;
            (imBand ? seite.band : seite.rahmen).push_back({xml.readElementText(), box});
        }
    }
    return seiten;
}

Pdfinhalt LiesPdf(const QString& datei) {
    Pdfinhalt inhalt;
    const QString info = PrivaterCupsd::Befehl("pdfinfo", {datei});
    for (const QString& zeile : info.split(u'\n')) {
        if (zeile.startsWith(QStringLiteral("Pages:")))
            inhalt.seiten = zeile.mid(6).trimmed().toInt();
        if (zeile.startsWith(QStringLiteral("Page size:")))
            inhalt.seitengroesse = zeile.mid(10).trimmed();
        if (zeile.startsWith(QStringLiteral("Title:")))
            inhalt.titel = zeile.mid(6).trimmed();
    }
    inhalt.woerter = LiesWoerter(datei);
    if (inhalt.seiten == 0)
        return inhalt;
    const QString text = PrivaterCupsd::Befehl(
        "pdftotext", {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
    for (const QString& seite : text.split(u'\f', Qt::SkipEmptyParts))
        inhalt.seitentexte << Vergleichbar(seite);
    inhalt.gelesen = true;
    return inhalt;
}

// The page frame of one document's pages: every word of the text inside the margins, the
// text from the frame's left edge; in the band of page N of M the header `kopf` and
// "Seite N von M". A text document has one font size: every word is as high as every
// other, the same letters equally wide on every line and page (no line squeezed on its
// own), and its longest line fits the frame.
void ErwarteSeitenrahmen(const Pdfinhalt& pdf, bool text, const QString& kopf = {}) {
    ASSERT_FALSE(pdf.woerter.empty());
    const int seiten = static_cast<int>(pdf.woerter.size());
    std::map<QString, QSizeF> groessen;
    double links = 1e9, rechts = 0;
    for (int i = 0; i < seiten; ++i) {
        SCOPED_TRACE("Seite " + std::to_string(i + 1));
        const Pdfseite& seite = pdf.woerter[i];
        const QString fuss = QStringLiteral("Seite %1 von %2").arg(i + 1).arg(seiten);
        EXPECT_EQ(seite.Bandtext().toStdString(), (kopf.isEmpty() ? fuss : kopf + u' ' + fuss).toStdString());
        const QRectF rahmen = QRectF(QPointF(0, 0), seite.groesse).adjusted(Rand, Rand, -Rand, -Rand);
        EXPECT_FALSE(seite.rahmen.empty());
        for (const Wort& w : seite.rahmen) {
            // Word boxes are the font's, a little taller than its letters.
            EXPECT_TRUE(rahmen.adjusted(-0.5, -2, 0.5, 2).contains(w.box))
                << w.text.toStdString() << " bei " << w.box.left() << "," << w.box.top() << "–" << w.box.right() << ","
                << w.box.bottom();
            links = std::min(links, w.box.left());
            rechts = std::max(rechts, w.box.right() - rahmen.left());
            if (!text)
                continue;
            const auto [eintrag, neu] = groessen.emplace(w.text, w.box.size());
            if (!neu) {
                EXPECT_NEAR(w.box.width(), eintrag->second.width(), 0.05) << w.text.toStdString();
                EXPECT_NEAR(w.box.height(), eintrag->second.height(), 0.05) << w.text.toStdString();
            }
        }
    }
    if (!text)
        return;  // a page image keeps the page's own padding
    EXPECT_NEAR(links, Rand, 1.5);
    // The texts' longest lines are wider than the frame at the default size on all these
    // papers: the one size is the one that makes the longest line just fit.
    const double breite = pdf.woerter[0].groesse.width() - 2 * Rand;
    EXPECT_LE(rechts, breite + 0.5);
    EXPECT_GE(rechts, 0.98 * breite);
    for (const auto& [wort, groesse] : groessen)
        EXPECT_NEAR(groesse.height(), groessen.begin()->second.height(), 0.05) << wort.toStdString();
}

// The printed lines of a text, in order, found in the text of the pages.
void ErwarteZeilenInReihenfolge(const QString& gedruckt, std::string_view ueberschrift, std::string_view text) {
    std::vector<std::string> eintraege{"\r\n" + std::string(ueberschrift) + "\r\n"};
    for (auto& zeile : DruckzeilenVon(text))
        eintraege.push_back(std::move(zeile));
    qsizetype ab = 0;
    for (const auto& zeile : Druckablauf::Textzeilen(eintraege)) {
        const QString gesucht = Vergleichbar(QString::fromStdString(zeile));
        if (gesucht.isEmpty())
            continue;
        const qsizetype fund = gedruckt.indexOf(gesucht, ab);
        ASSERT_GE(fund, 0) << "fehlt: " << gesucht.toStdString();
        ab = fund + gesucht.size();
    }
}

QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The product's print system, with a hook after each document it has sent.
class PruefDrucker : public QtDrucker {
public:
    using QtDrucker::QtDrucker;
    std::string Sende(const Druckdokument& dokument) override {
        std::string fehler = QtDrucker::Sende(dokument);
        if (nachDokument)
            nachDokument(++gesendet);
        return fehler;
    }
    std::function<void(int)> nachDokument;
    int gesendet = 0;
};

// The evaluation page, the product's print system and the print flow, as in the program.
class QtDruck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        bedienung.SetzeBoxbeantworter(&boxen);
        system->SetzePdfDateiwahl([this] { return datei; });
        dialog.ProgrammStart();
        erhebung.antworten = testdaten::UnauffaelligerBrunnen();
        dialog.Zeige(Seite::Auswertung);
        boxen.gesehen.clear();
    }
    void TearDown() override { ui.Aufraeumen(); }

    void Klicke(std::string_view knopf) {
        bedienung.Klicke(Seite::Auswertung, knopf);
        ui.Aufraeumen();
    }

    void ErwarteAuswertungUnveraendert() {
        EXPECT_EQ(dialog.VordersteSeite(), Seite::Auswertung);
        EXPECT_TRUE(ui.Sichtbar(Seite::Auswertung));
        EXPECT_FALSE(ui.Existiert(Seite::Ausdruck));
        EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ueberschrift), auswertung::UeberschriftBeschreibung);
        EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ergebnis), erhebung.beschreibung);
        EXPECT_TRUE(ui.ElementSichtbar(Seite::Auswertung, auswertung::KnopfMassnahmen));
    }

    std::string Gespeichert() const {
        return "Die Ergebnisse wurden in der Datei „" + datei.toStdString() + "“ gespeichert.";
    }

    QTemporaryDir ordner;
    QString datei = ordner.filePath(QStringLiteral("Brunnenbewertung.pdf"));
    Erhebung erhebung;
    QtOberflaeche ui;
    QtBedienung bedienung{ui, QtBedienung::Boxen::ImEreignisloop};
    Boxantworten boxen;
    std::unique_ptr<PruefDrucker> system =
        std::make_unique<PruefDrucker>(ui, 1000, QStringLiteral(QUELLWART_CUPS_MODUL_DATEI));
    Druckablauf ablauf{*system, ui};
    Dialog dialog{erhebung, ui, ablauf};
    Auswertungsseiten auswertung{dialog};
};

// ---- PDF files ------------------------------------------------------------------------------

// Pages `ab` to `bis` (exclusive) of a file, as a file of their own.
Pdfinhalt Seiten(const Pdfinhalt& pdf, qsizetype ab, qsizetype bis) {
    Pdfinhalt teil = pdf;
    teil.woerter.assign(pdf.woerter.begin() + ab, pdf.woerter.begin() + bis);
    return teil;
}

TEST(QtDruckerPapier, PdfDateienAufDemPapierDesGebietsschemas) {
    EXPECT_EQ(QtDrucker::PdfPapier(QLocale::MetricSystem).id(), QPageSize::A4);
    EXPECT_EQ(QtDrucker::PdfPapier(QLocale::ImperialUKSystem).id(), QPageSize::A4);
    EXPECT_EQ(QtDrucker::PdfPapier(QLocale::ImperialUSSystem).id(), QPageSize::Letter);
    // The printer's hardware margin where it is larger than the frame's 15 mm.
    const QPageLayout rahmen = QtDrucker::Seitenrahmen(QPageSize(QPageSize::A5), QMarginsF(0, 20, 3.2, 15.1));
    EXPECT_EQ(rahmen.margins(QPageLayout::Millimeter), QMarginsF(15, 20, 15, 15.1));
}

TEST_F(QtDruck, PdfKnopfSpeichertDieDreiDokumenteInEinerDatei) {
    system->SetzeSeitenkopf({"Brunnen 7", "24.12.2026"});
    Klicke(auswertung::KnopfPdf);

    ASSERT_EQ(boxen.gesehen.size(), 1u) << boxen.Alle();
    EXPECT_EQ(boxen.gesehen[0].titel, "PDF-Datei gespeichert");
    EXPECT_EQ(boxen.gesehen[0].text, Gespeichert());
    ErwarteAuswertungUnveraendert();

    const Pdfinhalt pdf = LiesPdf(datei);
    ASSERT_TRUE(pdf.gelesen) << "pdfinfo/pdftotext (poppler-utils) konnte " << datei.toStdString() << " nicht lesen";
    ASSERT_GE(pdf.seitentexte.size(), 3);
    EXPECT_EQ(pdf.seitentexte.size(), pdf.seiten);

    // Each document begins on a page of its own: description, measures, page image; no
    // page holds only the empty lines at the end of a document.
    const QString Brunnenkopf = QStringLiteral("Brunnen 7 24.12.2026");
    EXPECT_TRUE(pdf.seitentexte.front().startsWith(Brunnenkopf + u' ' + QString::fromStdString(Beschreibung)))
        << pdf.seitentexte.front().toStdString();
    qsizetype massnahmenSeite = -1;
    for (qsizetype i = 0; i < pdf.seitentexte.size(); ++i) {
        EXPECT_FALSE(pdf.seitentexte[i].isEmpty()) << "leere Seite " << i;
        if (pdf.seitentexte[i].startsWith(Brunnenkopf + u' ' + QString::fromStdString(Massnahmen)))
            massnahmenSeite = i;
    }
    ASSERT_GT(massnahmenSeite, 0);
    EXPECT_TRUE(pdf.seitentexte.back().startsWith(Brunnenkopf + u' ' + QString::fromStdString(Uebersicht)))
        << pdf.seitentexte.back().toStdString();

    // On the paper of the user's locale (ctest runs this test once more for the US),
    // titled with the well; every document in the page frame, its pages counted on their
    // own.
    EXPECT_EQ(pdf.titel.toStdString(), "Brunnenbewertung – Brunnen 7");
    const QSizeF papier = QtDrucker::PdfPapier(QLocale::system().measurementSystem()).size(QPageSize::Point);
    EXPECT_NEAR(pdf.woerter[0].groesse.width(), papier.width(), 0.5);
    EXPECT_NEAR(pdf.woerter[0].groesse.height(), papier.height(), 0.5);
    EXPECT_TRUE(pdf.seitengroesse.contains(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                                               ? QStringLiteral("(letter)")
                                               : QStringLiteral("(A4)")))
        << pdf.seitengroesse.toStdString();
    const qsizetype n = pdf.seitentexte.size();
    for (auto [ab, bis] : {std::pair<qsizetype, qsizetype>{0, massnahmenSeite}, {massnahmenSeite, n - 1}, {n - 1, n}}) {
        SCOPED_TRACE("ab Seite " + std::to_string(ab + 1));
        ErwarteSeitenrahmen(Seiten(pdf, ab, bis), bis < n, Brunnenkopf);
    }

    // Every line of both texts, in order, as plain letters (no ligature glyphs); the page
    // image with the whole summary.
    const QString text1 = pdf.seitentexte.mid(0, massnahmenSeite).join(u' ');
    const QString text2 = pdf.seitentexte.mid(massnahmenSeite, pdf.seitentexte.size() - 1 - massnahmenSeite).join(u' ');
    ErwarteZeilenInReihenfolge(text1, Beschreibung, erhebung.beschreibung);
    ErwarteZeilenInReihenfolge(text2, Massnahmen, erhebung.massnahmen);
    EXPECT_TRUE(pdf.seitentexte.join(u' ').contains(QStringLiteral("Auffälligkeiten")));
    const QString uebersicht =
        Vergleichbar(QString::fromStdString(Uebersicht + Zusammenfassungstext(erhebung.antworten)));
    // The reading order of the PDF tools may move a word; all words of the summary must be there.
    const auto woerter = [](const QString& text) {
        QStringList liste = text.split(u' ');
        liste.sort();
        return liste.join(u' ').toStdString();
    };
    QStringList bild;
    for (const Wort& w : pdf.woerter.back().rahmen)
        bild << w.text;
    EXPECT_EQ(woerter(bild.join(u' ')), woerter(uebersicht));
}

// The print page is laid out for paper only: it never goes on screen (it would flash by),
// and the keyboard stays with the evaluation page and the box that names the file.
TEST_F(QtDruck, DieDruckseiteKommtNieAufDenBildschirm) {
    QWidget* seite = ui.Fenster(Seite::Auswertung);
    seite->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(seite));
    const auto istDruckseite = [](const QWindow* w) {
        for (const QWidget* fenster : QApplication::topLevelWidgets())
            if (fenster->objectName() == QLatin1String("frmAusdruck") && fenster->windowHandle() == w)
                return true;
        return false;
    };
    struct Wache : QObject {
        std::function<void(QObject*, QEvent*)> beiEreignis;
        bool eventFilter(QObject* objekt, QEvent* ereignis) override {
            beiEreignis(objekt, ereignis);
            return false;
        }
    } wache;
    int gezeigt = 0, fokussiert = 0;  // the print page's window shown on screen, given the focus
    wache.beiEreignis = [&](QObject* objekt, QEvent* ereignis) {
        if ((ereignis->type() == QEvent::Show || ereignis->type() == QEvent::Expose) && objekt->isWindowType() &&
            istDruckseite(static_cast<QWindow*>(objekt)))
            ++gezeigt;
    };
    qApp->installEventFilter(&wache);
    const auto verbindung = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* w) {
        if (w && istDruckseite(w))
            ++fokussiert;
    });
    Klicke(auswertung::KnopfPdf);
    QTest::qWait(50);
    qApp->removeEventFilter(&wache);
    QObject::disconnect(verbindung);
    ASSERT_EQ(boxen.gesehen.size(), 1u) << boxen.Alle();
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(fokussiert, 0);
    EXPECT_TRUE(QTest::qWaitForWindowActive(seite));
}

TEST_F(QtDruck, PdfDateiwahlAbgebrochenSpeichertNichts) {
    datei.clear();
    Klicke(auswertung::KnopfPdf);
    EXPECT_TRUE(boxen.gesehen.empty()) << boxen.Alle();
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    ErwarteAuswertungUnveraendert();
}

TEST_F(QtDruck, NichtSchreibbarePdfDateiWirdGemeldet) {
    datei = ordner.filePath(QStringLiteral("fehlt/Brunnenbewertung.pdf"));
    Klicke(auswertung::KnopfPdf);
    ASSERT_EQ(boxen.gesehen.size(), 1u);
    EXPECT_EQ(boxen.gesehen[0].titel, "Achtung!");
    EXPECT_EQ(boxen.gesehen[0].text,
              "Die PDF-Datei wurde nicht gespeichert: Die Datei „" + datei.toStdString() +
                  "“ ließ sich nicht zum Schreiben öffnen.");
    ErwarteAuswertungUnveraendert();

    // The next save goes through once the file can be written.
    boxen.gesehen.clear();
    datei = ordner.filePath(QStringLiteral("Brunnenbewertung.pdf"));
    Klicke(auswertung::KnopfPdf);
    ASSERT_EQ(boxen.gesehen.size(), 1u);
    EXPECT_EQ(boxen.gesehen[0].text, Gespeichert());
    EXPECT_GE(LiesPdf(datei).seiten, 3);
}

TEST_F(QtDruck, VollesDateisystemLaesstKeineDateiUndDieAlteUnveraendert) {
    const QString platte = ordner.filePath(QStringLiteral("platte"));
    ASSERT_TRUE(QDir().mkpath(platte));
    if (::mount("tmpfs", platte.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
    struct Aushaengen {
        QString pfad;
        ~Aushaengen() { ::umount(pfad.toLocal8Bit().constData()); }
    } aushaengen{platte};

    const struct {
        const char* name;
        int frei;  // bytes left free by the filler, about
        bool alteDatei;
    } faelle[] = {
        {"wenige KiB frei, keine Datei vorher", 12 * 1024, false},
        {"wenige KiB frei, alte Datei bleibt", 12 * 1024, true},
        {"voll, alte Datei bleibt", 0, true},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QString& name : QDir(platte).entryList(QDir::Files))
            QFile::remove(platte + u'/' + name);
        datei = platte + QStringLiteral("/Brunnenbewertung.pdf");
        const QByteArray alt = "%PDF alt";
        if (fall.alteDatei) {
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        {
            QFile fueller(platte + QStringLiteral("/fueller"));
            ASSERT_TRUE(fueller.open(QIODevice::WriteOnly));
            const QByteArray block(1024, 'x');
            for (int i = 0; i < (64 * 1024 - fall.frei) / 1024; ++i)
                fueller.write(block);
        }
        boxen.gesehen.clear();
        Klicke(auswertung::KnopfPdf);

        ASSERT_EQ(boxen.gesehen.size(), 1u) << boxen.Alle();
        EXPECT_EQ(boxen.gesehen[0].titel, "Achtung!");
        EXPECT_EQ(boxen.gesehen[0].text,
                  "Die PDF-Datei wurde nicht gespeichert: Beim Schreiben der Datei „" + datei.toStdString() +
                      "“ ist ein Fehler aufgetreten.");
        QStringList erwartet{QStringLiteral("fueller")};
        if (fall.alteDatei)
            erwartet.prepend(QStringLiteral("Brunnenbewertung.pdf"));
        EXPECT_EQ(QDir(platte).entryList(QDir::Files | QDir::Hidden, QDir::Name).join(u' ').toStdString(),
                  erwartet.join(u' ').toStdString());
        if (fall.alteDatei) {
            EXPECT_EQ(Inhalt(datei), alt);
        }
        ErwarteAuswertungUnveraendert();
    }
}

TEST(QtDruckerDateidialog, OeffnetImDokumentenordnerSonstImHeimordnerUndHaengtPdfAn) {
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    const QByteArray altesHeim = qgetenv("HOME");
    qputenv("HOME", heim.path().toLocal8Bit());
    QtOberflaeche ui;
    QtDrucker system(ui);
    const auto Dialogwerte = [&system] {
        QString ordner, endung, name;
        QTimer::singleShot(0, [&] {
            for (QWidget* fenster : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(fenster);
                if (!dialog || !dialog->isVisible())
                    continue;
                ordner = dialog->directory().absolutePath();
                endung = dialog->defaultSuffix();
                name = dialog->selectedFiles().value(0);
                dialog->reject();
            }
        });
        EXPECT_EQ(system.WaehlePdfDatei(), "");  // cancelled
        return (ordner + u'|' + endung + u'|' + QFileInfo(name).fileName()).toStdString();
    };
    EXPECT_EQ(Dialogwerte(), QDir(heim.path()).absolutePath().toStdString() + "|pdf|Brunnenbewertung.pdf");
    ASSERT_TRUE(QDir(heim.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(Dialogwerte(), heim.filePath(QStringLiteral("Documents")).toStdString() + "|pdf|Brunnenbewertung.pdf");
    qputenv("HOME", altesHeim);
}

// ---- print jobs on a print service of the test's own ------------------------------------------

// One print service for all print tests of a run: the CUPS library keeps the server it
// was first pointed at.
PrivaterCupsd* Druckdienst() {
    static std::unique_ptr<PrivaterCupsd> dienst;
    if (!dienst && !PrivaterCupsd::Programm().isEmpty())
        dienst = std::make_unique<PrivaterCupsd>();
    return dienst.get();
}

// The media of a job as the print service keeps it.
std::string Auftragsmedium(const QString& id) {
    ipp_t* anfrage = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + id.section(u'-', -1).toLatin1();
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "media");
    ipp_t* antwort = cupsDoRequest(CUPS_HTTP_DEFAULT, anfrage, "/");
    ipp_attribute_t* medium = antwort ? ippFindAttribute(antwort, "media", IPP_TAG_ZERO) : nullptr;
    std::string name = medium ? ippGetString(medium, 0, nullptr) : "";
    ippDelete(antwort);
    return name;
}

// The size of the default printer's default paper as the print service states it, in
// hundredths of millimetres.
std::pair<int, int> Standardpapier() {
    cups_dest_t* ziel = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    cups_dinfo_t* info = ziel ? cupsCopyDestInfo(CUPS_HTTP_DEFAULT, ziel) : nullptr;
    ipp_attribute_t* medium = info ? cupsFindDestDefault(CUPS_HTTP_DEFAULT, ziel, info, "media-col") : nullptr;
    ipp_attribute_t* masse =
        medium ? ippFindAttribute(ippGetCollection(medium, 0), "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    std::pair<int, int> groesse{0, 0};
    if (masse) {
        ipp_t* m = ippGetCollection(masse, 0);
        groesse = {ippGetInteger(ippFindAttribute(m, "x-dimension", IPP_TAG_INTEGER), 0),
                   ippGetInteger(ippFindAttribute(m, "y-dimension", IPP_TAG_INTEGER), 0)};
    }
    cupsFreeDestInfo(info);
    cupsFreeDests(ziel ? 1 : 0, ziel);
    return groesse;
}

// The paper size named by a job's media.
std::pair<int, int> Auftragspapier(const QString& id) {
    const pwg_media_t* pwg = pwgMediaForPWG(Auftragsmedium(id).c_str());
    return pwg ? std::pair<int, int>{pwg->width, pwg->length} : std::pair<int, int>{0, 0};
}

class QtDruckauftraege : public QtDruck {
protected:
    void SetUp() override {
        dienst = Druckdienst();
        if (!dienst)
            GTEST_SKIP() << "cupsd is not installed (Debian: cups-daemon)";
        ASSERT_TRUE(dienst->Bereit()) << "the private cupsd did not start";
        QtDruck::SetUp();
    }
    void TearDown() override {
        if (dienst)
            StelleDienstWiederHer();
        QtDruck::TearDown();
    }
    // A running print service without queue or jobs.
    void StelleDienstWiederHer() {
        dienst->LassWeiter();
        if (!PrivaterCupsd::Befehl("lpstat", {QStringLiteral("-r")}).contains("is running")) {
            dienst->Beende();
            ASSERT_TRUE(dienst->Starte());
        }
        PrivaterCupsd::Befehl("cancel", {QStringLiteral("-a"), QStringLiteral("-x")});
        PrivaterCupsd::Befehl("lpadmin", {QStringLiteral("-x"), QString::fromLatin1(PrivaterCupsd::Warteschlange)});
    }
    void Drucke() { Klicke(auswertung::KnopfDrucken); }

    PrivaterCupsd* dienst = nullptr;
};

TEST_F(QtDruckauftraege, DreiAuftraegeAufDemPapierDesStandarddruckers) {
    const struct {
        const char* papier;
        const char* seite;  // as pdfinfo names it
    } faelle[] = {{"A4", "(A4)"}, {"A5", "(A5)"}, {"Letter", "(letter)"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.papier);
        ASSERT_TRUE(dienst->RichteEin(QString::fromLatin1(fall.papier)));
        // Held jobs keep their files in the spool, where the test reads them.
        PrivaterCupsd::Befehl("cupsdisable", {QString::fromLatin1(PrivaterCupsd::Warteschlange)});
        boxen.gesehen.clear();
        Drucke();
        ASSERT_EQ(boxen.gesehen.size(), 1u) << boxen.Alle();
        EXPECT_EQ(boxen.gesehen[0].text, DruckFrage);
        ErwarteAuswertungUnveraendert();

        const QStringList auftraege = dienst->Auftraege("not-completed");
        ASSERT_EQ(auftraege.size(), 3);
        const auto papier = Standardpapier();
        ASSERT_GT(papier.first, 0);
        for (const QString& id : auftraege) {
            // Equal to within a millimetre: the driver's sizes are rounded points.
            EXPECT_NEAR(Auftragspapier(id).first, papier.first, 100) << Auftragsmedium(id);
            EXPECT_NEAR(Auftragspapier(id).second, papier.second, 100) << Auftragsmedium(id);
        }
        const QStringList dateien =
            QDir(dienst->Pfad("spool")).entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name);
        ASSERT_EQ(dateien.size(), 3);
        const Pdfinhalt beschreibung = LiesPdf(dienst->Pfad("spool") + u'/' + dateien[0]);
        EXPECT_TRUE(beschreibung.seitengroesse.contains(QString::fromLatin1(fall.seite)))
            << beschreibung.seitengroesse.toStdString();
        ASSERT_FALSE(beschreibung.seitentexte.isEmpty());
        EXPECT_TRUE(beschreibung.seitentexte.front().startsWith(QString::fromStdString(Beschreibung)));
        EXPECT_TRUE(LiesPdf(dienst->Pfad("spool") + u'/' + dateien[2])
                        .seitentexte.value(0)
                        .startsWith(QString::fromStdString(Uebersicht)));
        // The page frame on the printer's paper, the same as in the PDF files.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(dateien[i].toStdString());
            ErwarteSeitenrahmen(LiesPdf(dienst->Pfad("spool") + u'/' + dateien[i]), i < 2);
        }
        PrivaterCupsd::Befehl("cancel", {QStringLiteral("-a"), QStringLiteral("-x")});
    }
}

TEST_F(QtDruckauftraege, JederFehlerNenntDieNichtGedrucktenDokumenteUndBietetPdfAn) {
    const std::string Fehlgeschlagen = "Der Ausdruck ist fehlgeschlagen: ";
    const std::string AlleDrei =
        "Nicht gedruckt wurden:\n– " + Beschreibung + "\n– " + Massnahmen + "\n– " + Uebersicht;
    const std::string StattdessenPdf = "Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?";
    const struct {
        const char* name;
        std::function<void(PrivaterCupsd&)> stoere;
        std::string beginn, enthaelt;  // of the question after the print question
    } faelle[] = {
        {"Warteschlange lehnt ab",
         [](PrivaterCupsd& d) {
             d.RichteEin();
             PrivaterCupsd::Befehl("cupsreject", {QString::fromLatin1(PrivaterCupsd::Warteschlange)});
         },
         Fehlgeschlagen,
         AlleDrei},
        {"kein Standarddrucker",
         [](PrivaterCupsd& d) { d.RichteEin(QStringLiteral("A4"), false); },
         "Es ist kein Standarddrucker festgelegt.",
         StattdessenPdf},
        {"kein Drucker", [](PrivaterCupsd&) {}, "Es ist kein Drucker eingerichtet.", StattdessenPdf},
        {"Druckdienst beendet",
         [](PrivaterCupsd& d) {
             d.RichteEin();
             d.Beende();
         },
         "Der Druckdienst ist nicht erreichbar",
         StattdessenPdf},
        {"Druckdienst hängt",
         [](PrivaterCupsd& d) {
             d.RichteEin();
             d.Halte();
         },
         "Der Druckdienst ist nicht erreichbar",
         StattdessenPdf},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fall.stoere(*dienst);
        QFile::remove(datei);
        boxen.gesehen.clear();
        Drucke();

        ASSERT_EQ(boxen.gesehen.size(), 3u) << boxen.Alle();
        EXPECT_EQ(boxen.gesehen[1].titel, "Frage:");
        EXPECT_EQ(boxen.gesehen[1].text.rfind(fall.beginn, 0), 0u) << boxen.gesehen[1].text;
        EXPECT_NE(boxen.gesehen[1].text.find(fall.enthaelt), std::string::npos) << boxen.gesehen[1].text;
        EXPECT_EQ(boxen.gesehen[2].text, Gespeichert());
        EXPECT_GE(LiesPdf(datei).seiten, 3);
        ErwarteAuswertungUnveraendert();
        StelleDienstWiederHer();
    }
}

TEST_F(QtDruckauftraege, AngehalteneWarteschlangeHaeltDieAuftraegeOhneFehler) {
    ASSERT_TRUE(dienst->RichteEin());
    PrivaterCupsd::Befehl("cupsdisable", {QString::fromLatin1(PrivaterCupsd::Warteschlange)});
    Drucke();
    ASSERT_EQ(boxen.gesehen.size(), 1u) << boxen.Alle();
    EXPECT_EQ(dienst->Auftraege("not-completed").size(), 3);
    EXPECT_EQ(dienst->Auftraege("completed").size(), 0);
    ErwarteAuswertungUnveraendert();
}

TEST_F(QtDruckauftraege, StoerungNachDemErstenDokumentNenntGenauDieNichtGedrucktenDokumente) {
    const std::string Name = std::string("„") + PrivaterCupsd::Warteschlange + "“";
    const QString Warteschlange = QString::fromLatin1(PrivaterCupsd::Warteschlange);
    const struct {
        const char* name;
        std::function<void(PrivaterCupsd&)> stoere;  // once the first job is accepted
        std::string grund;
    } faelle[] = {
        {"Druckdienst beendet",
         [](PrivaterCupsd& d) { d.Beende(); },
         "Die Verbindung zum Druckdienst ist abgebrochen."},
        // Stopped once the first job is accepted: the next request waits for the time
        // limit only, and nothing is printed later when the service goes on.
        {"Druckdienst hängt",
         [](PrivaterCupsd& d) { d.Halte(); },
         "Der Druckdienst hat nicht rechtzeitig geantwortet."},
        {"Warteschlange lehnt ab",
         [&](PrivaterCupsd&) { PrivaterCupsd::Befehl("cupsreject", {Warteschlange}); },
         "Der Drucker " + Name + " nimmt zurzeit keine Aufträge an."},
        {"Warteschlange gelöscht",
         [&](PrivaterCupsd&) {
             PrivaterCupsd::Befehl("lpadmin", {QStringLiteral("-x"), Warteschlange});
         },
         "Der Drucker " + Name + " ist beim Druckdienst nicht bekannt."},
        {"Drucken nicht erlaubt",
         [&](PrivaterCupsd&) {
             PrivaterCupsd::Befehl("lpadmin",
                                   {QStringLiteral("-p"),
                                    Warteschlange,
                                    QStringLiteral("-o"),
                                    QStringLiteral("printer-op-policy=gesperrt")});
         },
         "Sie sind nicht berechtigt, auf dem Drucker " + Name + " zu drucken."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(dienst->RichteEin());
        system->gesendet = 0;
        system->nachDokument = [&](int gesendet) {
            if (gesendet == 1)
                fall.stoere(*dienst);
        };
        QFile::remove(datei);
        boxen.gesehen.clear();
        QElapsedTimer uhr;
        uhr.start();
        Drucke();
        // Well above the time limit of 1 s per request, far below a hang.
        EXPECT_LT(uhr.elapsed(), 15000);

        ASSERT_EQ(boxen.gesehen.size(), 3u) << boxen.Alle();
        EXPECT_EQ(boxen.gesehen[1].text,
                  "Der Ausdruck ist fehlgeschlagen: " + fall.grund + "\n\nNicht gedruckt wurden:\n– " + Massnahmen +
                      "\n– " + Uebersicht +
                      "\n\nMöchten Sie die nicht gedruckten Dokumente stattdessen als PDF-Datei speichern?");
        // The PDF holds the two documents that were not printed.
        const Pdfinhalt pdf = LiesPdf(datei);
        ASSERT_TRUE(pdf.gelesen);
        EXPECT_TRUE(pdf.seitentexte.front().startsWith(QString::fromStdString(Massnahmen)));
        EXPECT_TRUE(pdf.seitentexte.back().startsWith(QString::fromStdString(Uebersicht)));
        ErwarteAuswertungUnveraendert();
        system->nachDokument = nullptr;
        // Nothing of the later documents reaches the print service, also once a hanging
        // one goes on: at most the first is printed (a deleted queue takes it along).
        dienst->LassWeiter();
        QThread::msleep(300);
        EXPECT_LE(QDir(dienst->Pfad("spool")).entryList({QStringLiteral("d*")}, QDir::Files).size(), 1);
        StelleDienstWiederHer();
    }
}

// The jobs are followed after the print handler has returned: the window takes input
// at once, without a busy cursor, while the follow waits for a print service that hangs;
// it ends once the service no longer answers, with nothing to report.
TEST_F(QtDruckauftraege, HaengenderDruckdienstNachDemLetztenDokumentHaeltDasFensterNichtAuf) {
    ASSERT_TRUE(dienst->RichteEin());
    system->nachDokument = [this](int gesendet) {
        if (gesendet == 3)
            dienst->Halte();  // while the jobs are followed
    };
    QElapsedTimer uhr;
    uhr.start();
    Drucke();
    EXPECT_LT(uhr.elapsed(), 15000);
    EXPECT_TRUE(system->VerfolgtAuftraege());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    Klicke(auswertung::KnopfPdf);
    ASSERT_EQ(boxen.gesehen.size(), 2u) << boxen.Alle();
    EXPECT_EQ(boxen.gesehen[1].text, Gespeichert());

    EXPECT_TRUE(QTest::qWaitFor([this] { return !system->VerfolgtAuftraege(); }, 15000));
    // All three were accepted: nothing to report.
    EXPECT_EQ(boxen.gesehen.size(), 2u) << boxen.Alle();
    ErwarteAuswertungUnveraendert();
}

// A printer out of paper: its report comes once the print handler has returned, and
// waits while another box is open or no page is shown.
TEST_F(QtDruckauftraege, GestoppterDruckerWirdGemeldetUndDerAuftragWartet) {
    ASSERT_TRUE(dienst->RichteEin(QStringLiteral("A4"), true, QString::fromLatin1(PrivaterCupsd::OhnePapier)));
    const auto ErwarteBericht = [&](const Boxantworten::Box& box) {
        EXPECT_EQ(box.titel, "Achtung!");
        // What the printer reports, in German; its own words, once it has sent them, in
        // parentheses.
        EXPECT_EQ(box.text.rfind("Der Drucker „Pruefdrucker“ meldet: kein Papier", 0), 0u) << box.text;
        EXPECT_TRUE(box.text.ends_with(". Der Auftrag „" + Beschreibung + "“ wartet in der Warteschlange."))
            << box.text;
    };
    {
        SCOPED_TRACE("ein anderes Meldungsfenster ist offen");
        Drucke();
        ASSERT_EQ(boxen.gesehen.size(), 1u) << boxen.Alle();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The box of a PDF file saved meanwhile stays open until the report is there.
        boxen.beiBox = [this](const Boxantworten::Box&) {
            EXPECT_TRUE(QTest::qWaitFor([this] { return system->BerichtWartet(); }, 15000));
        };
        Klicke(auswertung::KnopfPdf);
        boxen.beiBox = nullptr;
        ASSERT_EQ(boxen.gesehen.size(), 2u) << boxen.Alle();
        EXPECT_EQ(boxen.gesehen[1].text, Gespeichert());
        ASSERT_TRUE(QTest::qWaitFor([this] { return boxen.gesehen.size() > 2; }, 15000)) << boxen.Alle();
        ASSERT_EQ(boxen.gesehen.size(), 3u) << boxen.Alle();
        ErwarteBericht(boxen.gesehen[2]);
        EXPECT_EQ(dienst->Auftraege("not-completed").size(), 3);
        ErwarteAuswertungUnveraendert();
    }
    {
        SCOPED_TRACE("keine Seite ist zu sehen");
        PrivaterCupsd::Befehl("cancel", {QStringLiteral("-a"), QStringLiteral("-x")});
        PrivaterCupsd::Befehl("cupsenable", {QString::fromLatin1(PrivaterCupsd::Warteschlange)});
        boxen.gesehen.clear();
        Drucke();
        std::vector<Seite> gezeigt;
        while (const auto vorne = ui.Vorderste()) {
            gezeigt.insert(gezeigt.begin(), *vorne);
            ui.Verbergen(*vorne);
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return system->BerichtWartet(); }, 15000));
        EXPECT_EQ(boxen.gesehen.size(), 1u) << boxen.Alle();
        for (Seite seite : gezeigt)
            ui.Zeigen(seite);
        ASSERT_TRUE(QTest::qWaitFor([this] { return boxen.gesehen.size() > 1; }, 15000)) << boxen.Alle();
        ErwarteBericht(boxen.gesehen[1]);
    }
}

// The program ends while jobs are followed: the follow stops, also in the middle of a
// request to a print service that hangs, its thread is joined, and nothing is shown.
TEST_F(QtDruckauftraege, ProgrammendeBeendetDieVerfolgung) {
    const struct {
        const char* name;
        std::function<void(PrivaterCupsd&)> nachDemSenden;
    } faelle[] = {
        {"Warteschlange angehalten",
         [](PrivaterCupsd&) {
             PrivaterCupsd::Befehl("cupsdisable", {QString::fromLatin1(PrivaterCupsd::Warteschlange)});
         }},
        {"Druckdienst hängt", [](PrivaterCupsd& d) { d.Halte(); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ASSERT_TRUE(dienst->RichteEin());
        auto drucker = std::make_unique<PruefDrucker>(ui, 1000, QStringLiteral(QUELLWART_CUPS_MODUL_DATEI));
        drucker->nachDokument = [&](int) { fall.nachDemSenden(*dienst); };
        Druckablauf druck(*drucker, ui);
        druck.DruckeEintrag("Zeile\r\n");
        druck.DruckAbgeschlossen();
        EXPECT_TRUE(drucker->VerfolgtAuftraege());
        QTest::qWait(300);  // the follow is in its first request or waits for the next
        QElapsedTimer uhr;
        uhr.start();
        drucker.reset();  // as at the program's end
        EXPECT_LT(uhr.elapsed(), 15000);
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxen.gesehen.empty()) << boxen.Alle();
        StelleDienstWiederHer();
    }
}

TEST_F(QtDruck, OhneDruckmodulIstDerDruckdienstNichtErreichbar) {
    QtDrucker ohneModul(ui, 1000, ordner.filePath(QStringLiteral("fehlt/libquellwart_cups.so")));
    ohneModul.SetzePdfDateiwahl([this] { return datei; });
    Druckablauf druck(ohneModul, ui);
    druck.DruckeEintrag("Zeile\r\n");
    druck.DruckAbgeschlossen();
    ASSERT_EQ(boxen.gesehen.size(), 2u) << boxen.Alle();
    EXPECT_EQ(boxen.gesehen[0].text,
              "Der Druckdienst ist nicht erreichbar, die Ergebnisse wurden nicht gedruckt. Möchten Sie die Ergebnisse "
              "stattdessen als PDF-Datei speichern?");
    EXPECT_EQ(boxen.gesehen[1].text, Gespeichert());
}

TEST(QtDruckerStart, DasProgrammLaedtDenDruckdienstErstBeimDrucken) {
    const QString bibliotheken = PrivaterCupsd::Befehl("ldd", {QStringLiteral(QUELLWART_PROGRAMM)});
    ASSERT_TRUE(bibliotheken.contains(QStringLiteral("libQt6Widgets"))) << bibliotheken.toStdString();
    EXPECT_FALSE(bibliotheken.contains(QStringLiteral("libcups"))) << bibliotheken.toStdString();
    EXPECT_TRUE(
        PrivaterCupsd::Befehl("ldd", {QStringLiteral(QUELLWART_CUPS_MODUL_DATEI)}).contains(QStringLiteral("libcups")));
}

}  // namespace
}  // namespace quellwart
