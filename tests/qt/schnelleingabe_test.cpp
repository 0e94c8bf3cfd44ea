// SPDX-License-Identifier: GPL-3.0-or-later
// Fast input on the real widgets: keys and clicks that the window system has queued
// before the program handles the first of them. A key that opens a message box leaves
// exactly that box; the key after it never reaches the page behind the box. A page
// discarded while a box over it runs outlives the box. The page in front is in front.

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include "model/AuswertungSeite.h"
#include "qt_testhilfe.h"
#include "model/UebersichtSeite.h"

namespace quellwart {
namespace {

using Liste = std::vector<std::string>;

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers zusatz;
    const char* text;
};

// Queues a key as the window system delivers it: press and release, to the window that
// has the keyboard focus, handed out only by the event loop.
void Reihe(QWindow* fenster, const Taste& t) {
    for (const auto typ : {QEvent::KeyPress, QEvent::KeyRelease})
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
            fenster, typ, t.taste, t.zusatz, QString::fromLatin1(t.text));
}

// Queues a left click on the button, as the window system delivers it.
void ReiheKlick(QAbstractButton* knopf) {
    QWindow* fenster = knopf->window()->windowHandle();
    const QPointF innen = knopf->mapTo(knopf->window(), knopf->rect().center());
    const QPointF aussen = knopf->mapToGlobal(knopf->rect().center());
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        fenster, innen, aussen, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        fenster, innen, aussen, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// Lets the program's event loop run for a while.
void LassLaufen(int ms = 400) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// The whole program; its message boxes run their own event loop and are answered a
// moment after they opened, as a user does, Yes/No with `ja`.
class Schnell : public testing::Test {
protected:
    void SetUp() override {
        p = std::make_unique<testhilfe::Programm>();
        p->ui.zeigeBox = [this](QMessageBox& box) {
            boxen.push_back(box.windowTitle().toStdString());
            ++offen;
            EXPECT_EQ(offen, 1) << "a second box over " << boxen.front();
            QMessageBox* b = &box;
            QTimer::singleShot(60, b, [this, b] {
                QAbstractButton* knopf = b->button(QMessageBox::Ok);
                if (!knopf)
                    knopf = b->button(ja ? QMessageBox::Yes : QMessageBox::No);
                knopf->click();
            });
            box.exec();
            --offen;
        };
    }
    void TearDown() override {
        p.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* Vorne() {
        const auto seite = p->ui.Vorderste();
        return seite ? p->ui.Fenster(*seite) : nullptr;
    }
    std::string VorneName() {
        const auto seite = p->ui.Vorderste();
        return seite ? std::string(SeitenName(*seite)) : "";
    }
    // Brings the program to the page, answered as far as that page needs.
    void GeheZu(Seite seite) {
        if (seite == Seite::Auswertung) {
            p->BeantworteBis(8);
            p->Klicke(Seite::Fragebogen8, "cmdAuswertungForm8");
            p->Klicke(Seite::Antwortenuebersicht, std::string(uebersicht::Knopf));
        } else if (seite == Seite::Fragebogen2) {
            p->BeantworteBis(2);
        } else {
            p->Klicke(Seite::Start, "cmdStart");
        }
        ASSERT_EQ(p->ui.Vorderste(), seite);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Vorne()));
    }

    std::unique_ptr<testhilfe::Programm> p;
    Liste boxen;
    int offen = 0;
    bool ja = true;
};

