// The printer of the product: the lines of the text documents, a whole print saved as a
// PDF file when there is no printer, the reports of failures, and (where a print queue
// has been set up for it) a print on the system's default printer.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <deque>
#include <string>
#include <vector>

#include "dialogue/Dialog.h"
#include "evaluation/Ausdruck.h"
#include "evaluation/AuswertungSeite.h"
#include "summary/Zusammenfassung.h"
#include "toolkit/qt/QtDrucker.h"
#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace quellwart {
namespace {

// ---- lines of a text document ------------------------------------------------------------

std::vector<std::string> Eintraege(std::string_view ueberschrift, std::string_view text) {
    std::vector<std::string> eintraege{"\r\n" + std::string(ueberschrift) + "\r\n"};
    for (auto& zeile : DruckzeilenVon(text)) eintraege.push_back(std::move(zeile));
    return eintraege;
}

TEST(QtDruckerZeilen, EinZeilenumbruchJeZeileAuchWoDasCrLfGeteiltWurde) {
    const std::string a119(119, 'a');
    const struct {
        const char* name;
        std::vector<std::string> eintraege;
        QStringList zeilen;
    } faelle[] = {
        {"Überschrift: Leerzeile davor, keine danach", {"\r\nÜberschrift\r\n"}, {"", "Überschrift"}},
        {"Absatzende im Stück geteilt: keine Leerzeile zwischen den Absätzen",
         Eintraege("Ü", "    Erster Absatz.\r\n    Zweiter Absatz."),
         {"", "Ü", "    Erster Absatz.", "    Zweiter Absatz.", ""}},
        {"Text endet mit CR LF: die leeren Zeilen am Ende bleiben",
         Eintraege("Ü", "Absatz.\r\n"),
         {"", "Ü", "Absatz.", "", ""}},
        {"CR als 120. Zeichen, LF im nächsten Stück",
         Eintraege("Ü", a119 + "\r\nb"),
         {"", "Ü", QString::fromStdString(a119), "b", "", ""}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(QtDrucker::Textzeilen(fall.eintraege).join(u'|').toStdString(), fall.zeilen.join(u'|').toStdString());
    }
}

// ---- a whole print ------------------------------------------------------------------------

// Answers the boxes as the user would and notes what they said.
class Boxen : public Bedienung::Boxbeantworter {
public:
    struct Box {
        std::string titel, text;
    };
    std::vector<Box> gesehen;
    std::deque<bool> antworten;  // for the Yes/No boxes in turn; Yes when none is left

    void MeldungGesehen(std::string_view titel, std::string_view text) override {
        gesehen.push_back({std::string(titel), std::string(text)});
    }
    bool FrageBeantworten(std::string_view titel, std::string_view text) override {
        gesehen.push_back({std::string(titel), std::string(text)});
        if (antworten.empty()) return true;
        const bool ja = antworten.front();
        antworten.pop_front();
        return ja;
    }
};

// A complete survey: a well with TV records and geophysics and no findings.
Antworten VollstaendigeAntworten() {
    static constexpr Code Codes[LetzteFrage] = {1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1, 3, 0, 0, 0, 0, 0, 0, 1, 1,
                                                0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 3, 0, 0, 0, 0, 0, 0};
    Antworten antworten;
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage) antworten[frage] = Codes[frage - 1];
    return antworten;
}

constexpr std::string_view DruckFrage = "Möchten Sie die Ergebnisse jetzt ausdrucken?";

// Text as the PDF tools give it back: ligatures resolved, white space collapsed.
QString Vergleichbar(const QString& text) { return text.normalized(QString::NormalizationForm_KC).simplified(); }

struct Pdfinhalt {
    bool gelesen = false;
    int seiten = 0;
    QStringList seitentexte;  // per page, comparable
};

Pdfinhalt LiesPdf(const QString& datei) {
    Pdfinhalt inhalt;
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {datei});
    if (!info.waitForFinished(30000) || info.exitCode() != 0) return inhalt;
    for (const QString& zeile : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (zeile.startsWith(QStringLiteral("Pages:"))) inhalt.seiten = zeile.mid(6).trimmed().toInt();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), datei, QStringLiteral("-")});
    if (!text.waitForFinished(30000) || text.exitCode() != 0) return inhalt;
    for (const QString& seite : QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts))
        inhalt.seitentexte << Vergleichbar(seite);
    inhalt.gelesen = true;
    return inhalt;
}

