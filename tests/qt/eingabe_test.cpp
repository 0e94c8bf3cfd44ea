// SPDX-License-Identifier: GPL-3.0-or-later
// The user's input on the real widgets: only the front page acts on it, and the
// keyboard alone reaches everything (keys, focus, focus shown).

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "qt_testhilfe.h"
#include "schnittstellen/Seitenaufbau.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart {
namespace {

using Liste = std::vector<std::string>;

class Eingabe : public testing::Test {
protected:
    void SetUp() override { ui.SetzeEmpfaenger(&protokoll); }

    void Oeffne(Seite seite) {
        if (!ui.Existiert(seite))
            ui.Erzeugen(seite);
        ui.Zeigen(seite);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui.Fenster(seite)));
        protokoll.Neue();
    }
    template <class T = QAbstractButton>
    T* W(Seite seite, std::string_view name) {
        return ui.Fenster(seite)->findChild<T*>(Q(name));
    }
    void Druecke(QObject* objekt) {
        QAccessible::queryAccessibleInterface(objekt)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCoreApplication::sendPostedEvents();
    }
    // Every way the user has of acting on a control of the page, and on the page.
    void BedieneAlles(Seite seite, std::string_view option, std::string_view knopf) {
        QTest::mouseClick(W(seite, option), Qt::LeftButton);
        QTest::mouseClick(W<QWidget>(seite, std::string(option) + "_Beschriftung"), Qt::LeftButton);
        W(seite, option)->setFocus();
        QTest::keyClick(W(seite, option), Qt::Key_Space);
        Druecke(W(seite, option));
        QTest::mouseClick(W(seite, knopf), Qt::LeftButton);
        QTest::keyClick(W(seite, knopf), Qt::Key_Return);
        QTest::keyClick(ui.Fenster(seite), Qt::Key_Escape);
        ui.Fenster(seite)->close();
    }

    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
};

TEST_F(Eingabe, NurDieVordersteSeiteUndIhreSichtbarenElementeNehmenEingabenAn) {
    Oeffne(Seite::Fragebogen1);
    Oeffne(Seite::Fragebogen2);

    // A page behind another.
    BedieneAlles(Seite::Fragebogen1, "optjaFrage1", "cmdWeiterForm1");
    EXPECT_TRUE(protokoll.Neue().empty());
    EXPECT_FALSE(ui.Gewaehlt(Seite::Fragebogen1, "optjaFrage1"));

    // A page just hidden; the page shown before it is in front again and acts.
    ui.Verbergen(Seite::Fragebogen2);
    BedieneAlles(Seite::Fragebogen2, "opt1Frage5", "cmdWeiterForm2");
    EXPECT_TRUE(protokoll.Neue().empty());
    EXPECT_FALSE(ui.Gewaehlt(Seite::Fragebogen2, "opt1Frage5"));
    QTest::mouseClick(W(Seite::Fragebogen1, "optjaFrage1"), Qt::LeftButton);
    EXPECT_EQ(protokoll.Neue(), Liste{"Klick frmFragebogen1 optjaFrage1"});

    // A hidden control of the front page.
    Oeffne(Seite::Auswertung);
    ui.SetzeElementSichtbar(Seite::Auswertung, auswertung::KnopfBeschreibung, false);
    W(Seite::Auswertung, auswertung::KnopfBeschreibung)->click();
    Druecke(W(Seite::Auswertung, auswertung::KnopfBeschreibung));
    EXPECT_TRUE(protokoll.Neue().empty());

    // The program's own choice is no user input: it acts on a hidden page too.
    ui.Waehlen(Seite::Fragebogen2, "opt2Frage5");
    EXPECT_EQ(protokoll.Neue(), Liste{"Klick frmFragebogen2 opt2Frage5"});
}

TEST(EingabeImProgramm, SchnellZurueckUndWeiterLaesstEinenFragebogenSichtbar) {
    testhilfe::Programm programm;
    programm.BeantworteBis(3);
    ASSERT_EQ(programm.dialog.VordersteSeite(), Seite::Fragebogen3);
    // Alt+Z then Alt+W: both shortcuts are taken while questionnaire 3 is still in
    // front, each starting its button's animated click; the second click follows on a
    // page the first one has hidden.
    programm.Widget<QAbstractButton>(Seite::Fragebogen3, "cmdZurückForm3")->animateClick();
    programm.Widget<QAbstractButton>(Seite::Fragebogen3, "cmdWeiterForm3")->animateClick();
    QTest::qWait(400);
    int gezeigt = 0;
    for (int p = 1; p <= 8; ++p)
        gezeigt += programm.ui.Sichtbar(SeiteVonFragebogen(p)) ? 1 : 0;
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(programm.dialog.VordersteSeite(), Seite::Fragebogen2);
}

