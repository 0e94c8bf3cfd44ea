// SPDX-License-Identifier: GPL-3.0-or-later
// Option buttons: every way of choosing raises exactly one click, the program's
// unchoosing raises none, and the frames never affect each other. Keys and the
// accessible actions: eingabe_test.cpp and zugang_test.cpp.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "qt_testhilfe.h"
#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace quellwart {
namespace {

using Liste = std::vector<std::string>;

// Drives a QtOberflaeche directly, with a recording receiver in place of the program's dialogue,
// so a test can compare the exact events raised and their order. A test creates a page, drains the
// record with Neue(), acts through the program's calls, the mouse, the keyboard or QtBedienung,
// and drains it again to compare. Because each Neue() also empties the record, a forgotten drain
// would leak earlier events into the next comparison. The chosen state is checked separately,
// since a click and the resulting choice can go wrong independently.
class Optionen : public testing::Test {
protected:
    void SetUp() override { ui.SetzeEmpfaenger(&protokoll); }

    // Creates and shows the page, waits until it is active, and forgets its load event.
    void Oeffne(Seite seite) {
        ui.Erzeugen(seite);
        ui.Zeigen(seite);
        // Key tests rely on this wait: QApplication::focusWidget() is null while no window of the
        // application is active. A failed ASSERT_TRUE returns from this helper only, not from the
        // calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui.Fenster(seite)));
        protokoll.Neue();
    }
    // Null when the page has no button of that object name.
    QAbstractButton* Knopf(Seite seite, const char* name) {
        return ui.Fenster(seite)->findChild<QAbstractButton*>(name);
    }
    // The chosen options among the given ones.
    Liste Gewaehlt(Seite seite, const Liste& optionen) {
        Liste gewaehlt;
        // The result follows the order of `optionen`, not the order of choosing, so expected lists
        // must be written in that order.
        for (const auto& o : optionen)
            if (ui.Gewaehlt(seite, o))
                gewaehlt.push_back(o);
        return gewaehlt;
    }

