// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology and the keyboard meet, through QAccessible on the real
// widgets: the accessible actions of the options choose exactly as a mouse click does,
// every option is named by its caption and stands in the frame named by its question,
// every access key presses its one button, pages open on their first control, and the
// evaluation text is named by its heading, also after a switch.

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "qt_testhilfe.h"
#include "toolkit/qt/Ergebnistext.h"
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
            // Heard on an arrow key: its caption and its state, nothing more. A screen
            // reader speaks a radio button's label and its description with its name
            // each time, so it has neither.
            EXPECT_EQ(zugang->text(QAccessible::Name), Q(o.caption));
            EXPECT_EQ(zugang->text(QAccessible::Description), QString());
            EXPECT_TRUE(zugang->relations(QAccessible::Label).isEmpty());
            // Its question once, as the frame it stands in, when the focus enters the
            // frame from elsewhere.
            QAccessibleInterface* vorfahr = zugang->parent();
            while (vorfahr && vorfahr->role() != QAccessible::Grouping && vorfahr->role() != QAccessible::Window)
                vorfahr = vorfahr->parent();
            ASSERT_NE(vorfahr, nullptr);
            EXPECT_EQ(vorfahr->object(), rahmen);
            // The caption beside it is its label, not text of its own.
            EXPECT_TRUE(HatBeziehung(Zugang(beschriftung), QAccessible::Labelled, knopf));
            EXPECT_EQ(Zugang(beschriftung)->text(QAccessible::Name), Q(o.caption));
        }
    }
}

