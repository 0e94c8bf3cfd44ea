// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery after a crash: a program killed mid-survey leaves its recovery file, and the
// next start offers and restores it; two programs at once each keep a file of their own
// and never offer one another's; the lock a program killed before its survey changed
// leaves is removed by the next program whose survey changes; a state folder that cannot be written (a
// read-only mount, unwritable for root too) turns recovery off with one message, and the
// program works as before.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

#include "app/Programm.h"
#include "dialogue/Dialog.h"
#include "programmlauf.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Wiederherstellung.h"

namespace quellwart {
namespace {

using namespace testhilfe;

// The state folder's recovery files.
QStringList Dateien(const QString& ordner) {
    QStringList namen;
    for (const QFileInfo& f : QDir(ordner).entryInfoList({"*.quellwart"}, QDir::Files))
        namen.append(f.absoluteFilePath());
    return namen;
}

QJsonArray Antworten(const QString& datei) {
    QFile f(datei);
    f.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(f.readAll()).object()["antworten"].toArray();
}

QJsonArray Liste(const std::vector<int>& antworten) {
    QJsonArray liste;
    for (const int a : antworten)
        liste.append(a);
    return liste;
}

// A program of its own, with the survey `datei` opened, run until its recovery file in
// the state folder holds that survey.
class Laufendes {
public:
    Laufendes(const QString& zustand, const QString& datei, const std::vector<int>& antworten) {
        QProcessEnvironment umgebung = OhneAnzeige();
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        umgebung.insert("XDG_STATE_HOME", zustand);
        const QStringList vorher = Dateien(zustand + "/quellwart");
        prozess_.setProcessEnvironment(umgebung);
        prozess_.start(QStringLiteral(QUELLWART_PROGRAMM_BIN), {datei});
        EXPECT_TRUE(prozess_.waitForStarted());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QString& d : Dateien(zustand + "/quellwart"))
                    if (!vorher.contains(d) && Antworten(d) == Liste(antworten)) {
                        datei_ = d;
                        return true;
                    }
                return false;
            },
            20000));
    }
    ~Laufendes() { Toete(); }
    void Toete() {
        if (prozess_.state() == QProcess::NotRunning)
            return;
        prozess_.kill();  // SIGKILL: no chance to tidy up
        prozess_.waitForFinished();
    }
    QString Datei() const { return datei_; }

private:
    QProcess prozess_;
    QString datei_;
};

class Wiederherstellen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        zustand = ordner.filePath("zustand");
        qputenv("XDG_STATE_HOME", zustand.toUtf8());
        halb = VollstaendigeAntworten;
        for (int q = 20; q < 39; ++q)
            halb[static_cast<std::size_t>(q)] = 9;
        SchreibeBewertung(ordner.filePath("halb.quellwart"), halb, {{"bezeichnung", "TB 3"}});
        SchreibeBewertung(ordner.filePath("voll.quellwart"), VollstaendigeAntworten, {{"bezeichnung", "B 7"}});
    }
    void TearDown() override { qunsetenv("XDG_STATE_HOME"); }

    // A new start of the program in this process, its boxes answered with `antworten`.
    struct Start {
        explicit Start(std::deque<bool> antworten) {
            boxen.antworten = std::move(antworten);
            bedienung.SetzeBoxbeantworter(&boxen);
            programm.Starte();
        }
        Programm programm;
        QtBedienung bedienung{programm.Oberflaeche()};
        Boxantworten boxen;
    };

    QTemporaryDir ordner;
    QString zustand;
    std::vector<int> halb;
};

