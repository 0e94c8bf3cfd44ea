// SPDX-License-Identifier: GPL-3.0-or-later
// The well's fields, saving and opening in the program as it is put together, on the real
// widgets: the fields typed on the start page travel with the survey, are shown on the
// summary and evaluation pages and go with "Ja" to cancelling; Ctrl+S asks for a file
// once and then writes the same file again; Ctrl+O opens a file with every answer chosen
// on its page and no entry rule run again.

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "app/Programm.h"
#include "dialogue/Dialog.h"
#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart {
namespace {

class Bewertung : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        bedienung.SetzeBoxbeantworter(&boxen);
        programm.Starte();
    }
    template <class T = QWidget>
    T* W(Seite seite, std::string_view name) {
        QWidget* fenster = programm.Oberflaeche().Fenster(seite);
        return fenster ? fenster->findChild<T*>(Q(name)) : nullptr;
    }
    void Klicke(Seite seite, std::string_view name) { bedienung.Klicke(seite, name); }
    // Ctrl+S or Ctrl+O on the front page, as the user types it: the button of the
    // shortcut is clicked at once.
    void Kuerzel(Seite seite, Qt::Key taste) {
        QWidget* fenster = programm.Oberflaeche().Fenster(seite);
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        auto* knopf = W<QAbstractButton>(seite, taste == Qt::Key_S ? SpeichernName(seite) : start::KnopfOeffnenName);
        ASSERT_NE(knopf, nullptr);
        QTest::keyClick(fenster, taste, Qt::ControlModifier);
        EXPECT_FALSE(knopf->isDown());
        bedienung.Aufraeumen();
    }
    void AlleBeantworten() {
        Klicke(Seite::Start, start::KnopfStartName);
        for (int p = 1; p <= 8; ++p) {
            const auto& daten = FragebogenDaten(p);
            for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
                if (W<QAbstractButton>(SeiteVonFragebogen(p), Frage(q).optionen[0].name)->isVisible())
                    Klicke(SeiteVonFragebogen(p), Frage(q).optionen[0].name);
            Klicke(SeiteVonFragebogen(p), p < 8 ? "cmdWeiterForm" + std::to_string(p) : "cmdAuswertungForm8");
        }
    }
    QJsonObject Gespeichert(const QString& datei) {
        QFile f(datei);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(f.readAll()).object();
    }

    QTemporaryDir ordner;
    Programm programm{false};
    QtBedienung bedienung{programm.Oberflaeche()};
    Boxantworten boxen;
};

TEST_F(Bewertung, DieFelderGehenMitDerErhebungUndAbbrechenLeertSie) {
    Erhebung& e = programm.Dialogablauf().Erhebungsdaten();
    const std::string heute = QDate::currentDate().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(e.brunnen, (Brunnendaten{"", "", "", heute}));
    EXPECT_EQ(W<QDateEdit>(Seite::Start, start::DatumFeldName)->date(), QDate::currentDate());
    EXPECT_EQ(W<QDateEdit>(Seite::Start, start::DatumFeldName)->text(), QDate::currentDate().toString("dd.MM.yyyy"));
    QTest::keyClicks(W(Seite::Start, start::BrunnenFeldName), QStringLiteral("TB 3"));
    QTest::keyClicks(W(Seite::Start, start::StandortFeldName), QStringLiteral("Wiesental"));
    QTest::keyClicks(W(Seite::Start, start::BearbeiterFeldName), QStringLiteral("Jana Weber"));
    W<QDateEdit>(Seite::Start, start::DatumFeldName)->setDate(QDate(2026, 12, 24));
    EXPECT_EQ(e.brunnen, (Brunnendaten{"TB 3", "Wiesental", "Jana Weber", "2026-12-24"}));
    // Each field is named by its label for assistive technology.
    EXPECT_EQ(W<QLabel>(Seite::Start, start::BrunnenLabelName)->buddy(), W(Seite::Start, start::BrunnenFeldName));

    AlleBeantworten();
    for (const Seite seite : {Seite::Antwortenuebersicht, Seite::Auswertung}) {
        auto* zeile = W<QLabel>(seite, BrunnenzeileName(seite));
        ASSERT_NE(zeile, nullptr);
        EXPECT_TRUE(zeile->isVisible());
        EXPECT_EQ(zeile->text(), QStringLiteral("Brunnen: TB 3 – Datum: 24.12.2026"));
    }
    Klicke(Seite::Antwortenuebersicht, uebersicht::Knopf);
    boxen.antworten = {true};
    Klicke(Seite::Auswertung, auswertung::KnopfBeenden);
    EXPECT_EQ(e.brunnen, (Brunnendaten{"", "", "", heute}));
    EXPECT_EQ(W<QLineEdit>(Seite::Start, start::BrunnenFeldName)->text(), "");
    EXPECT_EQ(W<QDateEdit>(Seite::Start, start::DatumFeldName)->date(), QDate::currentDate());

    // Without a name and a date nothing is shown.
    W<QDateEdit>(Seite::Start, start::DatumFeldName)
        ->setDate(W<QDateEdit>(Seite::Start, start::DatumFeldName)->minimumDate());
    EXPECT_EQ(e.brunnen.datum, "");
    AlleBeantworten();
    EXPECT_FALSE(W<QLabel>(Seite::Auswertung, BrunnenzeileName(Seite::Auswertung))->isVisible());
}