// Every page with all its buttons, hidden ones too: no access key twice, and each one
// presses its button on the page in front.
TEST(Zugang, JedeZugriffstasteEinerSeiteDruecktIhrenEinenKnopf) {
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    for (int i = 0; i < SeitenAnzahl; ++i) {
        const Seite seite = static_cast<Seite>(i);
        SCOPED_TRACE(std::string(SeitenName(seite)));
        ui.Erzeugen(seite);
        ui.Zeigen(seite);
        QWidget* fenster = ui.Fenster(seite);
        if (seite == Seite::Ausdruck) {
            // Laid out for paper, never on screen: nothing to press there.
            EXPECT_TRUE(fenster->findChildren<QAbstractButton*>().isEmpty());
            ui.Verbergen(seite);
            continue;
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        std::map<QString, QString> tasten;  // key: the button's name
        for (auto* knopf : fenster->findChildren<QAbstractButton*>()) {
            const QKeySequence taste = QKeySequence::mnemonic(knopf->text());
            if (taste.isEmpty())
                continue;
            const QString text = taste.toString();
            EXPECT_TRUE(tasten.emplace(text, knopf->objectName()).second)
                << text.toStdString() << ": " << tasten[text].toStdString() << " and "
                << knopf->objectName().toStdString();
            if (!knopf->isVisible())
                continue;
            protokoll.Neue();
            QTest::keyClick(fenster, taste[0].key(), taste[0].keyboardModifiers());
            // The key starts the button's animated click.
            for (int i = 0; i < 100 && protokoll.ereignisse.empty(); ++i)
                QTest::qWait(10);
            EXPECT_EQ(protokoll.Neue(),
                      Liste{"Klick " + std::string(SeitenName(seite)) + " " + knopf->objectName().toStdString()})
                << text.toStdString();
        }
        if (IstFragebogen(seite) || seite == Seite::Start || seite == Seite::Auswertung) {
            EXPECT_FALSE(tasten.empty());
        }
        ui.Verbergen(seite);
    }
}

TEST(Zugang, EineSeiteOeffnetAuchBeimZurueckkehrenAufIhremErstenElement) {
    testhilfe::Programm programm;
    programm.BeantworteBis(2);
    constexpr Seite F1 = Seite::Fragebogen1, F2 = Seite::Fragebogen2;
    // Left from question 4, and questionnaire 2 from its back button; a frame is entered
    // at its chosen option, as Tab does.
    programm.Klicke(F2, "opt2Frage5");
    programm.Widget(F2, "cmdZurückForm2")->setFocus(Qt::TabFocusReason);
    programm.Klicke(F2, "cmdZurückForm2");
    ASSERT_TRUE(programm.ui.Sichtbar(F1));
    EXPECT_EQ(programm.ui.Fenster(F1)->focusWidget(), programm.Widget(F1, "optjaFrage1"));
    programm.Widget(F1, "optneinFrage4")->setFocus(Qt::TabFocusReason);
    programm.Klicke(F1, "cmdWeiterForm1");
    ASSERT_TRUE(programm.ui.Sichtbar(F2));
    EXPECT_EQ(programm.ui.Fenster(F2)->focusWidget(), programm.Widget(F2, "opt2Frage5"));
    EXPECT_TRUE(programm.ui.Fenster(F2)->testAttribute(Qt::WA_KeyboardFocusChange));
}

// The focus mark goes with the focus: around the focused button or text field, around
// the caption of a focused option (never the option's indicator), over what it marks.
TEST(Zugang, DieFokusmarkeUmrandetDasFokussierteElementOderDieBeschriftungDerOption) {
    QtOberflaeche ui;
    struct Fall {
        Seite seite;
        std::string element;
        std::string umrandet;  // the widget inside the mark
    };
    const std::vector<Fall> faelle = {
        {Seite::Fragebogen1, "optjaFrage1", "optjaFrage1_Beschriftung"},
        {Seite::Fragebogen1, "optneinFrage4", "optneinFrage4_Beschriftung"},
        {Seite::Fragebogen1, "cmdWeiterForm1", "cmdWeiterForm1"},
        {Seite::Fragebogen2, "opt1Frage5", "opt1Frage5_Beschriftung"},
        {Seite::Fragebogen6, "opt2Frage22", "opt2Frage22_Beschriftung"},
        {Seite::Auswertung, std::string(auswertung::Ergebnis), std::string(auswertung::Ergebnis)},
        {Seite::Auswertung, std::string(auswertung::KnopfBeenden), std::string(auswertung::KnopfBeenden)},
        {Seite::Antwortenuebersicht, std::string(uebersicht::TextLabel), std::string(uebersicht::TextLabel)},
    };
    std::optional<Seite> vorige;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.element);
        if (!ui.Sichtbar(f.seite)) {
            ui.Erzeugen(f.seite);
            ui.Zeigen(f.seite);
            // As in the program: the page shown before goes, but for the evaluation page
            // below the summary.
            if (vorige && f.seite != Seite::Antwortenuebersicht)
                ui.Verbergen(*vorige);
        }
        vorige = f.seite;
        QWidget* fenster = ui.Fenster(f.seite);
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == fenster; }));
        fenster->findChild<QWidget*>(Q(f.element))->setFocus(Qt::TabFocusReason);
        QWidget* umrandet = fenster->findChild<QWidget*>(Q(f.umrandet));
        ASSERT_NE(umrandet, nullptr);
        auto* marke = fenster->findChild<QWidget*>(QStringLiteral("Fokusmarke"));
        ASSERT_NE(marke, nullptr);
        EXPECT_TRUE(marke->isVisible());
        // Laid over the page's controls (kept inside the control's parent), round the
        // control, or round a caption's text, which may fill only the top of a cell made
        // taller by a neighbour's longer caption.
        EXPECT_EQ(marke->parentWidget(), fenster);
        QRect inhalt(umrandet->mapTo(fenster, QPoint(0, 0)), umrandet->size());
        if (f.umrandet != f.element)
            inhalt.setHeight(umrandet->heightForWidth(umrandet->width()));
        if (f.element == "opt1Frage5") {
            ASSERT_GT(umrandet->height(), inhalt.height() + 12);
        }
        const QRect rahmen(umrandet->parentWidget()->mapTo(fenster, QPoint(0, 0)), umrandet->parentWidget()->size());
        EXPECT_TRUE(rahmen.contains(marke->geometry()));
        inhalt &= rahmen;
        EXPECT_LE(marke->geometry().left(), inhalt.left());
        EXPECT_LE(marke->geometry().top(), inhalt.top());
        EXPECT_GE(marke->geometry().bottom(), inhalt.bottom());
        if (f.umrandet == f.element) {
            EXPECT_GE(marke->geometry().right(), inhalt.right());
        }
        // Above every control of the page, and no wider than a ring around it.
        EXPECT_EQ(fenster->children().constLast(), marke);
        EXPECT_LE(marke->width() - umrandet->width(), 12);
        EXPECT_LE(marke->height() - inhalt.height(), 12);
        // A click goes through it to what it marks.
        EXPECT_TRUE(marke->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

// The ring is drawn where it stands and taken away where it stood, with nothing else of
// the page drawn for it: after every move of the focus the window shows what a fresh
// drawing of the page shows, the ring whole on its four sides. Options, buttons and the
// long texts, whose fields the ring meets at their edge.
TEST(Zugang, DieFokusmarkeWandertOhneSpur) {
    QTemporaryDir einstellungen;
    ASSERT_TRUE(einstellungen.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    testhilfe::Programm programm;
    const auto Wandere = [](QWidget* fenster, std::initializer_list<std::string_view> elemente) {
        ASSERT_NE(fenster, nullptr);
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == fenster; }));
        for (const std::string_view element : elemente) {
            SCOPED_TRACE(element);
            fenster->findChild<QWidget*>(Q(element))->setFocus(Qt::TabFocusReason);
            QTest::qWait(30);
            const QImage gezeigt =
                fenster->screen()->grabWindow(fenster->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage frisch = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(gezeigt.size(), frisch.size());
            EXPECT_TRUE(gezeigt == frisch);
            auto* marke = fenster->findChild<QWidget*>(QStringLiteral("Fokusmarke"));
            ASSERT_NE(marke, nullptr);
            const QRect ring = marke->geometry();
            ASSERT_FALSE(ring.isEmpty());
            const QRgb farbe = frisch.pixel(ring.left(), ring.center().y());
            EXPECT_LT(QColor(farbe).lightnessF(), 0.4);
            for (const QPoint seite : {QPoint(ring.center().x(), ring.top()),
                                       QPoint(ring.right(), ring.center().y()),
                                       QPoint(ring.center().x(), ring.bottom())})
                EXPECT_EQ(frisch.pixel(seite), farbe);
        }
    };
    programm.BeantworteBis(8);
    const auto& optionen = Frage(FragebogenDaten(8).ersteFrage).optionen;
    Wandere(programm.ui.Fenster(Seite::Fragebogen8),
            {optionen[0].name, "cmdAuswertungForm8", optionen[1].name, optionen[0].name});
    programm.Klicke(Seite::Fragebogen8, "cmdAuswertungForm8");
    Wandere(programm.ui.Fenster(Seite::Antwortenuebersicht), {uebersicht::TextLabel, uebersicht::Knopf, uebersicht::TextLabel});
    programm.Klicke(Seite::Antwortenuebersicht, uebersicht::Knopf);
    Wandere(programm.ui.Fenster(Seite::Auswertung),
            {auswertung::Ergebnis, auswertung::KnopfBeenden, auswertung::Ergebnis, auswertung::KnopfMassnahmen});
}