// One key on one focused control: the click it raises and where the focus goes.
struct Tastenfall {
    Seite seite;
    Liste gewaehlt;     // chosen by the program beforehand
    std::string fokus;  // the focused control
    Qt::Key taste;
    Liste klicks;          // raised events
    std::string danach;    // the focused control afterwards
    Liste gewaehltDanach;  // the chosen ones among gewaehlt and fokus and danach afterwards
};

TEST_F(Eingabe, TastenAufFokussiertenElementen) {
    constexpr Seite F1 = Seite::Fragebogen1;
    constexpr Seite F2 = Seite::Fragebogen2;
    const std::vector<Tastenfall> faelle = {
        {F1, {}, "optjaFrage1", Qt::Key_Space, {"Klick frmFragebogen1 optjaFrage1"}, "optjaFrage1", {"optjaFrage1"}},
        // Space on the chosen option chooses it again.
        {F1,
         {"optjaFrage1"},
         "optjaFrage1",
         Qt::Key_Space,
         {"Klick frmFragebogen1 optjaFrage1"},
         "optjaFrage1",
         {"optjaFrage1"}},
        // Arrows move the focus within the frame and choose nothing.
        {F1, {"optjaFrage1"}, "optjaFrage1", Qt::Key_Right, {}, "optneinFrage1", {"optjaFrage1"}},
        {F1, {"optjaFrage1"}, "optneinFrage1", Qt::Key_Up, {}, "optjaFrage1", {"optjaFrage1"}},
        {F2, {"opt3Frage5"}, "opt3Frage5", Qt::Key_Down, {}, "opt4Frage5", {"opt3Frage5"}},
        {F2, {}, "opt4Frage5", Qt::Key_Left, {}, "opt3Frage5", {}},
        // At the frame's end the focus stays in the frame.
        {F2, {}, "opt1Frage5", Qt::Key_Up, {}, "opt1Frage5", {}},
        {F1, {}, "optneinFrage1", Qt::Key_Down, {}, "optneinFrage1", {}},
        // Return presses the focused command button, Enter too; on an option it does nothing.
        {F1, {}, "cmdWeiterForm1", Qt::Key_Return, {"Klick frmFragebogen1 cmdWeiterForm1"}, "cmdWeiterForm1", {}},
        {F2, {}, "cmdZurückForm2", Qt::Key_Enter, {"Klick frmFragebogen2 cmdZurückForm2"}, "cmdZurückForm2", {}},
        {F1, {}, "optjaFrage1", Qt::Key_Return, {}, "optjaFrage1", {}},
        {F1, {}, "cmdAbbruchForm1", Qt::Key_Space, {"Klick frmFragebogen1 cmdAbbruchForm1"}, "cmdAbbruchForm1", {}},
        // Escape closes the questionnaire and the summary page as their close control
        // does; elsewhere it does nothing.
        {F2, {}, "opt2Frage5", Qt::Key_Escape, {"Schliessen frmFragebogen2"}, "opt2Frage5", {}},
        {Seite::Antwortenuebersicht,
         {},
         std::string(uebersicht::Knopf),
         Qt::Key_Escape,
         {"Schliessen frmAntwortenübersicht"},
         std::string(uebersicht::Knopf),
         {}},
        {Seite::Start, {}, "cmdStart", Qt::Key_Escape, {}, "cmdStart", {}},
        {Seite::Auswertung,
         {},
         std::string(auswertung::KnopfDrucken),
         Qt::Key_Escape,
         {},
         std::string(auswertung::KnopfDrucken),
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(SeitenName(f.seite)) + " " + f.fokus + " key " + std::to_string(f.taste));
        if (ui.Existiert(f.seite))
            ui.Zerstoeren(f.seite);
        ui.Aufraeumen();
        ui.Erzeugen(f.seite);
        for (const auto& o : f.gewaehlt)
            ui.Waehlen(f.seite, o);
        Oeffne(f.seite);
        W<QWidget>(f.seite, f.fokus)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), f.taste);
        EXPECT_EQ(protokoll.Neue(), f.klicks);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), f.danach);
        Liste gewaehlt;
        if (IstFragebogen(f.seite))
            for (const auto& e : Aufbau(f.seite).elemente)
                if (e.art == Elementart::Option && ui.Gewaehlt(f.seite, e.name))
                    gewaehlt.push_back(e.name);
        EXPECT_EQ(gewaehlt, f.gewaehltDanach);
        ui.Verbergen(f.seite);
    }
}

