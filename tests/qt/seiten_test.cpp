// SPDX-License-Identifier: GPL-3.0-or-later
// Pages as windows: creation with its load event, controls named as in the catalogue,
// captions kept exactly, the window-close control, discarding from inside a page's own
// handlers, and the message boxes.

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "qt_testhilfe.h"
#include "schnittstellen/Seitenaufbau.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace quellwart {
namespace {

using Liste = std::vector<std::string>;

class Seiten : public testing::Test {
protected:
    void SetUp() override {
        ui.SetzeEmpfaenger(&protokoll);
        // Boxes are shown as the product shows them and answered from inside their own
        // event loop; each is noted with the box that is up: its icon, text format,
        // buttons and default button.
        boxen.beiBox = [this](const Boxantworten::Box& box) {
            std::string eintrag = box.titel;
            eintrag.append("|").append(box.text);
            if (auto* oben = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                eintrag.append("|icon ").append(std::to_string(oben->icon()));
                if (oben->textFormat() == Qt::PlainText)
                    eintrag += "|plain";
                for (auto* knopf : oben->buttons()) {
                    eintrag.append("|").append(knopf->text().toStdString());
                    if (oben->defaultButton() == knopf)
                        eintrag += " (default)";
                }
            }
            gesehen.push_back(eintrag);
        };
        bedienung.SetzeBoxbeantworter(&boxen);
    }
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    QtBedienung bedienung{ui, QtBedienung::Boxen::ImEreignisloop};
    Boxantworten boxen;
    std::vector<std::string> gesehen;
};

TEST_F(Seiten, ErzeugenBautDieSeiteVerborgenUndLoestLadenEinmalVorDerRueckkehrAus) {
    bool imLaden = false;
    protokoll.beimLaden = [&](Seite seite) {
        // The page and its controls are there while its load event runs.
        imLaden = ui.Existiert(seite) && !ui.Sichtbar(seite) && !ui.Gewaehlt(seite, "optjaFrage9");
        ui.SetzeText(seite, "lblFrage9", "im Laden gesetzt");
    };
    ui.Erzeugen(Seite::Fragebogen3);
    EXPECT_EQ(protokoll.Neue(), Liste{"Laden frmFragebogen3"});
    EXPECT_TRUE(imLaden);
    EXPECT_EQ(ui.Text(Seite::Fragebogen3, "lblFrage9"), "im Laden gesetzt");
    EXPECT_FALSE(ui.Sichtbar(Seite::Fragebogen3));

    ui.Zeigen(Seite::Fragebogen3);
    EXPECT_TRUE(ui.Sichtbar(Seite::Fragebogen3));
    EXPECT_TRUE(ui.Fenster(Seite::Fragebogen3)->isMaximized());
    EXPECT_EQ(ui.Fenster(Seite::Fragebogen3)->windowTitle(), "Fragebogen 3");
    ui.Verbergen(Seite::Fragebogen3);
    EXPECT_FALSE(ui.Sichtbar(Seite::Fragebogen3));
    EXPECT_TRUE(ui.Existiert(Seite::Fragebogen3));
    EXPECT_TRUE(protokoll.Neue().empty());  // showing again does not load again
}

TEST_F(Seiten, EineSeiteZeigtWasDieRegelnVorIhremErstenZeigenGewaehltHaben) {
    // Rules choose and unchoose options on pages the user has not seen yet; shown, the
    // page holds exactly those choices, and a choice raises its click as ever.
    ui.Erzeugen(Seite::Fragebogen8);
    protokoll.Neue();
    EXPECT_FALSE(ui.Gewaehlt(Seite::Fragebogen8, "optjaFrage35"));
    ui.Abwaehlen(Seite::Fragebogen8, "optjaFrage35");
    ui.Waehlen(Seite::Fragebogen8, "optneinFrage38");
    ui.Waehlen(Seite::Fragebogen8, "optjaFrage37");
    ui.Abwaehlen(Seite::Fragebogen8, "optjaFrage37");
    EXPECT_EQ(protokoll.Neue(), (Liste{"Klick frmFragebogen8 optneinFrage38", "Klick frmFragebogen8 optjaFrage37"}));
    ui.Zeigen(Seite::Fragebogen8);
    QWidget* fenster = ui.Fenster(Seite::Fragebogen8);
    for (const auto& e : Aufbau(Seite::Fragebogen8).elemente) {
        if (e.art != Elementart::Option)
            continue;
        SCOPED_TRACE(e.name);
        auto* knopf = fenster->findChild<QAbstractButton*>(QString::fromStdString(e.name));
        ASSERT_NE(knopf, nullptr);
        EXPECT_EQ(knopf->isChecked(), e.name == "optneinFrage38");
        EXPECT_EQ(ui.Gewaehlt(Seite::Fragebogen8, e.name), e.name == "optneinFrage38");
    }
}

TEST_F(Seiten, JedesElementTraegtSeinenKatalognamenUndSeineBeschriftung) {
    for (int i = 0; i < SeitenAnzahl; ++i) {
        const auto seite = static_cast<Seite>(i);
        ui.Erzeugen(seite);
        QWidget* fenster = ui.Fenster(seite);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(fenster->objectName().toStdString(), SeitenName(seite));
        EXPECT_EQ(fenster->windowTitle().toStdString(), Aufbau(seite).caption);
        for (const auto& e : Aufbau(seite).elemente) {
            SCOPED_TRACE(e.name);
            auto* w = fenster->findChild<QWidget*>(QString::fromStdString(e.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(ui.Text(seite, e.name), e.text);
            EXPECT_EQ(ui.ElementSichtbar(seite, e.name), e.sichtbar);
            if (e.art == Elementart::Knopf) {
                EXPECT_EQ(static_cast<QPushButton*>(w)->text().toStdString(), e.text);  // with its "&"
            } else if (e.art == Elementart::Rahmen) {
                EXPECT_EQ(static_cast<QGroupBox*>(w)->title().toStdString(), e.text);
            } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
                EXPECT_EQ(text->toPlainText().toStdString(), e.text);  // a result text
            } else if (e.art == Elementart::Label) {
                EXPECT_EQ(static_cast<QLabel*>(w)->text().toStdString(), e.text);
            } else if (e.art == Elementart::Option) {
                // The radio button belongs to the frame of its question.
                auto* rahmen = fenster->findChild<QGroupBox*>(QString::fromStdString(FrameName(e.frage)));
                ASSERT_NE(rahmen, nullptr);
                EXPECT_TRUE(rahmen->isAncestorOf(w));
            }
        }
    }
}

TEST_F(Seiten, BeschriftungenSindReinerTextUndBleibenGenauErhalten) {
    ui.Erzeugen(Seite::Fragebogen8);
    auto* beschriftung = ui.Fenster(Seite::Fragebogen8)->findChild<QLabel*>("opt1Frage36_Beschriftung");
    ASSERT_NE(beschriftung, nullptr);
    EXPECT_EQ(beschriftung->text(), " < 5 Jahre");
    EXPECT_EQ(ui.Text(Seite::Fragebogen8, "opt1Frage36"), " < 5 Jahre");

    // Markup in a result text is shown as it stands.
    ui.Erzeugen(Seite::Auswertung);
    auto* ergebnis = ui.Fenster(Seite::Auswertung)->findChild<QTextEdit*>("lblErgebnis");
    ASSERT_NE(ergebnis, nullptr);
    const std::string markup = "<b>x</b> > 10 Jahre";
    ui.SetzeText(Seite::Auswertung, "lblErgebnis", markup);
    EXPECT_EQ(ergebnis->toPlainText().toStdString(), markup);

    const std::string mitZeilen = "\r\n  Schichtenaufbau:\r\n  1. Gibt es Ergebnisse?    ja\r\n\r\n";
    ui.SetzeText(Seite::Auswertung, "lblErgebnis", mitZeilen);
    EXPECT_EQ(ui.Text(Seite::Auswertung, "lblErgebnis"), mitZeilen);
}

TEST_F(Seiten, SichtbarkeitGehoertDemElementSelbstAuchAufVerborgenerSeite) {
    ui.Erzeugen(Seite::Auswertung);
    ui.SetzeElementSichtbar(Seite::Auswertung, "cmdBeschreibung", false);
    EXPECT_FALSE(ui.ElementSichtbar(Seite::Auswertung, "cmdBeschreibung"));
    EXPECT_TRUE(ui.ElementSichtbar(Seite::Auswertung, "cmdMaßnahmen"));
    ui.Zeigen(Seite::Auswertung);
    EXPECT_FALSE(ui.Fenster(Seite::Auswertung)->findChild<QWidget*>("cmdBeschreibung")->isVisible());
    EXPECT_TRUE(ui.Fenster(Seite::Auswertung)->findChild<QWidget*>("cmdMaßnahmen")->isVisible());
}

TEST_F(Seiten, FensterschliessenGehtAnDenEmpfaengerUndDasFensterBleibt) {
    ui.Erzeugen(Seite::Fragebogen1);
    ui.Zeigen(Seite::Fragebogen1);
    protokoll.Neue();
    bedienung.Schliesse(Seite::Fragebogen1);
    EXPECT_EQ(protokoll.Neue(), Liste{"Schliessen frmFragebogen1"});
    EXPECT_TRUE(ui.Sichtbar(Seite::Fragebogen1));

    // The receiver may discard the page from inside its close event.
    QPointer<QWidget> fenster = ui.Fenster(Seite::Fragebogen1);
    protokoll.beimSchliessen = [this](Seite seite) { ui.Zerstoeren(seite); };
    bedienung.Schliesse(Seite::Fragebogen1);
    EXPECT_FALSE(ui.Existiert(Seite::Fragebogen1));
    EXPECT_EQ(ui.Fenster(Seite::Fragebogen1), nullptr);
    ui.Aufraeumen();
    EXPECT_TRUE(fenster.isNull());
}

TEST_F(Seiten, MeldungsfensterSindModalReinerTextUndDeutsch) {
    boxen.antworten = {true, false};
    ui.Meldung("Die Frage <5> wurde noch nicht beantwortet!", "Achtung!");
    EXPECT_TRUE(ui.JaNeinFrage("Möchten Sie wirklich abbrechen?", "Frage:"));
    EXPECT_FALSE(ui.JaNeinFrage("Möchten Sie die Ergebnisse jetzt ausdrucken?", "Frage:"));

    const std::string warnung = std::to_string(QMessageBox::Warning);
    const std::string frage = std::to_string(QMessageBox::Question);
    // The buttons' order on the box is the platform's, so compare them as a set.
    ASSERT_EQ(gesehen.size(), 3U);
    EXPECT_EQ(gesehen[0], "Achtung!|Die Frage <5> wurde noch nicht beantwortet!|icon " + warnung + "|plain|OK");
    const Liste fragen = {"Möchten Sie wirklich abbrechen?", "Möchten Sie die Ergebnisse jetzt ausdrucken?"};
    for (std::size_t i = 0; i < fragen.size(); ++i) {
        const auto& e = gesehen[i + 1];
        EXPECT_EQ(e.rfind("Frage:|" + fragen[i] + "|icon " + frage + "|plain", 0), 0U) << e;
        EXPECT_NE(e.find("|&Ja (default)"), std::string::npos) << e;
        EXPECT_NE(e.find("|&Nein"), std::string::npos) << e;
    }
}

TEST_F(Seiten, VerwerfenEinerSeiteAusIhremEigenenKlickhandlerIstSicher) {
    // The page's own button discards it, and a message box follows while the click is
    // still running: the window must outlive the click.
    ui.Erzeugen(Seite::Antwortenuebersicht);
    ui.Zeigen(Seite::Antwortenuebersicht);
    QPointer<QWidget> fenster = ui.Fenster(Seite::Antwortenuebersicht);
    bool fensterDaNachDerMeldung = false;
    protokoll.beimKlick = [&](Seite seite, std::string_view) {
        ui.Zerstoeren(seite);
        EXPECT_FALSE(ui.Existiert(seite));
        ui.Meldung("danach", "Achtung!");
        fensterDaNachDerMeldung = !fenster.isNull();
    };
    bedienung.Klicke(Seite::Antwortenuebersicht, "cmdAntwortenübersicht");
    EXPECT_TRUE(fensterDaNachDerMeldung);
    EXPECT_EQ(gesehen.size(), 1U);
    ui.Aufraeumen();
    EXPECT_TRUE(fenster.isNull());

    // A real mouse click on a page's button that discards it.
    ui.Erzeugen(Seite::Antwortenuebersicht);
    ui.Zeigen(Seite::Antwortenuebersicht);
    fenster = ui.Fenster(Seite::Antwortenuebersicht);
    protokoll.beimKlick = [&](Seite seite, std::string_view) { ui.Zerstoeren(seite); };
    QTest::mouseClick(fenster->findChild<QPushButton*>("cmdAntwortenübersicht"), Qt::LeftButton);
    EXPECT_FALSE(ui.Existiert(Seite::Antwortenuebersicht));
    ui.Aufraeumen();
    EXPECT_TRUE(fenster.isNull());

    // A new page of the same kind is a fresh one.
    ui.Erzeugen(Seite::Antwortenuebersicht);
    EXPECT_TRUE(ui.Existiert(Seite::Antwortenuebersicht));
}

TEST_F(Seiten, ProgrammendeFuehrtDieAktionDesBesitzersAus) {
    int aufrufe = 0;
    ui.beiProgrammende = [&] { ++aufrufe; };
    ui.ProgrammBeenden();
    EXPECT_EQ(aufrufe, 1);
}

}  // namespace
}  // namespace quellwart