// The evaluation text fills its column: the ring stands at the column's edge, and stays
// whole there when the column narrows again after a zoom.
TEST(Zugang, DieFokusmarkeBleibtBeimZoomenInnerhalbIhrerSpalte) {
    QTemporaryDir einstellungen;
    ASSERT_TRUE(einstellungen.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    testhilfe::Programm programm;
    programm.BeantworteBis(8);
    programm.Klicke(Seite::Fragebogen8, "cmdAuswertungForm8");
    programm.Klicke(Seite::Antwortenuebersicht, uebersicht::Knopf);
    QWidget* fenster = programm.ui.Fenster(Seite::Auswertung);
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    QWidget* text = programm.Widget(Seite::Auswertung, auswertung::Ergebnis);
    text->setFocus(Qt::TabFocusReason);
    auto* marke = fenster->findChild<QWidget*>(QStringLiteral("Fokusmarke"));
    ASSERT_NE(marke, nullptr);
    for (const int richtung : {1, 1, 0}) {
        SCOPED_TRACE(richtung);
        Ergebnistext::Zoome(richtung);
        QTest::qWait(20);
        const QRect ort(text->mapTo(fenster, QPoint(0, 0)), text->size());
        const QRect spalte(text->parentWidget()->mapTo(fenster, QPoint(0, 0)), text->parentWidget()->size());
        EXPECT_TRUE(marke->geometry().contains(ort & spalte));
        EXPECT_TRUE(spalte.contains(marke->geometry()));
    }
}

// The mark stays on what it marks while the page scrolls, and only the part of the ring
// inside the scrolled view shows.
TEST(Zugang, DieFokusmarkeFolgtBeimRollen) {
    QtOberflaeche ui;
    ui.Erzeugen(Seite::Fragebogen4);
    ui.Zeigen(Seite::Fragebogen4);
    QWidget* fenster = ui.Fenster(Seite::Fragebogen4);
    fenster->showNormal();
    fenster->resize(640, 300);  // smaller than its questions
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == fenster; }));
    auto* bereich = fenster->findChild<QScrollArea*>();
    ASSERT_NE(bereich, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bereich->verticalScrollBar()->maximum() > 40; }));
    fenster->findChild<QWidget*>(QStringLiteral("optjaFrage13"))->setFocus(Qt::TabFocusReason);
    QWidget* beschriftung = fenster->findChild<QWidget*>(QStringLiteral("optjaFrage13_Beschriftung"));
    auto* marke = fenster->findChild<QWidget*>(QStringLiteral("Fokusmarke"));
    ASSERT_NE(marke, nullptr);
    const auto ort = [&] { return beschriftung->mapTo(fenster, QPoint(0, 0)); };
    const QPoint abstand = marke->geometry().topLeft() - ort();
    bereich->verticalScrollBar()->setValue(20);
    QCoreApplication::processEvents();
    EXPECT_EQ(marke->geometry().topLeft() - ort(), abstand);
    // Scrolled out of view: nothing of the ring outside the view.
    bereich->verticalScrollBar()->setValue(bereich->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect sicht(bereich->viewport()->mapTo(fenster, QPoint(0, 0)), bereich->viewport()->size());
    EXPECT_TRUE(marke->geometry().isEmpty() || sicht.contains(marke->geometry()));
}

