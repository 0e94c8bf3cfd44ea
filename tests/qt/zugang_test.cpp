// What assistive technology meets, through QAccessible on the real widgets: the
// accessible actions of the options choose exactly as a mouse click does, and every
// option is named by its caption and tied to its question.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "qt_testhilfe.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart {
namespace {

using Liste = std::vector<std::string>;

QAccessibleInterface* Zugang(QObject* objekt) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
    EXPECT_NE(zugang, nullptr);
    return zugang;
}

bool HatBeziehung(QAccessibleInterface* von, QAccessible::Relation art, QObject* zu) {
    for (const auto& [ziel, a] : von->relations(art))
        if (a == art && ziel->object() == zu)
            return true;
    return false;
}

TEST(Zugang, AktionenAufOptionenKlickenEinmalSpaeterUndSpeichernWasDieSeiteZeigt) {
    testhilfe::Programm programm;
    programm.Klicke(Seite::Start, "cmdStart");
    constexpr Seite F1 = Seite::Fragebogen1;
    const QString druecken = QAccessibleActionInterface::pressAction();
    const QString umschalten = QAccessibleActionInterface::toggleAction();
    struct Schritt {
        const char* option;
        QString aktion;
    };
    // Unchosen, unchosen, earlier unchosen, chosen: each through both actions.
    const std::vector<Schritt> schritte = {
        {"optjaFrage1", umschalten},
        {"optneinFrage1", umschalten},
        {"optjaFrage1", umschalten},
        {"optjaFrage1", umschalten},
        {"optneinFrage1", druecken},
        {"optneinFrage1", druecken},
        {"optjaFrage1", druecken},
        {"optneinFrage1", umschalten},
        {"optjaFrage1", druecken},
    };
    programm.protokoll.Neue();
    for (const auto& [option, aktion] : schritte) {
        SCOPED_TRACE(std::string(option) + " " + aktion.toStdString());
        QAccessibleInterface* zugang = Zugang(programm.Widget(F1, option));
        ASSERT_TRUE(zugang->actionInterface()->actionNames().contains(aktion));
        zugang->actionInterface()->doAction(aktion);
        // The call returns before the click runs (a message box of the click would
        // otherwise block it).
        EXPECT_TRUE(programm.protokoll.ereignisse.empty());
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(programm.protokoll.Neue(), Liste{"Klick frmFragebogen1 " + std::string(option)});
        EXPECT_TRUE(programm.ui.Gewaehlt(F1, option));
        EXPECT_TRUE(zugang->state().checked);
        // The stored answer is the one the page shows.
        const auto ort = FindeOption(option);
        EXPECT_EQ(programm.erhebung.antworten[1], ort->option->code);
    }
}

TEST(Zugang, SeitenSindFensterUndJedeOptionHeisstWieIhreBeschriftungUndGehoertZuIhrerFrage) {
    QtOberflaeche ui;
    for (int p = 1; p <= 8; ++p) {
        ui.Erzeugen(SeiteVonFragebogen(p));
        // A page is announced as a window with its caption.
        QAccessibleInterface* seite = Zugang(ui.Fenster(SeiteVonFragebogen(p)));
        EXPECT_EQ(seite->role(), QAccessible::Window);
        EXPECT_EQ(seite->text(QAccessible::Name), Q(FragebogenDaten(p).caption));
    }
    for (int q = ErsteFrage; q <= LetzteFrage; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        const auto& frage = Frage(q);
        QWidget* seite = ui.Fenster(SeiteVonFragebogen(FragebogenVonFrage(q)));
        auto* rahmen = seite->findChild<QGroupBox*>(Q(FrameName(q)));
        ASSERT_NE(rahmen, nullptr);
        // The frame is heard with its question; on screen it keeps its short caption.
        EXPECT_EQ(Zugang(rahmen)->text(QAccessible::Name), Q(FrameCaption(q)) + ": " + Q(frage.text));
        EXPECT_EQ(rahmen->title(), Q(FrameCaption(q)));
        for (const auto& o : frage.optionen) {
            SCOPED_TRACE(std::string(o.name));
            QWidget* knopf = seite->findChild<QWidget*>(Q(o.name));
            auto* beschriftung = seite->findChild<QLabel*>(Q(std::string(o.name) + "_Beschriftung"));
            ASSERT_NE(knopf, nullptr);
            ASSERT_NE(beschriftung, nullptr);
            QAccessibleInterface* zugang = Zugang(knopf);
            EXPECT_EQ(zugang->role(), QAccessible::RadioButton);
            EXPECT_EQ(zugang->text(QAccessible::Name), Q(o.caption));
            // The question text from the option itself, and through its labels.
            EXPECT_EQ(zugang->text(QAccessible::Description), Q(frage.text));
            EXPECT_TRUE(HatBeziehung(zugang, QAccessible::Label, rahmen));
            EXPECT_TRUE(HatBeziehung(zugang, QAccessible::Label, beschriftung));
            // The caption beside it is its label, not text of its own.
            EXPECT_TRUE(HatBeziehung(Zugang(beschriftung), QAccessible::Labelled, knopf));
            EXPECT_EQ(Zugang(beschriftung)->text(QAccessible::Name), Q(o.caption));
        }
    }
}

}  // namespace
}  // namespace quellwart