// The printed lines of a text, in order, found in the text of the pages.
void ErwarteZeilenInReihenfolge(const QString& gedruckt, const std::vector<std::string>& eintraege) {
    qsizetype ab = 0;
    for (const auto& zeile : QtDrucker::Textzeilen(eintraege)) {
        const QString gesucht = Vergleichbar(zeile);
        if (gesucht.isEmpty()) continue;
        const qsizetype fund = gedruckt.indexOf(gesucht, ab);
        ASSERT_GE(fund, 0) << "fehlt: " << gesucht.toStdString();
        ab = fund + gesucht.size();
    }
}

class QtDruck : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        bedienung.SetzeBoxbeantworter(&boxen);
        dialog.ProgrammStart();
        erhebung.antworten = VollstaendigeAntworten();
        dialog.Zeige(Seite::Auswertung);
        boxen.gesehen.clear();
    }
    void TearDown() override { ui.Aufraeumen(); }

    // Prints from the evaluation page as the user does.
    void Drucke() {
        bedienung.Klicke(Seite::Auswertung, auswertung::KnopfDrucken);
        ui.Aufraeumen();
    }

    // Without a printer the print is offered as a PDF file, saved where `datei` says.
    void OhneDrucker() {
        drucker.SetzeDruckersuche([] { return QPrinterInfo(); });
        drucker.SetzePdfDateiwahl([this] { return datei; });
    }

    void ErwarteAuswertungUnveraendert() {
        EXPECT_EQ(dialog.VordersteSeite(), Seite::Auswertung);
        EXPECT_TRUE(ui.Sichtbar(Seite::Auswertung));
        EXPECT_FALSE(ui.Existiert(Seite::Ausdruck));
        EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ueberschrift), auswertung::UeberschriftBeschreibung);
        EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ergebnis), erhebung.beschreibung);
        EXPECT_TRUE(ui.ElementSichtbar(Seite::Auswertung, auswertung::KnopfMassnahmen));
    }

    QTemporaryDir ordner;
    QString datei = ordner.filePath(QStringLiteral("Brunnenbewertung.pdf"));
    Erhebung erhebung;
    QtOberflaeche ui;
    QtBedienung bedienung{ui, QtBedienung::Boxen::ImEreignisloop};
    Boxen boxen;
    QtDrucker drucker{ui};
    Dialog dialog{erhebung, ui, drucker};
};

TEST_F(QtDruck, OhneDruckerWirdAllesAlsPdfDateiGespeichert) {
    OhneDrucker();
    Drucke();

    ASSERT_EQ(boxen.gesehen.size(), 2u);
    EXPECT_EQ(boxen.gesehen[0].text, DruckFrage);
    EXPECT_EQ(boxen.gesehen[1].titel, "Frage:");
    EXPECT_NE(boxen.gesehen[1].text.find("Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?"),
              std::string::npos)
        << boxen.gesehen[1].text;
    ErwarteAuswertungUnveraendert();

    const Pdfinhalt pdf = LiesPdf(datei);
    ASSERT_TRUE(pdf.gelesen) << "pdfinfo/pdftotext (poppler-utils) konnte " << datei.toStdString() << " nicht lesen";
    EXPECT_GE(pdf.seiten, 3);
    ASSERT_GE(pdf.seitentexte.size(), 3);

    // Each document begins on a page of its own: description, measures, page image.
    const QString beschreibung = Vergleichbar(QString::fromUtf8(auswertung::UeberschriftBeschreibung));
    const QString massnahmen = Vergleichbar(QString::fromUtf8(auswertung::UeberschriftMassnahmen));
    EXPECT_TRUE(pdf.seitentexte.front().startsWith(beschreibung)) << pdf.seitentexte.front().toStdString();
    qsizetype massnahmenSeite = -1;
    for (qsizetype i = 1; i < pdf.seitentexte.size(); ++i)
        if (pdf.seitentexte[i].startsWith(massnahmen)) massnahmenSeite = i;
    ASSERT_GT(massnahmenSeite, 0);
    EXPECT_TRUE(pdf.seitentexte.back().startsWith(QStringLiteral("Antwortenübersicht")))
        << pdf.seitentexte.back().toStdString();

    // Every line of both texts, in order; the page image with the whole summary.
    const QString text1 = pdf.seitentexte.mid(0, massnahmenSeite).join(u' ');
    const QString text2 = pdf.seitentexte.mid(massnahmenSeite, pdf.seitentexte.size() - 1 - massnahmenSeite).join(u' ');
    ErwarteZeilenInReihenfolge(text1, Eintraege(auswertung::UeberschriftBeschreibung, erhebung.beschreibung));
    ErwarteZeilenInReihenfolge(text2, Eintraege(auswertung::UeberschriftMassnahmen, erhebung.massnahmen));
    const QString uebersicht =
        Vergleichbar(QStringLiteral("Antwortenübersicht") + QString::fromStdString(Zusammenfassungstext(erhebung.antworten)));
    // The reading order of the PDF tools may move a word; all words of the summary must be there.
    const auto woerter = [](const QString& text) {
        QStringList liste = text.split(u' ');
        liste.sort();
        return liste.join(u' ').toStdString();
    };
    EXPECT_EQ(woerter(pdf.seitentexte.back()), woerter(uebersicht));
}