TEST_F(Wiederherstellen, EinGetoetetesProgrammHinterlaesstSeineBewertungUndDerNaechsteStartStelltSieHer) {
    QString alt;
    {
        Laufendes getoetet(zustand, ordner.filePath("halb.quellwart"), halb);
        alt = getoetet.Datei();
        getoetet.Toete();
    }
    ASSERT_EQ(Dateien(zustand + "/quellwart"), QStringList{alt});

    Start start({true});
    ASSERT_EQ(start.boxen.gesehen.size(), 1u) << start.boxen.Alle();
    const auto& frage = start.boxen.gesehen[0];
    EXPECT_EQ(frage.titel, "Frage:");
    EXPECT_TRUE(frage.frage);
    EXPECT_NE(frage.text.find("Brunnen „TB 3“, 20 von 39 Fragen beantwortet, zuletzt geändert am "), std::string::npos)
        << frage.text;
    Dialog& dialog = start.programm.Dialogablauf();
    EXPECT_EQ(dialog.VordersteSeite(), Seite::Fragebogen1);
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        EXPECT_EQ(dialog.Erhebungsdaten().antworten[q], halb[static_cast<std::size_t>(q - 1)]) << q;
    EXPECT_EQ(dialog.Erhebungsdaten().brunnen.bezeichnung, "TB 3");
    // The file is this program's now: the next change goes into it, and no other is made.
    EXPECT_EQ(start.programm.Sicherung()->Datei(), alt);
    start.bedienung.Klicke(Seite::Fragebogen1, "optneinFrage1");
    start.programm.Sicherung()->Warte();
    EXPECT_EQ(Antworten(alt)[0], 0);
    EXPECT_EQ(Dateien(zustand + "/quellwart"), QStringList{alt});
    // "Ja" to cancelling removes it.
    start.bedienung.Klicke(Seite::Fragebogen1, "cmdAbbruchForm1");
    EXPECT_EQ(Dateien(zustand + "/quellwart"), QStringList{});
}

TEST_F(Wiederherstellen, ZweiProgrammeZugleichHabenJeEineDateiUndNeinLoeschtDieAngebotene) {
    Laufendes a(zustand, ordner.filePath("halb.quellwart"), halb);
    Laufendes b(zustand, ordner.filePath("voll.quellwart"), VollstaendigeAntworten);
    EXPECT_NE(a.Datei(), b.Datei());
    {
        // While both run, neither file is offered, and a third program makes none of its
        // own before its survey changes.
        Start dritter({});
        EXPECT_TRUE(dritter.boxen.gesehen.empty()) << dritter.boxen.Alle();
        EXPECT_EQ(Dateien(zustand + "/quellwart").size(), 2);
    }
    a.Toete();
    {
        Start start({false});
        ASSERT_EQ(start.boxen.gesehen.size(), 1u) << start.boxen.Alle();
        EXPECT_NE(start.boxen.gesehen[0].text.find("Brunnen „TB 3“"), std::string::npos);
        EXPECT_EQ(start.programm.Dialogablauf().VordersteSeite(), Seite::Start);
    }
    EXPECT_EQ(Dateien(zustand + "/quellwart"), QStringList{b.Datei()});
    EXPECT_EQ(Antworten(b.Datei()), Liste(VollstaendigeAntworten));
}

// The lock files in the state folder.
QStringList Locks(const QString& ordner) {
    QStringList namen;
    for (const QFileInfo& f : QDir(ordner).entryInfoList({"*.quellwart.lock"}, QDir::Files))
        namen.append(f.fileName());
    return namen;
}

TEST_F(Wiederherstellen, DerLockEinesGetoetetenProgrammsOhneBewertungVerschwindetDerEinesLaufendenBleibt) {
    // A killed program whose recovery file has gone since (removed by hand) leaves its
    // lock alone; another program runs on with its file and lock.
    Laufendes laufend(zustand, ordner.filePath("voll.quellwart"), VollstaendigeAntworten);
    const QString vonLaufend = QFileInfo(laufend.Datei()).fileName() + ".lock";
    QString vonGetoetet;
    {
        Laufendes getoetet(zustand, ordner.filePath("halb.quellwart"), halb);
        getoetet.Toete();
        vonGetoetet = QFileInfo(getoetet.Datei()).fileName() + ".lock";
        ASSERT_TRUE(QFile::remove(getoetet.Datei()));
    }
    ASSERT_TRUE(Locks(zustand + "/quellwart").contains(vonGetoetet));
    // Removed once a survey changes, by the thread that writes it.
    Start start({true});
    EXPECT_TRUE(start.boxen.gesehen.empty()) << start.boxen.Alle();
    start.bedienung.Klicke(Seite::Start, "cmdStart");
    start.bedienung.Klicke(Seite::Fragebogen1, "optjaFrage1");
    start.programm.Sicherung()->Warte();
    const QString eigener = QFileInfo(start.programm.Sicherung()->Datei()).fileName() + ".lock";
    QStringList erwartet{vonLaufend, eigener};
    erwartet.sort();
    QStringList locks = Locks(zustand + "/quellwart");
    locks.sort();
    EXPECT_EQ(locks.join(' ').toStdString(), erwartet.join(' ').toStdString());
}

