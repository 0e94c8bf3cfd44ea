// The arrangement of every page at common screen sizes: no caption is cut, and a page
// whose content is taller than the window scrolls.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "evaluation/AuswertungSeite.h"
#include "qt_testhilfe.h"
#include "summary/UebersichtSeite.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace quellwart {
namespace {

// A long text of many lines, as the summary and the results are.
std::string LangerText() {
    std::string text = "\r\n";
    for (int i = 1; i <= 60; ++i)
        text += "  " + std::to_string(i) +
                ". Ausgewertete Daten eines Leistungspumpversuches aus der längeren Vergangenheit? "
                "Auflandung im Brunnentiefsten, vermutlich sandige, grobkörnige oder stückige Sedimente    ja\r\n";
    return text;
}

struct Groesse {
    int breite, hoehe;
};
void PrintTo(const Groesse& g, std::ostream* aus) { *aus << g.breite << "x" << g.hoehe; }

// Every visible caption of the window has at least the room it needs, lies inside its
// parent (a scrolled content may be larger than its view), and a content larger than
// its view has its scroll bar.
void PruefeNichtsAbgeschnitten(QWidget* fenster) {
    for (auto* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster)) continue;
        const std::string name = w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_GE(label->width(), label->minimumSizeHint().width()) << name;
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
            }
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_GE(knopf->width(), knopf->minimumSizeHint().width()) << name;
            EXPECT_GE(knopf->height(), knopf->minimumSizeHint().height()) << name;
        }
        QWidget* eltern = w->parentWidget();
        auto* bereich = eltern ? qobject_cast<QScrollArea*>(eltern->parentWidget()) : nullptr;
        if (bereich && bereich->widget() == w) {
            if (w->height() > bereich->viewport()->height()) {
                EXPECT_TRUE(bereich->verticalScrollBar()->isVisible()) << name;
            }
            if (w->width() > bereich->viewport()->width()) {
                EXPECT_TRUE(bereich->horizontalScrollBar()->isVisible()) << name;
            }
        } else if (eltern && !w->isWindow() && !qobject_cast<QScrollBar*>(w)) {
            EXPECT_TRUE(eltern->rect().contains(w->geometry())) << name << " outside its parent";
        }
    }
}

class AnordnungTest : public testing::TestWithParam<Groesse> {};

TEST_P(AnordnungTest, NoCaptionIsCutOnAnyPage) {
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    const auto [breite, hoehe] = GetParam();
    for (int i = 0; i < SeitenAnzahl; ++i) {
        const auto seite = static_cast<Seite>(i);
        if (seite == Seite::Ausdruck) continue;  // a sheet for printing, never looked at
        SCOPED_TRACE(std::string(SeitenName(seite)) + " at " + std::to_string(breite) + "x" + std::to_string(hoehe));
        ui.Erzeugen(seite);
        if (seite == Seite::Antwortenuebersicht) ui.SetzeText(seite, uebersicht::TextLabel, LangerText());
        if (seite == Seite::Auswertung) {
            ui.SetzeText(seite, auswertung::Ergebnis, LangerText());
            ui.SetzeElementSichtbar(seite, auswertung::KnopfBeschreibung, false);
        }
        QWidget* fenster = ui.Fenster(seite);
        fenster->show();
        fenster->resize(breite, hoehe);
        QApplication::processEvents();
        fenster->layout()->activate();
        QApplication::processEvents();
        ASSERT_EQ(fenster->size(), QSize(breite, hoehe));
        PruefeNichtsAbgeschnitten(fenster);
        ui.Zerstoeren(seite);
        ui.Aufraeumen();
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme, AnordnungTest,
                         testing::Values(Groesse{1366, 768}, Groesse{1920, 1080}, Groesse{1024, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe);
                         });

TEST(LangeTexteTest, ScrollByKeyboardAfterTabFromTheButtons) {
    struct Fall {
        Seite seite;
        std::string_view label;
    };
    for (const auto& [seite, label] : {Fall{Seite::Antwortenuebersicht, uebersicht::TextLabel},
                                       Fall{Seite::Auswertung, auswertung::Ergebnis}}) {
        SCOPED_TRACE(std::string(SeitenName(seite)));
        testhilfe::Protokoll protokoll;
        QtOberflaeche ui;
        ui.SetzeEmpfaenger(&protokoll);
        ui.Erzeugen(seite);
        ui.SetzeText(seite, label, LangerText());
        ui.Zeigen(seite);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui.Fenster(seite)));
        auto* bereich = qobject_cast<QScrollArea*>(
            ui.Fenster(seite)->findChild<QWidget*>(QString::fromUtf8(label.data()))->parentWidget()->parentWidget());
        ASSERT_NE(bereich, nullptr);
        // The page opens with the focus on the text; Backtab from its button leads back.
        EXPECT_EQ(QApplication::focusWidget(), bereich);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), bereich);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        EXPECT_GT(bereich->verticalScrollBar()->value(), 0);
        EXPECT_EQ(protokoll.Neue(), std::vector<std::string>{"Laden " + std::string(SeitenName(seite))});  // no click
    }
}

TEST(AusdruckTest, ThePrintSheetHoldsItsWholeSummary) {
    // The image of the print page is printed before the page is shown: the window is
    // as large as its labels, and the summary label as tall as its text.
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Ausdruck);
    ui.SetzeElementSichtbar(Seite::Ausdruck, ausdruck::Ueberschrift, false);
    ui.SetzeElementSichtbar(Seite::Ausdruck, ausdruck::Text, false);
    ui.SetzeText(Seite::Ausdruck, ausdruck::Uebersicht, "Antwortenübersicht" + LangerText());
    QWidget* blatt = ui.Fenster(Seite::Ausdruck);
    auto* label = blatt->findChild<QLabel*>(QString::fromUtf8(ausdruck::Uebersicht.data()));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    EXPECT_TRUE(blatt->rect().contains(label->geometry()));
    EXPECT_EQ(blatt->palette().color(QPalette::Window), QColor(Qt::white));
}

}  // namespace
}  // namespace quellwart