    // Declared before `ui` and so destroyed after it: the receiver outlives the object that holds
    // its pointer.
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
};

const Liste Frage5 = {"opt1Frage5", "opt2Frage5", "opt3Frage5", "opt4Frage5"};

TEST_F(Optionen, WahlDurchDasProgrammLoestEinenKlickAusUndLaesstNurDieseOptionGewaehlt) {
    // Created but never shown: the program's choice must work without a visible page.
    ui.Erzeugen(Seite::Fragebogen2);
    protokoll.Neue();
    ui.Waehlen(Seite::Fragebogen2, "opt1Frage5");
    ui.Waehlen(Seite::Fragebogen2, "opt3Frage5");
    // Choosing opt3Frage5 also unchooses opt1Frage5, which must add no third entry.
    EXPECT_EQ(protokoll.Neue(), (Liste{"Klick frmFragebogen2 opt1Frage5", "Klick frmFragebogen2 opt3Frage5"}));
    EXPECT_EQ(Gewaehlt(Seite::Fragebogen2, Frage5), Liste{"opt3Frage5"});

    // Choosing the chosen option again raises its click again.
    ui.Waehlen(Seite::Fragebogen2, "opt3Frage5");
    EXPECT_EQ(protokoll.Neue(), Liste{"Klick frmFragebogen2 opt3Frage5"});
}

TEST_F(Optionen, WahlDurchDasProgrammImKlickhandlerLaeuftVerschachteltUndSetztSichDurch) {
    ui.Erzeugen(Seite::Fragebogen2);
    protokoll.Neue();
    // Only opt2Frage5 triggers a further choice, so the nested click of opt4Frage5 ends the
    // recursion.
    protokoll.beimKlick = [this](Seite seite, std::string_view element) {
        if (element == "opt2Frage5") {
            ui.Waehlen(seite, "opt4Frage5");
            protokoll.ereignisse.push_back("zurueck");
        }
    };
    ui.Waehlen(Seite::Fragebogen2, "opt2Frage5");
    // "zurueck" comes last only if the inner Waehlen delivers its click before returning; a queued
    // click would land after it.
    EXPECT_EQ(protokoll.Neue(),
              (Liste{"Klick frmFragebogen2 opt2Frage5", "Klick frmFragebogen2 opt4Frage5", "zurueck"}));
    EXPECT_EQ(Gewaehlt(Seite::Fragebogen2, Frage5), Liste{"opt4Frage5"});
}

TEST_F(Optionen, AbwaehlenLoestNichtsAus) {
    ui.Erzeugen(Seite::Fragebogen2);
    ui.Waehlen(Seite::Fragebogen2, "opt2Frage5");
    protokoll.Neue();
    // An exclusive Qt button group doesn't let its checked button simply be unchecked, so this is
    // the harder case.
    ui.Abwaehlen(Seite::Fragebogen2, "opt2Frage5");  // the chosen one of its exclusive frame
    ui.Abwaehlen(Seite::Fragebogen2, "opt1Frage5");  // not chosen: nothing changes
    EXPECT_TRUE(protokoll.Neue().empty());
    EXPECT_TRUE(Gewaehlt(Seite::Fragebogen2, Frage5).empty());

    // The frame stays exclusive afterwards.
    ui.Waehlen(Seite::Fragebogen2, "opt1Frage5");
    // Two choices are needed here: with exclusivity lost, the result would hold both opt1Frage5
    // and opt2Frage5.
    ui.Waehlen(Seite::Fragebogen2, "opt2Frage5");
    EXPECT_EQ(Gewaehlt(Seite::Fragebogen2, Frage5), Liste{"opt2Frage5"});
}

TEST_F(Optionen, MausklickAufKnopfOderBeschriftungLoestEinenKlickAus) {
    Oeffne(Seite::Fragebogen2);
    QTest::mouseClick(Knopf(Seite::Fragebogen2, "opt1Frage5"), Qt::LeftButton);
    EXPECT_EQ(protokoll.Neue(), Liste{"Klick frmFragebogen2 opt1Frage5"});

    // The caption is a label separate from the button, so its click has to be passed on to the
    // option.
    auto* caption = ui.Fenster(Seite::Fragebogen2)->findChild<QLabel*>("opt3Frage5_Beschriftung");
    ASSERT_NE(caption, nullptr);
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_EQ(protokoll.Neue(), Liste{"Klick frmFragebogen2 opt3Frage5"});
    EXPECT_EQ(Gewaehlt(Seite::Fragebogen2, Frage5), Liste{"opt3Frage5"});

    // A click on the chosen option raises its click again, as it stays chosen.
    QTest::mouseClick(Knopf(Seite::Fragebogen2, "opt3Frage5"), Qt::LeftButton);
    EXPECT_EQ(protokoll.Neue(), Liste{"Klick frmFragebogen2 opt3Frage5"});
    EXPECT_EQ(Gewaehlt(Seite::Fragebogen2, Frage5), Liste{"opt3Frage5"});
}

TEST_F(Optionen, TabHaeltEinmalJeRahmenAufDessenGewaehlterOptionUndLoestNichtsAus) {
    Oeffne(Seite::Fragebogen1);
    // Makes frame 2 differ from its neighbours: Tab must stop at this chosen option, while the
    // frames of questions 3 and 4 have none chosen.
    ui.Waehlen(Seite::Fragebogen1, "optneinFrage2");
    protokoll.Neue();
    EXPECT_EQ(QApplication::focusWidget(), Knopf(Seite::Fragebogen1, "optjaFrage1"));
    Liste stopps;
    // Six steps make a full round: three further frames, two command buttons, then back to the
    // first frame.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stopps.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(
        stopps,
        (Liste{"optneinFrage2", "optKalkFrage3", "optjaFrage4", "cmdWeiterForm1", "cmdAbbruchForm1", "optjaFrage1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), Knopf(Seite::Fragebogen1, "cmdAbbruchForm1"));
    EXPECT_TRUE(protokoll.Neue().empty());
}

TEST_F(Optionen, KlickeGehtUeberDenEchtenKnopf) {
    Oeffne(Seite::Fragebogen2);
    QtBedienung bedienung(ui);
    bedienung.Klicke(Seite::Fragebogen2, "opt4Frage5");
    bedienung.Klicke(Seite::Fragebogen2, "opt4Frage5");
    bedienung.Klicke(Seite::Fragebogen2, "cmdWeiterForm2");
    EXPECT_EQ(protokoll.Neue(),
              (Liste{"Klick frmFragebogen2 opt4Frage5",
                     "Klick frmFragebogen2 opt4Frage5",
                     "Klick frmFragebogen2 cmdWeiterForm2"}));
    // Reads the widget itself, not the answer of ui.Gewaehlt; the repeated click must not have
    // toggled it off.
    EXPECT_TRUE(Knopf(Seite::Fragebogen2, "opt4Frage5")->isChecked());
}

TEST_F(Optionen, NebeneinanderliegendeRahmenBeeinflussenSichNicht) {
    Oeffne(Seite::Fragebogen6);
    const Liste erste = {"opt1Frage22", "opt1Frage23", "opt1Frage24", "opt1Frage25", "opt1Frage26"};
    for (const auto& o : erste)
        ui.Waehlen(Seite::Fragebogen6, o);
    // A user's choice in the middle column, and a program choice in the last one.
    QTest::mouseClick(Knopf(Seite::Fragebogen6, "opt3Frage24"), Qt::LeftButton);
    ui.Waehlen(Seite::Fragebogen6, "opt6Frage26");

    // Collects the options of all five frames, so a stray second choice in one of them would show
    // up too.
    Liste alle;
    for (int q = 22; q <= 26; ++q)
        for (const auto& o : Frage(q).optionen)
            alle.emplace_back(o.name);
    // Only frames 24 and 26 change, from opt1 to opt3 and opt6; the other three keep opt1.
    EXPECT_EQ(Gewaehlt(Seite::Fragebogen6, alle),
              (Liste{"opt1Frage22", "opt1Frage23", "opt3Frage24", "opt1Frage25", "opt6Frage26"}));
}

}  // namespace
}  // namespace quellwart