// Set up by the test below: the state folder on a read-only mount.
constexpr const char* NurLesbar = "QUELLWART_TEST_NUR_LESBARER_ZUSTAND";

TEST_F(Wiederherstellen, EinNichtBeschreibbarerOrdnerSchaltetSieMitEinerMeldungAus) {
    const QByteArray innen = qgetenv(NurLesbar);
    if (innen.isEmpty()) {
        // A mount of its own, in a user and mount namespace of its own: read-only for
        // root as well. The test runs itself again inside.
        QProcess probe;
        probe.start("unshare", {"-rm", "true"});
        if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            GTEST_SKIP() << "unshare -rm geht hier nicht (keine Benutzer-Namensräume): kein schreibgeschützter Ordner";
        const QString mount = ordner.filePath("nurlesbar");
        ASSERT_TRUE(QDir().mkpath(mount + "/quellwart"));
        QFile alt(mount + "/alt.quellwart");
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt\n");
        alt.close();
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(NurLesbar, mount);
        QProcess innerer;
        innerer.setProcessEnvironment(umgebung);
        innerer.setProcessChannelMode(QProcess::MergedChannels);
        innerer.start("unshare",
                      {"-rm",
                       "sh",
                       "-c",
                       "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"",
                       mount,
                       QCoreApplication::applicationFilePath(),
                       "--gtest_filter=Wiederherstellen.EinNichtBeschreibbarerOrdnerSchaltetSieMitEinerMeldungAus"});
        ASSERT_TRUE(innerer.waitForFinished(60000));
        const QByteArray ausgabe = innerer.readAll();
        EXPECT_EQ(innerer.exitCode(), 0) << ausgabe.toStdString();
        EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();
        return;
    }
    const QString mount = QString::fromUtf8(innen);
    ASSERT_NE(access(mount.toLocal8Bit().constData(), W_OK), 0) << "der Ordner ist beschreibbar";
    qputenv("XDG_STATE_HOME", innen);

    Start start({});
    ASSERT_EQ(start.boxen.gesehen.size(), 1u) << start.boxen.Alle();
    EXPECT_EQ(start.boxen.gesehen[0].titel, "Achtung!");
    EXPECT_EQ(start.boxen.gesehen[0].text.rfind("Die Wiederherstellung nach einem Absturz ist ausgeschaltet: ", 0), 0u)
        << start.boxen.gesehen[0].text;
    EXPECT_NE(start.boxen.gesehen[0].text.find(mount.toStdString()), std::string::npos);
    // Everything else as before, and nothing said again.
    start.bedienung.Klicke(Seite::Start, "cmdStart");
    start.bedienung.Klicke(Seite::Fragebogen1, "optjaFrage1");
    start.bedienung.Klicke(Seite::Fragebogen1, "optneinFrage2");
    QCoreApplication::processEvents();
    EXPECT_EQ(start.boxen.gesehen.size(), 1u) << start.boxen.Alle();
    EXPECT_EQ(start.programm.Dialogablauf().Erhebungsdaten().antworten[2], 0);
    // Saving over a file there fails with the reason and leaves the file as it was.
    const std::string alt = (mount + "/alt.quellwart").toStdString();
    start.boxen.dateien = {alt};
    start.bedienung.Klicke(Seite::Fragebogen1, "cmdSpeichernUnterForm1");
    ASSERT_EQ(start.boxen.gesehen.size(), 2u) << start.boxen.Alle();
    EXPECT_EQ(start.boxen.gesehen[1].text.rfind("Die Datei „" + alt + "“ wurde nicht gespeichert:\n\n", 0), 0u)
        << start.boxen.gesehen[1].text;
    QFile f(QString::fromStdString(alt));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "alt\n");
    // The report without a window cannot write its PDF there either: exit code 1.
    SchreibeBewertung(QDir::temp().filePath("quellwart-voll-%1.quellwart").arg(getpid()), VollstaendigeAntworten);
    const Lauf lauf =
        Starte({"--pdf", mount + "/alt.quellwart", QDir::temp().filePath("quellwart-voll-%1.quellwart").arg(getpid())});
    QFile::remove(QDir::temp().filePath("quellwart-voll-%1.quellwart").arg(getpid()));
    EXPECT_EQ(lauf.status, 1) << lauf.fehler.toStdString();
    f.seek(0);
    EXPECT_EQ(f.readAll(), "alt\n");
}

}  // namespace
}  // namespace quellwart