// What assistive technology is told, event by event, while it listens (events are sent
// only then), as a screen reader does.
using Meldung = std::pair<QObject*, QAccessible::Event>;
std::vector<Meldung>& Gemeldet() {
    static std::vector<Meldung> gemeldet;
    return gemeldet;
}
struct Zuhoerer {
    Zuhoerer() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent* e) { Gemeldet().emplace_back(e->object(), e->type()); });
    }
    ~Zuhoerer() {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        Gemeldet().clear();
    }
};

TEST(Zugang, DerAuswertungstextHeisstWieSeineUeberschriftUndEinWechselWirdGehoert) {
    using namespace auswertung;
    testhilfe::Programm programm;
    programm.BeantworteBis(8);
    programm.Klicke(Seite::Fragebogen8, "cmdAuswertungForm8");
    programm.Klicke(Seite::Antwortenuebersicht, uebersicht::Knopf);
    // Uncovered by the summary page; here no window manager activates it.
    QWidget* fenster = programm.ui.Fenster(Seite::Auswertung);
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    QWidget* text = programm.Widget(Seite::Auswertung, Ergebnis);
    ASSERT_NE(text, nullptr);
    // Named by its heading from the start.
    EXPECT_EQ(Zugang(text)->text(QAccessible::Name), Q(UeberschriftBeschreibung));
    const Zuhoerer zuhoerer;
    struct Fall {
        std::string_view fokus;   // where the focus is when the access key is pressed
        Qt::Key taste;            // Alt with it
        std::string_view danach;  // the heading afterwards
    };
    const std::vector<Fall> faelle = {
        {Ergebnis, Qt::Key_V, UeberschriftMassnahmen},
        {Ergebnis, Qt::Key_I, UeberschriftBeschreibung},
        {KnopfDrucken, Qt::Key_V, UeberschriftMassnahmen},
        {KnopfUebersicht, Qt::Key_I, UeberschriftBeschreibung},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.fokus) + " " + std::to_string(f.taste));
        programm.Widget(Seite::Auswertung, f.fokus)->setFocus(Qt::TabFocusReason);
        Gemeldet().clear();
        QTest::keyClick(fenster, f.taste, Qt::AltModifier);
        // The key starts the button's animated click; the focus follows on the next turn.
        for (int i = 0; i < 100 && Zugang(text)->text(QAccessible::Name) != Q(f.danach); ++i)
            QTest::qWait(10);
        QTest::qWait(20);
        EXPECT_EQ(Zugang(text)->text(QAccessible::Name), Q(f.danach));
        // The name change, and then the focus on the text named by it: a screen reader
        // hears the new heading wherever the focus was.
        const auto& g = Gemeldet();
        const auto name = std::find(g.begin(), g.end(), Meldung{text, QAccessible::NameChanged});
        ASSERT_NE(name, g.end());
        EXPECT_NE(std::find(name, g.end(), Meldung{text, QAccessible::Focus}), g.end());
        EXPECT_EQ(fenster->focusWidget(), text);
    }
}

}  // namespace
}  // namespace quellwart