TEST_F(QtDruck, PdfAngebotAbgelehntOderDateiwahlAbgebrochen) {
    OhneDrucker();
    boxen.antworten = {true, false};  // print: yes; save as PDF: no
    Drucke();
    EXPECT_EQ(boxen.gesehen.size(), 2u);
    EXPECT_FALSE(QFile::exists(datei));
    ErwarteAuswertungUnveraendert();

    boxen.gesehen.clear();
    datei.clear();  // the file dialog was cancelled
    Drucke();
    EXPECT_EQ(boxen.gesehen.size(), 2u);
    EXPECT_TRUE(QDir(ordner.path()).isEmpty());
    ErwarteAuswertungUnveraendert();
}

TEST_F(QtDruck, NichtSchreibbarePdfDateiWirdGemeldet) {
    OhneDrucker();
    datei = ordner.filePath(QStringLiteral("fehlt/Brunnenbewertung.pdf"));
    Drucke();

    ASSERT_EQ(boxen.gesehen.size(), 3u);
    EXPECT_EQ(boxen.gesehen[2].titel, "Achtung!");
    EXPECT_EQ(boxen.gesehen[2].text.rfind("Die PDF-Datei wurde nicht gespeichert: ", 0), 0u) << boxen.gesehen[2].text;
    EXPECT_NE(boxen.gesehen[2].text.find(QDir::toNativeSeparators(datei).toStdString()), std::string::npos);
    ErwarteAuswertungUnveraendert();

    // The next print goes through once the file can be written.
    boxen.gesehen.clear();
    datei = ordner.filePath(QStringLiteral("Brunnenbewertung.pdf"));
    Drucke();
    EXPECT_EQ(boxen.gesehen.size(), 2u);
    EXPECT_GE(LiesPdf(datei).seiten, 3);
}

// ---- the system's print queue ------------------------------------------------------------

// The jobs of a queue that CUPS reports, all or only the completed ones.
int Auftraege(const QString& warteschlange, const QString& welche) {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), welche, QStringLiteral("-o"), warteschlange});
    if (!lpstat.waitForFinished(30000)) return -1;
    int anzahl = 0;
    for (const QString& zeile : QString::fromUtf8(lpstat.readAllStandardOutput()).split(u'\n'))
        if (zeile.startsWith(warteschlange + u'-')) ++anzahl;
    return anzahl;
}

TEST_F(QtDruck, DreiAuftraegeAnDenStandarddrucker) {
    const QString warteschlange = qEnvironmentVariable("QUELLWART_CUPS_TEST_PRINTER");
    if (warteschlange.isEmpty()) GTEST_SKIP() << "QUELLWART_CUPS_TEST_PRINTER is not set";
    if (QPrinterInfo::defaultPrinter().printerName() != warteschlange)
        GTEST_SKIP() << warteschlange.toStdString() << " is not the default printer (see .ci/setup-cups)";

    const int alleVorher = Auftraege(warteschlange, QStringLiteral("all"));
    const int fertigVorher = Auftraege(warteschlange, QStringLiteral("completed"));
    ASSERT_GE(alleVorher, 0);
    Drucke();
    ASSERT_EQ(boxen.gesehen.size(), 1u) << boxen.gesehen.back().text;
    EXPECT_EQ(boxen.gesehen[0].text, DruckFrage);
    ErwarteAuswertungUnveraendert();

    EXPECT_EQ(Auftraege(warteschlange, QStringLiteral("all")), alleVorher + 3);
    QElapsedTimer uhr;
    uhr.start();
    int fertig = fertigVorher;
    while ((fertig = Auftraege(warteschlange, QStringLiteral("completed"))) < fertigVorher + 3 && uhr.elapsed() < 60000)
        QThread::msleep(200);
    EXPECT_EQ(fertig, fertigVorher + 3);
}

}  // namespace
}  // namespace quellwart