TEST_F(Schnell, EinSchnellesTastenpaarHinterlaesstHoechstensEineBox) {
    const Taste altW{Qt::Key_W, Qt::AltModifier, "w"}, altA{Qt::Key_A, Qt::AltModifier, "a"},
        altD{Qt::Key_D, Qt::AltModifier, "d"}, altB{Qt::Key_B, Qt::AltModifier, "b"},
        escape{Qt::Key_Escape, Qt::NoModifier, ""}, ret{Qt::Key_Return, Qt::NoModifier, "\r"};
    struct Fall {
        const char* name;
        Seite seite;  // the page in front when the keys arrive
        std::vector<Taste> tasten;
        bool ja;  // how the boxes are answered
        Liste boxen;
        std::string vorneDanach;
    };
    const std::vector<Fall> faelle{
        // The completeness message, then the cancel question answered Yes behind it:
        // the pages would be discarded while the message box over them runs.
        {"alt+w alt+a", Seite::Fragebogen1, {altW, altA, ret}, true, {"Achtung!"}, "frmFragebogen1"},
        {"alt+w Escape", Seite::Fragebogen1, {altW, escape}, true, {"Achtung!"}, "frmFragebogen1"},
        {"alt+a alt+a", Seite::Fragebogen1, {altA, altA}, false, {"Frage:"}, "frmFragebogen1"},
        {"alt+d alt+b", Seite::Auswertung, {altD, altB, ret}, false, {"Frage:"}, "frmAuswertung"},
        // No box: the second key arrived while the first one's page change ran.
        {"alt+w alt+w", Seite::Fragebogen2, {altW, altW}, true, {}, "frmFragebogen3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        GeheZu(f.seite);
        boxen.clear();
        ja = f.ja;
        QWindow* fenster = Vorne()->windowHandle();
        for (const Taste& t : f.tasten)
            Reihe(fenster, t);
        LassLaufen();
        EXPECT_EQ(boxen, f.boxen);
        EXPECT_EQ(offen, 0);
        EXPECT_EQ(VorneName(), f.vorneDanach);
        TearDown();
    }
}

TEST_F(Schnell, EinKlickWaehrendDesDruckknopfsLaeuftWirdVerworfen) {
    // The print button's handler runs long (a print, a PDF file written); a second click
    // on it arrives meanwhile and waits in the queue until the handler has ended.
    GeheZu(Seite::Auswertung);
    boxen.clear();
    ja = false;  // "print now?" No: nothing is printed
    auto* drucken = p->Widget<QAbstractButton>(Seite::Auswertung, auswertung::KnopfDrucken);
    ASSERT_NE(drucken, nullptr);
    p->protokoll.beimKlick = [this, drucken](Seite s, std::string_view e) {
        p->dialog.Klick(s, e);
        if (e == auswertung::KnopfDrucken)
            ReiheKlick(drucken);
    };
    p->protokoll.Neue();
    ReiheKlick(drucken);
    LassLaufen();
    EXPECT_EQ(boxen, Liste{"Frage:"});
    EXPECT_EQ(p->protokoll.Neue(), Liste{"Klick frmAuswertung " + std::string(auswertung::KnopfDrucken)});

    // Once the handler has ended, the next click acts again.
    ReiheKlick(drucken);
    LassLaufen();
    EXPECT_EQ(boxen, (Liste{"Frage:", "Frage:"}));
}

TEST_F(Schnell, EineSeiteVerworfenWaehrendIhreBoxLaeuftUeberlebtDieBox) {
    GeheZu(Seite::Fragebogen1);
    QPointer<QWidget> seite = Vorne();
    // Inside the message box over questionnaire 1 the page is discarded, and what was
    // deferred is delivered while the box still runs: the box is the page's child.
    bool seiteDaInDerBox = false;
    p->ui.zeigeBox = [&](QMessageBox& box) {
        EXPECT_EQ(box.parentWidget(), seite.data());
        p->ui.Zerstoeren(Seite::Fragebogen1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        seiteDaInDerBox = !seite.isNull();
        box.button(QMessageBox::Ok)->click();
    };
    p->ui.Meldung("Die Frage 1 wurde noch nicht beantwortet!", "Achtung!");
    EXPECT_TRUE(seiteDaInDerBox);
    EXPECT_FALSE(p->ui.Existiert(Seite::Fragebogen1));
    p->ui.Aufraeumen();
    EXPECT_TRUE(seite.isNull());
}

TEST_F(Schnell, DieTastaturKehrtErstNachDemLetztenBoxDesHandlersZurSeiteZurueck) {
    // A handler that shows two boxes in a row, as printing does: between them the page
    // takes no input, and a screen reader would announce it each time it got the focus.
    GeheZu(Seite::Auswertung);
    QWidget* seite = Vorne();
    boxen.clear();
    bool imHandler = false;
    int seiteImHandlerFokussiert = 0;
    const QMetaObject::Connection wache =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* neu) {
            if (imHandler && neu && neu->window() == seite)
                ++seiteImHandlerFokussiert;
        });
    p->protokoll.beimKlick = [&](Seite, std::string_view) {
        imHandler = true;
        p->ui.Meldung("Erste", "Achtung!");
        p->ui.Meldung("Zweite", "Achtung!");
        imHandler = false;
    };
    ReiheKlick(p->Widget<QAbstractButton>(Seite::Auswertung, auswertung::KnopfDrucken));
    LassLaufen();
    QObject::disconnect(wache);
    EXPECT_EQ(boxen, (Liste{"Achtung!", "Achtung!"}));
    EXPECT_EQ(seiteImHandlerFokussiert, 0);
    // Once the handler has ended, the page has the keyboard again.
    EXPECT_TRUE(QTest::qWaitForWindowActive(seite));
    EXPECT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), seite);
}

TEST_F(Schnell, DieVordersteSeiteStehtVorne) {
    // The summary page over the evaluation page: active, and transient for the evaluation
    // page, so that the window manager keeps it above.
    p->BeantworteBis(8);
    p->Klicke(Seite::Fragebogen8, "cmdAuswertungForm8");
    QWidget* uebersicht = p->ui.Fenster(Seite::Antwortenuebersicht);
    QWidget* auswertung = p->ui.Fenster(Seite::Auswertung);
    ASSERT_TRUE(QTest::qWaitForWindowActive(uebersicht));
    EXPECT_EQ(uebersicht->windowHandle()->transientParent(), auswertung->windowHandle());

    // The window manager activates the evaluation page behind it: the summary page
    // comes to the front again.
    auswertung->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return auswertung->isActiveWindow(); }));
    EXPECT_TRUE(QTest::qWaitForWindowActive(uebersicht));

    // Closed, the evaluation page is in front and active; a page that replaced the one
    // it was shown over stands on its own.
    p->Klicke(Seite::Antwortenuebersicht, std::string(uebersicht::Knopf));
    EXPECT_TRUE(QTest::qWaitForWindowActive(auswertung));
    EXPECT_EQ(auswertung->windowHandle()->transientParent(), nullptr);
    // The summary page is built anew.
    p->Klicke(Seite::Auswertung, std::string(auswertung::KnopfUebersicht));
    uebersicht = p->ui.Fenster(Seite::Antwortenuebersicht);
    EXPECT_TRUE(QTest::qWaitForWindowActive(uebersicht));
    EXPECT_EQ(uebersicht->windowHandle()->transientParent(), auswertung->windowHandle());

    // Shown again over the page that was above it: never transient for each other.
    p->ui.Zeigen(Seite::Auswertung);
    EXPECT_TRUE(QTest::qWaitForWindowActive(auswertung));
    EXPECT_EQ(auswertung->windowHandle()->transientParent(), uebersicht->windowHandle());
    EXPECT_EQ(uebersicht->windowHandle()->transientParent(), nullptr);
}

}  // namespace
}  // namespace quellwart