TEST_F(Bewertung, StrgSFragtEinmalNachDerDateiUndSchreibtDannDieselbeWieder) {
    QTest::keyClicks(W(Seite::Start, start::BrunnenFeldName), QStringLiteral("TB/3"));
    Klicke(Seite::Start, start::KnopfStartName);
    const QString datei = ordner.filePath(QStringLiteral("tb3.quellwart"));
    boxen.dateien = {datei.toStdString()};
    Klicke(Seite::Fragebogen1, Frage(1).optionen[0].name);
    Kuerzel(Seite::Fragebogen1, Qt::Key_S);
    EXPECT_EQ(boxen.vorschlaege, std::vector<std::string>{"TB_3.quellwart"});
    QJsonObject inhalt = Gespeichert(datei);
    EXPECT_EQ(inhalt["format"], "quellwart-bewertung");
    EXPECT_EQ(inhalt["version"], 1);
    EXPECT_EQ(inhalt["brunnen"].toObject()["bezeichnung"], "TB/3");
    EXPECT_EQ(inhalt["antworten"].toArray()[0], 1);
    EXPECT_EQ(inhalt["antworten"].toArray()[1], 9);

    Klicke(Seite::Fragebogen1, Frage(2).optionen[1].name);
    Kuerzel(Seite::Fragebogen1, Qt::Key_S);
    EXPECT_EQ(boxen.vorschlaege.size(), 1u);  // no dialog the second time
    EXPECT_EQ(Gespeichert(datei)["antworten"].toArray()[1], 0);
    // "Speichern unter…" asks again; a cancelled dialog writes nothing.
    Klicke(Seite::Fragebogen1, SpeichernUnterName(Seite::Fragebogen1));
    EXPECT_EQ(boxen.vorschlaege, (std::vector<std::string>{"TB_3.quellwart", datei.toStdString()}));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"tb3.quellwart"});
    EXPECT_TRUE(boxen.gesehen.empty()) << boxen.Alle();
}

TEST_F(Bewertung, StrgOOeffnetDieDateiMitAllenAntwortenGewaehltOhneRegeln) {
    // Question 5 "keine Aufzeichnungen" with questions 6 and 7 open: its rule, run again,
    // would mark them not answerable.
    QJsonArray antworten;
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        antworten.append(q == 5 ? 0 : (q == 6 || q == 7 ? 9 : (q == 22 ? 8 : 1)));
    const QJsonObject dokument{{"format", "quellwart-bewertung"},
                               {"version", 1},
                               {"brunnen", QJsonObject{{"bezeichnung", "TB 3"}, {"datum", "2026-12-25"}}},
                               {"antworten", antworten}};
    const QString datei = ordner.filePath(QStringLiteral("a.quellwart"));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(dokument).toJson());
    f.close();

    boxen.dateien = {datei.toStdString()};
    Kuerzel(Seite::Start, Qt::Key_O);
    EXPECT_TRUE(boxen.gesehen.empty()) << boxen.Alle();
    const Dialog& dialog = programm.Dialogablauf();
    EXPECT_EQ(dialog.VordersteSeite(), Seite::Fragebogen1);
    EXPECT_FALSE(programm.Oberflaeche().Sichtbar(Seite::Start));
    const Erhebung& e = const_cast<Dialog&>(dialog).Erhebungsdaten();
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        EXPECT_EQ(e.antworten[q], antworten[q - 1].toInt()) << q;
    EXPECT_EQ(e.brunnen, (Brunnendaten{"TB 3", "", "", "2026-12-25"}));
    EXPECT_EQ(W<QLineEdit>(Seite::Start, start::BrunnenFeldName)->text(), "TB 3");
    for (int q = ErsteFrage; q <= LetzteFrage; ++q) {
        const Seite seite = SeiteVonFragebogen(FragebogenVonFrage(q));
        for (const auto& o : Frage(q).optionen) {
            const bool gewaehlt = e.antworten[q] == o.code;
            EXPECT_EQ(programm.Oberflaeche().Gewaehlt(seite, o.name), gewaehlt) << o.name;
            EXPECT_EQ(W<QAbstractButton>(seite, o.name)->isChecked(), gewaehlt) << o.name;
        }
    }
    // The user goes on as usual: the rules run for what is chosen now.
    Klicke(Seite::Fragebogen1, Frage(1).optionen[1].name);
    EXPECT_EQ(e.antworten[1], 0);
}

}  // namespace
}  // namespace quellwart