TEST_F(Eingabe, SeitenOeffnenMitSichtbaremFokusAufIhremErstenElement) {
    const std::vector<std::pair<Seite, std::string>> erste = {
        {Seite::Start, "cmdStart"},
        {Seite::Fragebogen1, "optjaFrage1"},
        {Seite::Fragebogen6, "opt1Frage22"},
        {Seite::Antwortenuebersicht, std::string(uebersicht::TextLabel)},
        {Seite::Auswertung, std::string(auswertung::Ergebnis)},
    };
    for (const auto& [seite, name] : erste) {
        SCOPED_TRACE(name);
        Oeffne(seite);
        // The control itself, or the scroll area it stands in.
        QWidget* fokus = QApplication::focusWidget();
        ASSERT_NE(fokus, nullptr);
        EXPECT_TRUE(fokus == W<QWidget>(seite, name) || fokus->isAncestorOf(W<QWidget>(seite, name)))
            << fokus->metaObject()->className();
        // The style draws the focus frame from the start, not only after a Tab.
        EXPECT_TRUE(ui.Fenster(seite)->testAttribute(Qt::WA_KeyboardFocusChange));
        ui.Verbergen(seite);
    }
}

TEST_F(Eingabe, UmschaltknopfGibtDenFokusAnSeinenPartnerAmSelbenPlatz) {
    using namespace auswertung;
    ui.Erzeugen(Seite::Auswertung);
    ui.SetzeElementSichtbar(Seite::Auswertung, KnopfBeschreibung, false);
    Oeffne(Seite::Auswertung);
    // What the dialogue does on these two buttons, in its order: hide, then show.
    protokoll.beimKlick = [this](Seite s, std::string_view e) {
        const bool zuMassnahmen = e == KnopfMassnahmen;
        ui.SetzeElementSichtbar(s, zuMassnahmen ? KnopfMassnahmen : KnopfBeschreibung, false);
        ui.SetzeElementSichtbar(s, zuMassnahmen ? KnopfBeschreibung : KnopfMassnahmen, true);
    };
    W(Seite::Auswertung, KnopfMassnahmen)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), W(Seite::Auswertung, KnopfBeschreibung));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), W(Seite::Auswertung, KnopfMassnahmen));
    EXPECT_EQ(protokoll.Neue(),
              (Liste{"Klick frmAuswertung " + std::string(KnopfMassnahmen),
                     "Klick frmAuswertung " + std::string(KnopfBeschreibung)}));
}

TEST(EingabeImProgramm, NachDerVollstaendigkeitsmeldungStehtDerFokusAufDerOffenenFrage) {
    testhilfe::Programm programm;
    programm.Klicke(Seite::Start, "cmdStart");
    // Question 3 left open: the message names it, and its frame gets the focus.
    for (int q : {1, 2, 4})
        programm.Klicke(Seite::Fragebogen1, Frage(q).optionen[0].name);
    QWidget* weiter = programm.Widget(Seite::Fragebogen1, "cmdWeiterForm1");
    weiter->setFocus(Qt::TabFocusReason);
    QTest::keyClick(weiter, Qt::Key_Return);
    ASSERT_EQ(programm.boxen.gesehen.size(), 1U);
    EXPECT_NE(programm.boxen.gesehen[0].text.find("Frage 3 "), std::string::npos);
    QTest::qWait(20);
    EXPECT_EQ(programm.ui.Fenster(Seite::Fragebogen1)->focusWidget(),
              programm.Widget(Seite::Fragebogen1, Frage(3).optionen[0].name));
}

}  // namespace
}  // namespace quellwart
