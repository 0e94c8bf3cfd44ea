// SPDX-License-Identifier: GPL-3.0-or-later
// The command line without a display: --help and --version, and the report as PDF with
// its exit codes. The PDF holds what "Als PDF speichern…" prints for the same survey.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "programmlauf.h"

namespace quellwart {
namespace {

using namespace testhilfe;

// Starts the program with different arguments and checks its exit status, standard output and
// standard error. SetUp writes one fully answered survey into a temporary folder, and the tests
// derive their faulty files from the same answers by changing a single one. The last test needs
// two programs to agree: the PDF written from the command line is turned back into text and
// searched for the lines that the scenario runner reports when it clicks through the same survey.
class Befehlszeile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        voll = ordner.filePath("voll.quellwart");
        SchreibeBewertung(voll, VollstaendigeAntworten, {{"bezeichnung", "TB 3"}, {"datum", "2026-12-25"}});
    }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    static QByteArray Inhalt(const QString& datei) {
        QFile f(datei);
        // A file that cannot be opened gives an empty array, so a deleted alt.pdf fails the
        // comparison with "alt" just as an overwritten one does.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir ordner;
    QString voll;
};

TEST_F(Befehlszeile, HilfeUndVersionBrauchenKeineAnzeige) {
    const Lauf hilfe = Starte({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_TRUE(hilfe.aus.startsWith("Aufruf: quellwart [DATEI.quellwart]\n")) << hilfe.aus.toStdString();
    EXPECT_TRUE(hilfe.aus.contains("--pdf AUSGABE.pdf DATEI"));
    EXPECT_EQ(hilfe.fehler, "");
    const Lauf version = Starte({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(QRegularExpression("^quellwart [0-9]+\\.[0-9]+\\.[0-9]+\n$").match(QString(version.aus)).hasMatch())
        << version.aus.toStdString();
}

TEST_F(Befehlszeile, PdfMeldetJedenFehlerMitSeinemRueckgabewert) {
    std::vector<int> offen = VollstaendigeAntworten;
    // The vector counts from 0 and the messages from 1: index 2 is "Frage 3" here, and index 11
    // below is "Frage 12".
    offen[2] = 9;
    SchreibeBewertung(Pfad("offen.quellwart"), offen);
    std::vector<int> sieben = VollstaendigeAntworten;
    sieben[11] = 7;
    SchreibeBewertung(Pfad("sieben.quellwart"), sieben);
    QFile alt(Pfad("alt.pdf"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    // A folder that bears the name of the output file makes writing fail although its parent
    // folder exists.
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner.pdf"));
    // Status 2 stands for arguments or a survey that cannot be used, status 1 for a usable survey
    // whose PDF could not be written.
    const struct {
        const char* name;
        QStringList argumente;
        int status;
        QString meldung;  // in the standard error
    } faelle[] = {
        {"fehlerhafte Datei",
         {"--pdf", Pfad("neu.pdf"), Pfad("sieben.quellwart")},
         2,
         "Frage 12: 7 ist keine gültige Antwort"},
        {"offene Frage",
         {"--pdf", Pfad("neu.pdf"), Pfad("offen.quellwart")},
         2,
         "Beantworten Sie bitte alle Fragen auf dieser Seite! Die Frage 3 wurde noch nicht beantwortet!"},
        {"fehlende Datei", {"--pdf", Pfad("neu.pdf"), Pfad("fehlt.quellwart")}, 2, "Die Datei existiert nicht"},
        {"bestehende PDF bei einem Fehler", {"--pdf", Pfad("alt.pdf"), Pfad("offen.quellwart")}, 2, "Die Frage 3"},
        {"Ordner fehlt", {"--pdf", Pfad("fehlt/neu.pdf"), voll}, 1, "Die PDF-Datei wurde nicht gespeichert"},
        {"Ziel ist ein Ordner", {"--pdf", Pfad("ordner.pdf"), voll}, 1, "Die PDF-Datei wurde nicht gespeichert"},
        {"ohne Datei", {"--pdf", Pfad("neu.pdf")}, 2, "--pdf braucht"},
        {"zwei Dateien", {"--pdf", Pfad("neu.pdf"), voll, voll}, 2, "--pdf braucht"},
    };
    // The cases share one folder that is not cleared between them, so a neu.pdf left by one case
    // also fails those after it; the first trace reported names the cause.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Lauf lauf = Starte(fall.argumente);
        EXPECT_EQ(lauf.status, fall.status);
        EXPECT_TRUE(QString::fromUtf8(lauf.fehler).contains(fall.meldung)) << lauf.fehler.toStdString();
        EXPECT_EQ(lauf.aus, "");
        EXPECT_FALSE(QFile::exists(Pfad("neu.pdf")));
        EXPECT_EQ(Inhalt(Pfad("alt.pdf")), "alt");
        EXPECT_TRUE(QFileInfo(Pfad("ordner.pdf")).isDir());
    }
    // With a display the program takes its options after Qt's own.
    QProcessEnvironment offscreen = OhneAnzeige();
    offscreen.insert("QT_QPA_PLATFORM", "offscreen");
    const Lauf unbekannt = Starte({"--gibt-es-nicht"}, offscreen);
    EXPECT_EQ(unbekannt.status, 2);
    EXPECT_TRUE(QString::fromUtf8(unbekannt.fehler).contains("unbekannte Option „gibt-es-nicht“"))
        << unbekannt.fehler.toStdString();
}

// The lines of the text documents of a print, as the scenario runner reports its items.
QStringList Drucktext(const QString& szenario) {
    QProcess p;
    p.start(QStringLiteral(QUELLWART_SCENARIO_BIN), {szenario});
    p.waitForFinished(60000);
    QStringList zeilen;
    // A line that is not a JSON object parses to an empty one, whose "event" is not "print", so
    // other output is passed over.
    for (const QByteArray& zeile : p.readAllStandardOutput().split('\n')) {
        const QJsonObject e = QJsonDocument::fromJson(zeile).object();
        if (e["event"] == "print")
            zeilen += e["item"].toString().split(QStringLiteral("\r\n"));
    }
    return zeilen;
}

TEST_F(Befehlszeile, PdfHaeltDenDrucktextDerAuswertung) {
    const QString pdf = Pfad("bericht.pdf");
    const Lauf lauf = Starte({"--pdf", pdf, voll});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(lauf.fehler, "");

    QFile szenario(Pfad("pdf.scn"));
    ASSERT_TRUE(szenario.open(QIODevice::WriteOnly));
    QByteArray schritte = "open " + voll.toUtf8() + "\n";
    // Pages 1 to 7 go on with their own button, for example "click frmFragebogen3 cmdWeiterForm3";
    // page 8 leads to the evaluation and is added after the loop.
    for (int p = 1; p <= 7; ++p)
        schritte += "click frmFragebogen" + QByteArray::number(p) + " cmdWeiterForm" + QByteArray::number(p) + "\n";
    schritte += "click frmFragebogen8 cmdAuswertungForm8\nclose frmAntwortenübersicht\nclick frmAuswertung cmdPdf\n";
    szenario.write(schritte);
    // Closing flushes the steps to disk before the runner, a separate process, reads them.
    szenario.close();
    const QStringList erwartet = Drucktext(szenario.fileName());
    // With an empty list the loop below would check nothing and pass, for instance if the runner
    // had failed to start.
    ASSERT_GT(erwartet.size(), 20);

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QStringList gedruckt = QString::fromUtf8(text.readAllStandardOutput()).split('\n');
    // Every line of the print stands in the PDF, in order (lines of the page frame may
    // stand between them).
    qsizetype stelle = 0;
    for (const QString& zeile : erwartet) {
        // The -layout option pads with spaces, and a new page begins with a form feed; collapsing
        // white space on both sides removes these differences.
        const QString gesucht = zeile.simplified();
        if (gesucht.isEmpty())
            continue;
        // The search goes on from the last match and never back, so a line that stands too early
        // in the PDF runs it to the end and fails the assertion.
        while (stelle < gedruckt.size() && gedruckt[stelle].simplified() != gesucht)
            ++stelle;
        ASSERT_LT(stelle, gedruckt.size()) << "fehlt im PDF: " << gesucht.toStdString();
    }
}

}  // namespace
}  // namespace quellwart
