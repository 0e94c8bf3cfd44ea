// SPDX-License-Identifier: GPL-3.0-or-later
// The arrangement of every page at common screen sizes and scale factors: no caption is
// cut, a page whose content is taller than the window scrolls, the result texts stand in
// columns of readable width; and the result texts as a user and assistive technology
// meet them.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "qt_testhilfe.h"
#include "schnittstellen/Seitenaufbau.h"
#include "summary/Zusammenfassung.h"
#include "toolkit/qt/Ergebnistext.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Utf8.h"
#include "toolkit/qt/Zeilenlabel.h"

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

// A summary with long questions and answers: every question on its first option,
// questions 26, 27 and 30 on their longest labels.
Antworten LangeAntworten() {
    Antworten antworten;
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        antworten[q] = 1;
    antworten[26] = 6;
    antworten[27] = 5;
    antworten[30] = 2;
    return antworten;
}

// The lines of a text field as its own layout sets them: the characters of each.
std::vector<int> ZeichenJeZeile(QTextEdit& feld) {
    std::vector<int> zeilen;
    for (QTextBlock block = feld.document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* satz = block.layout();
        for (int i = 0; satz && i < satz->lineCount(); ++i) {
            const QTextLine zeile = satz->lineAt(i);
            QString text = block.text().mid(zeile.textStart(), zeile.textLength());
            if (!text.trimmed().isEmpty())
                zeilen.push_back(static_cast<int>(text.trimmed().size()));
        }
    }
    return zeilen;
}

// A screen and its scale factor. The pages are laid out in device-independent pixels,
// so a page on a scaled screen is laid out as on a screen of the size divided by the
// factor; that is the window size used here.
struct Bildschirm {
    int breite, hoehe;
    double faktor;
    QSize Fenster() const { return QSize(qRound(breite / faktor), qRound(hoehe / faktor)); }
};
void PrintTo(const Bildschirm& b, std::ostream* aus) { *aus << b.breite << "x" << b.hoehe << " at " << b.faktor; }

// Every visible caption of the window has at least the room it needs, lies inside its
// parent (a scrolled content may be larger than its view), and a content larger than
// its view has its scroll bar. Labels show their captions as plain text: several hold
// "<" or ">".
void PruefeNichtsAbgeschnitten(QWidget* fenster) {
    for (auto* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster))
            continue;
        const std::string name = w->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << name;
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
            // Nothing needs sideways scrolling.
            EXPECT_LE(w->width(), bereich->viewport()->width()) << name;
            EXPECT_FALSE(bereich->horizontalScrollBar()->isVisible()) << name;
        } else if (eltern && !w->isWindow() && !qobject_cast<QScrollBar*>(w) && !qobject_cast<QTextEdit*>(eltern) &&
                   !qobject_cast<QTextEdit*>(eltern->parentWidget())) {
            EXPECT_TRUE(eltern->rect().contains(w->geometry())) << name << " outside its parent";
        }
    }
}

QTextEdit* Ergebnisfeld(QtOberflaeche& ui, Seite seite, std::string_view name) {
    return ui.Fenster(seite)->findChild<QTextEdit*>(Q(name));
}

class Anordnung : public testing::TestWithParam<Bildschirm> {
protected:
    void SetUp() override { ui.SetzeEmpfaenger(&protokoll); }
    // Creates the page with long texts and lays it out at the screen's size.
    QWidget* Zeige(Seite seite) {
        ui.Erzeugen(seite);
        if (seite == Seite::Antwortenuebersicht)
            ui.SetzeZusammenfassung(seite, uebersicht::TextLabel, ZusammenfassungVon(LangeAntworten()));
        if (seite == Seite::Auswertung) {
            ui.SetzeText(seite, auswertung::Ergebnis, LangerText());
            ui.SetzeElementSichtbar(seite, auswertung::KnopfBeschreibung, false);
        }
        QWidget* fenster = ui.Fenster(seite);
        fenster->show();
        fenster->resize(GetParam().Fenster());
        QApplication::processEvents();
        fenster->layout()->activate();
        QApplication::processEvents();
        return fenster;
    }
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
};

TEST_P(Anordnung, KeineBeschriftungIstAufEinerSeiteAbgeschnitten) {
    // Every page: nothing cut, nothing to scroll sideways; the evaluation text at most 90
    // characters a line, most of its lines 65 to 85, at the default zoom.
    ASSERT_EQ(Ergebnistext::Zoomstufe(), 0);
    for (int i = 0; i < SeitenAnzahl; ++i) {
        const auto seite = static_cast<Seite>(i);
        if (seite == Seite::Ausdruck)
            continue;  // a sheet for printing, never looked at
        SCOPED_TRACE(std::string(SeitenName(seite)));
        QWidget* fenster = Zeige(seite);
        ASSERT_EQ(fenster->size(), GetParam().Fenster());
        PruefeNichtsAbgeschnitten(fenster);
        if (seite == Seite::Auswertung) {
            auto* feld = Ergebnisfeld(ui, seite, auswertung::Ergebnis);
            ASSERT_NE(feld, nullptr);
            feld->document()->documentLayout()->documentSize();  // laid out whole
            std::vector<int> zeilen = ZeichenJeZeile(*feld);
            ASSERT_GT(zeilen.size(), 10u);
            EXPECT_LE(*std::max_element(zeilen.begin(), zeilen.end()), 90);
            if (feld->width() >= feld->maximumWidth()) {  // the full measure where the screen has room
                std::nth_element(zeilen.begin(), zeilen.begin() + zeilen.size() / 2, zeilen.end());
                EXPECT_GE(zeilen[zeilen.size() / 2], 65);
                EXPECT_LE(zeilen[zeilen.size() / 2], 85);
            }
        }
        ui.Zerstoeren(seite);
        ui.Aufraeumen();
    }
}

TEST_P(Anordnung, DerErgebnistextIstEineZentrierteSpalteBegrenzterBreite) {
    QWidget* fenster = Zeige(Seite::Auswertung);
    auto* text = Ergebnisfeld(ui, Seite::Auswertung, auswertung::Ergebnis);
    ASSERT_NE(text, nullptr);
    const QRect platz(text->mapTo(fenster, QPoint(0, 0)), text->size());
    EXPECT_LE(platz.width(), text->maximumWidth());
    EXPECT_GE(platz.width(), std::min(text->maximumWidth(), fenster->width() - 40));  // narrower only on small screens
    EXPECT_LE(std::abs(platz.left() - (fenster->width() - platz.right() - 1)), 2);    // centred
    EXPECT_TRUE(fenster->rect().contains(platz));
}

TEST_P(Anordnung, DerAuswertungstextBehaeltSeinenPlatzUndZeigtNachDemUmschaltenSeinenAnfang) {
    QWidget* fenster = Zeige(Seite::Auswertung);
    auto* text = Ergebnisfeld(ui, Seite::Auswertung, auswertung::Ergebnis);
    ASSERT_NE(text, nullptr);
    const auto oben = [&] { return text->mapTo(fenster, QPoint(0, 0)).y(); };
    ui.SetzeText(Seite::Auswertung, auswertung::Ueberschrift, std::string(auswertung::UeberschriftBeschreibung));
    fenster->layout()->activate();
    const int beiBeschreibung = oben();
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    ASSERT_GT(text->verticalScrollBar()->value(), 0);

    ui.SetzeText(Seite::Auswertung, auswertung::Ueberschrift, std::string(auswertung::UeberschriftMassnahmen));
    ui.SetzeText(Seite::Auswertung, auswertung::Ergebnis, LangerText() + LangerText());
    fenster->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(oben(), beiBeschreibung);  // the heading does not push the text
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
}

TEST_P(Anordnung, DasUmschaltenVerschiebtKeinenKnopf) {
    // The two switch buttons share one place: when one takes the other's, every button
    // of the row keeps its geometry (the switch button its predecessor's).
    QWidget* fenster = Zeige(Seite::Auswertung);
    const auto plaetze = [&] {
        std::vector<QRect> liste;
        for (auto* knopf : fenster->findChildren<QPushButton*>())
            if (knopf->isVisible())
                liste.push_back(QRect(knopf->mapTo(fenster, QPoint(0, 0)), knopf->size()));
        std::sort(liste.begin(), liste.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        return liste;
    };
    const auto vorher = plaetze();
    ui.SetzeElementSichtbar(Seite::Auswertung, auswertung::KnopfMassnahmen, false);
    ui.SetzeElementSichtbar(Seite::Auswertung, auswertung::KnopfBeschreibung, true);
    fenster->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(plaetze(), vorher);
}

TEST_P(Anordnung, SpaltenHaltenIhreAnteileUndFliessenInWeitereReihen) {
    // The columns of pages 6 and 7 stand in question order, row by row; within a row each
    // has its relative width, and each at least the width of its longest word; the page
    // never scrolls sideways.
    for (const int fragebogen : {6, 7}) {
        SCOPED_TRACE(fragebogen);
        const Seite seite = SeiteVonFragebogen(fragebogen);
        const auto& spalten = Aufbau(seite).spalten;
        ASSERT_GE(spalten.size(), 5u);
        QWidget* fenster = Zeige(seite);
        auto* bereich = fenster->findChild<QScrollArea*>();
        ASSERT_NE(bereich, nullptr);
        EXPECT_FALSE(bereich->horizontalScrollBar()->isVisible());
        std::map<int, std::vector<std::pair<QWidget*, int>>> reihen;  // by top edge
        QPoint vorige(-1, -1);
        for (const auto& [frage, anteil] : spalten) {
            auto* rahmen = fenster->findChild<QWidget*>(QString::fromStdString(FrameName(frage)));
            ASSERT_NE(rahmen, nullptr);
            const QPoint ort = rahmen->mapTo(fenster, QPoint(0, 0));
            EXPECT_TRUE(ort.y() > vorige.y() || (ort.y() == vorige.y() && ort.x() > vorige.x())) << frage;
            vorige = ort;
            EXPECT_GE(rahmen->width(), rahmen->minimumSizeHint().width()) << frage;
            EXPECT_LE(ort.x() + rahmen->width(), bereich->viewport()->width()) << frage;
            reihen[ort.y()].emplace_back(rahmen, anteil);
        }
        for (const auto& [oben, reihe] : reihen) {
            double groesste = 0, kleinste = 1e9;
            for (const auto& [rahmen, anteil] : reihe) {
                groesste = std::max(groesste, double(rahmen->width()) / anteil);
                kleinste = std::min(kleinste, double(rahmen->width()) / anteil);
            }
            // The same pixels per share for every column of a row, within a few pixels.
            EXPECT_LE((groesste - kleinste) * 5175, 8.0) << "row at " << oben;
        }
    }
}

// Where a page is wider than its content's column, the buttons under it stand in that
// column: those of a questionnaire from the left edge of its frames to their right edge,
// the summary's button at the right edge of its text.
TEST_P(Anordnung, KnoepfeStehenInDerInhaltsspalte) {
    const auto platz = [](QWidget* fenster, QWidget* w) { return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()); };
    for (int i = 0; i < SeitenAnzahl; ++i) {
        const auto seite = static_cast<Seite>(i);
        if (!IstFragebogen(seite) && seite != Seite::Antwortenuebersicht)
            continue;
        SCOPED_TRACE(std::string(SeitenName(seite)));
        QWidget* fenster = Zeige(seite);
        QRect inhalt;  // the frames, or the summary's text
        if (seite == Seite::Antwortenuebersicht) {
            inhalt = platz(fenster, Ergebnisfeld(ui, seite, uebersicht::TextLabel));
        } else {
            for (auto* rahmen : fenster->findChildren<QGroupBox*>())
                if (rahmen->isVisibleTo(fenster))
                    inhalt |= platz(fenster, rahmen);
        }
        QRect knoepfe;
        for (auto* knopf : fenster->findChildren<QPushButton*>())
            if (knopf->isVisibleTo(fenster))
                knoepfe |= platz(fenster, knopf);
        ASSERT_FALSE(inhalt.isEmpty());
        ASSERT_FALSE(knoepfe.isEmpty());
        // A scrolled content centres in its view, which its vertical scroll bar narrows.
        auto* bereich = fenster->findChild<QScrollArea*>();
        if (bereich && bereich->horizontalScrollBar()->isVisible()) {
            // Content wider than the window scrolls sideways under buttons that stay in view.
            EXPECT_GE(knoepfe.left(), 0);
            EXPECT_LE(knoepfe.right(), fenster->width());
            ui.Zerstoeren(seite);
            ui.Aufraeumen();
            continue;
        }
        const int versatz =
            bereich && bereich->verticalScrollBar()->isVisible() ? bereich->verticalScrollBar()->width() : 0;
        EXPECT_LE(std::abs(knoepfe.right() - inhalt.right()), 1 + versatz);
        if (IstFragebogen(seite)) {
            EXPECT_LE(std::abs(knoepfe.left() - inhalt.left()), 1 + versatz);
        } else {
            EXPECT_GE(knoepfe.left(), inhalt.left());
        }
        ui.Zerstoeren(seite);
        ui.Aufraeumen();
    }
}

INSTANTIATE_TEST_SUITE_P(Bildschirme,
                         Anordnung,
                         testing::Values(Bildschirm{800, 600, 1},
                                         Bildschirm{1920, 1062, 2},  // 960x531 logical
                                         Bildschirm{1024, 768, 1},
                                         Bildschirm{1280, 720, 1},
                                         Bildschirm{1366, 768, 1},
                                         Bildschirm{1920, 1080, 1},
                                         Bildschirm{1024, 600, 1},
                                         Bildschirm{1920, 1080, 1.5},
                                         Bildschirm{2732, 1536, 2}),
                         [](const auto& info) {
                             return std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe) + "_" +
                                    std::to_string(qRound(info.param.faktor * 10));
                         });

TEST(Spaltenseiten, StehenAufSchmalenFensternUntereinander) {
    // Narrower than any two columns side by side: the columns stand one below the other,
    // each as wide as the page, and nothing scrolls sideways.
    for (const Seite seite : {Seite::Fragebogen6, Seite::Fragebogen7}) {
        SCOPED_TRACE(std::string(SeitenName(seite)));
        testhilfe::Protokoll protokoll;
        QtOberflaeche ui;
        ui.SetzeEmpfaenger(&protokoll);
        ui.Erzeugen(seite);
        QWidget* fenster = ui.Fenster(seite);
        fenster->show();
        fenster->resize(420, 500);
        QApplication::processEvents();
        fenster->layout()->activate();
        QApplication::processEvents();
        auto* bereich = fenster->findChild<QScrollArea*>();
        ASSERT_NE(bereich, nullptr);
        EXPECT_FALSE(bereich->horizontalScrollBar()->isVisible());
        std::set<int> links;
        for (const auto& spalte : Aufbau(seite).spalten)
            links.insert(fenster->findChild<QWidget*>(QString::fromStdString(FrameName(spalte.frage)))->x());
        EXPECT_EQ(links.size(), 1u);
        PruefeNichtsAbgeschnitten(fenster);
    }
}

TEST(Fenster, EinWiederhergestelltesFensterBleibtImFreienBereich) {
    // Un-maximised, the window with its frame stands inside the screen's available area.
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Fragebogen1);
    ui.Zeigen(Seite::Fragebogen1);
    QWidget* fenster = ui.Fenster(Seite::Fragebogen1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    // Restored to a place larger than the screen (a window maximised from the start keeps
    // the screen's size for its restored state, its frame not counted): the window
    // manager's restore, as the window sees it.
    const QRect frei = fenster->screen()->availableGeometry();
    fenster->showNormal();
    fenster->setGeometry(frei.adjusted(-10, -10, 30, 30));
    QWindowStateChangeEvent wiederhergestellt(Qt::WindowMaximized);
    QApplication::sendEvent(fenster, &wiederhergestellt);
    EXPECT_TRUE(QTest::qWaitFor([&] { return frei.contains(fenster->frameGeometry()); }, 2000))
        << fenster->frameGeometry().x() << "," << fenster->frameGeometry().y() << " "
        << fenster->frameGeometry().width() << "x" << fenster->frameGeometry().height();
    EXPECT_FALSE(fenster->isMaximized());
}

TEST(LangeTexte, ErgebnistexteOeffnenMitFokusUndRollenPerTastatur) {
    struct Fall {
        Seite seite;
        std::string_view label;
    };
    for (const auto& [seite, label] :
         {Fall{Seite::Antwortenuebersicht, uebersicht::TextLabel}, Fall{Seite::Auswertung, auswertung::Ergebnis}}) {
        SCOPED_TRACE(std::string(SeitenName(seite)));
        testhilfe::Protokoll protokoll;
        QtOberflaeche ui;
        ui.SetzeEmpfaenger(&protokoll);
        ui.Erzeugen(seite);
        ui.SetzeText(seite, label, LangerText());
        ui.Zeigen(seite);
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui.Fenster(seite)));
        auto* text = Ergebnisfeld(ui, seite, label);
        ASSERT_NE(text, nullptr);
        // The text has the focus when the page opens; Tab leaves it for the buttons and
        // Backtab leads back.
        EXPECT_EQ(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key_PageDown);
        EXPECT_GT(text->verticalScrollBar()->value(), 0);
        EXPECT_EQ(protokoll.Neue(), std::vector<std::string>{"Laden " + std::string(SeitenName(seite))});  // no click
    }
}

TEST(LangeTexte, KeineZeileWirdAmUnterenRandAbgeschnittenGezeigt) {
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Auswertung);
    ui.SetzeText(Seite::Auswertung, auswertung::Ergebnis, LangerText());
    QWidget* fenster = ui.Fenster(Seite::Auswertung);
    auto* feld = Ergebnisfeld(ui, Seite::Auswertung, auswertung::Ergebnis);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    int geschnitten = 0;  // heights at which the edge falls inside a line
    for (int hoehe = 500; hoehe < 540; hoehe += 3) {
        SCOPED_TRACE(hoehe);
        fenster->resize(1000, hoehe);
        fenster->layout()->activate();
        QApplication::processEvents();
        const int unten = feld->viewport()->height();
        const QRect letzte =
            feld->cursorRect(feld->cursorForPosition(QPoint(feld->viewport()->width() / 2, unten - 1)));
        if (letzte.bottom() >= unten)
            ++geschnitten;
        // Whatever ink the view shows near its bottom belongs to a line that ends inside it.
        const QImage bild = feld->viewport()->grab().toImage();
        const QRgb grund = feld->viewport()->palette().color(QPalette::Base).rgb();
        for (int y = unten - 1; y >= unten - 40; --y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) == grund)
                    continue;
                const QRect zeile = feld->cursorRect(feld->cursorForPosition(QPoint(x, y)));
                EXPECT_LT(zeile.bottom(), unten) << "ink of a cut line at " << x << "," << y;
                y = -1000;  // one look per picture is enough
                break;
            }
        }
    }
    EXPECT_GT(geschnitten, 0);  // the heights did meet cut lines
}

TEST(LangeTexte, KopiertWirdDerTextMitDenZeilenendenDerPlattform) {
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    struct Fall {
        Seite seite;
        std::string_view label;
        std::string text;
    };
    // The summary as the core hands it over, in rows; question 12 with an empty label.
    Antworten antworten = LangeAntworten();
    antworten[12] = Offen;
    const Zusammenfassung zusammenfassung = ZusammenfassungVon(antworten);
    const std::string& uebersicht = zusammenfassung.text;
    for (const auto& [seite, label, text] :
         {Fall{Seite::Antwortenuebersicht, uebersicht::TextLabel, uebersicht},
          Fall{Seite::Auswertung, auswertung::Ergebnis, "    Erster <b>Absatz</b>.\r\n    Zweiter Absatz.\r\n"}}) {
        SCOPED_TRACE(std::string(SeitenName(seite)));
        ui.Erzeugen(seite);
        if (seite == Seite::Antwortenuebersicht)
            ui.SetzeZusammenfassung(seite, label, zusammenfassung);
        else
            ui.SetzeText(seite, label, text);
        auto* feld = Ergebnisfeld(ui, seite, label);
        ASSERT_NE(feld, nullptr);
        QApplication::clipboard()->clear();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
        QString erwartet = QString::fromStdString(text);
#ifndef Q_OS_WIN
        erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), erwartet.toStdString());
        EXPECT_EQ(ui.Text(seite, label), text);

        // A part of a line, and from a question into its answer: what is shown selected,
        // with the separator between them.
        if (seite == Seite::Antwortenuebersicht) {
            feld->setTextCursor(feld->document()->find(QStringLiteral("Kernbohrung")));
            feld->copy();
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Kernbohrung");
            QTextCursor auswahl = feld->document()->find(QStringLiteral("Kernbohrung?"));
            auswahl.setPosition(feld->document()->find(QStringLiteral("ja")).selectionEnd(), QTextCursor::KeepAnchor);
            feld->setTextCursor(auswahl);
            feld->copy();
            EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Kernbohrung?    ja");
        }
        // Qt's own context menu, in German: copy and select all, nothing that edits.
        QStringList eintraege;
        {
            std::unique_ptr<QMenu> menue(feld->createStandardContextMenu());
            for (auto* aktion : menue->actions())
                if (!aktion->isSeparator())
                    eintraege << aktion->text().remove(u'&').section(u'\t', 0, 0);
        }
        EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Kopieren"), QStringLiteral("Alles auswählen")}));
        ui.Zerstoeren(seite);
        ui.Aufraeumen();
    }
}

TEST(LangeTexte, DieAntwortenDerZusammenfassungStehenInEinerSpalte) {
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Antwortenuebersicht);
    Antworten antworten = LangeAntworten();
    antworten[12] = 2;  // "stark verringert"
    const Zusammenfassung z = ZusammenfassungVon(antworten);
    ui.SetzeZusammenfassung(Seite::Antwortenuebersicht, uebersicht::TextLabel, z);
    EXPECT_EQ(ui.Text(Seite::Antwortenuebersicht, uebersicht::TextLabel), z.text);
    QWidget* fenster = ui.Fenster(Seite::Antwortenuebersicht);
    auto* feld = Ergebnisfeld(ui, Seite::Antwortenuebersicht, uebersicht::TextLabel);
    for (const int breite : {1366, 640}) {
        SCOPED_TRACE(breite);
        fenster->show();
        fenster->resize(breite, 600);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
        fenster->layout()->activate();
        QApplication::processEvents();
        const auto finde = [&](const char* wort, const QTextCursor& ab = {}) {
            return feld->document()->find(
                QString::fromUtf8(wort), ab, QTextDocument::FindCaseSensitively | QTextDocument::FindWholeWords);
        };
        // Where a word begins on the screen.
        const auto stelle = [&](QTextCursor c) {
            c.setPosition(c.selectionStart());
            return feld->cursorRect(c);
        };
        const QTextCursor frage8 = finde("Brunnenherstellung?");
        const QTextCursor ja8 = finde("ja", frage8);
        const QTextCursor antwort12 = finde("stark verringert");
        const QTextCursor frage30 = finde("Auflandung im");
        const QTextCursor antwort30 = finde("bedeutende", frage30);
        ASSERT_FALSE(frage8.isNull() || ja8.isNull() || antwort12.isNull() || frage30.isNull() || antwort30.isNull());
        // The answers one below the other, right of the questions; the questions one below
        // the other right of their numbers.
        EXPECT_EQ(stelle(ja8).left(), stelle(antwort12).left());
        EXPECT_EQ(stelle(ja8).left(), stelle(antwort30).left());
        EXPECT_GT(stelle(ja8).left(), stelle(frage30).right());
        EXPECT_EQ(stelle(finde("Ausgewertete")).left(), stelle(finde("Ergiebigkeitsveränderung:")).left());
        EXPECT_EQ(stelle(frage30).left(), stelle(finde("Ausgewertete")).left());
        // A long question goes on under its question text, its answer on its last line.
        if (stelle(frage8).top() > stelle(finde("Ausgewertete")).top()) {
            QTextCursor zeile = frage8;
            zeile.setPosition(frage8.selectionStart());
            zeile.movePosition(QTextCursor::StartOfLine);
            while (feld->document()->characterAt(zeile.position()).isSpace())
                zeile.movePosition(QTextCursor::NextCharacter);
            EXPECT_EQ(feld->cursorRect(zeile).left(), stelle(finde("Ausgewertete")).left());
        }
        EXPECT_EQ(stelle(ja8).top(), stelle(frage8).top());
        // Read by assistive technology, a row is its question and then its answer.
        QAccessibleTextInterface* lesen = QAccessible::queryAccessibleInterface(feld)->textInterface();
        ASSERT_NE(lesen, nullptr);
        const QString gelesen = lesen->text(0, lesen->characterCount());
        EXPECT_GT(gelesen.indexOf(QStringLiteral("ja"), gelesen.indexOf(QStringLiteral("Brunnenherstellung?"))),
                  gelesen.indexOf(QStringLiteral("Brunnenherstellung?")));
        // A long answer goes on in the answers' column; the row is copied as it stands in
        // the text.
        const QTextCursor ende = finde("Nachfall", antwort30);
        ASSERT_FALSE(ende.isNull());
        EXPECT_GE(stelle(ende).left(), stelle(antwort30).left());
        if (breite == 640) {
            EXPECT_GT(stelle(ende).top(), stelle(antwort30).top());  // the answer wraps there
        }
        QTextCursor zeile = frage30;
        zeile.setPosition(frage30.selectionStart());
        zeile.setPosition(ende.selectionEnd(), QTextCursor::KeepAnchor);
        feld->setTextCursor(zeile);
        feld->copy();
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  "Auflandung im Brunnentiefsten:    bedeutende bzw. mächtige Auflandung, vermutlich sandige, "
                  "grobkörnige oder stückige Sedimente bzw. Nachfall");
        // Section titles bold, rows shaded in turn.
        EXPECT_EQ(finde("Schichtenaufbau:").charFormat().fontWeight(), QFont::Bold);
        EXPECT_NE(frage8.block().blockFormat().background(),
                  finde("Vergangenheit?").block().blockFormat().background());
    }
}

TEST(LangeTexte, JedeZusammenfassungsseiteZeigtDieZeilenIhrerZusammenfassungUndBreite) {
    // A summary page is made anew each time it is opened; rows set for an earlier page
    // are shown only for the same summary at the same width.
    const auto Gezeigt = [](const Zusammenfassung& z, int breite) {
        testhilfe::Protokoll protokoll;
        QtOberflaeche ui;
        ui.SetzeEmpfaenger(&protokoll);
        ui.Erzeugen(Seite::Antwortenuebersicht);
        ui.SetzeZusammenfassung(Seite::Antwortenuebersicht, uebersicht::TextLabel, z);
        QWidget* fenster = ui.Fenster(Seite::Antwortenuebersicht);
        fenster->show();
        fenster->resize(breite, 600);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster));
        fenster->layout()->activate();
        QApplication::processEvents();
        return Ergebnisfeld(ui, Seite::Antwortenuebersicht, uebersicht::TextLabel)->document()->toPlainText();
    };
    Antworten anders = LangeAntworten();
    anders[12] = 2;  // "stark verringert"
    const Zusammenfassung lang = ZusammenfassungVon(LangeAntworten()), andere = ZusammenfassungVon(anders);
    const QString schmal = Gezeigt(lang, 640);
    const QString breit = Gezeigt(lang, 1366);
    EXPECT_NE(breit, schmal);  // wrapped otherwise
    EXPECT_EQ(Gezeigt(lang, 640), schmal);
    const QString anderer = Gezeigt(andere, 640);
    EXPECT_TRUE(anderer.contains(QStringLiteral("stark verringert")));
    EXPECT_FALSE(schmal.contains(QStringLiteral("stark verringert")));
}

TEST(LangeTexte, ErgebnistexteBietenIhrenTextUnterDemNamenDerUeberschriftAn) {
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Auswertung);
    ui.Erzeugen(Seite::Antwortenuebersicht);
    ui.SetzeText(Seite::Auswertung, auswertung::Ergebnis, "    Erster Absatz.\r\n    Zweiter Absatz.\r\n");
    ui.SetzeText(Seite::Antwortenuebersicht, uebersicht::TextLabel, LangerText());
    auto* ergebnis = Ergebnisfeld(ui, Seite::Auswertung, auswertung::Ergebnis);
    auto* uebersichtText = Ergebnisfeld(ui, Seite::Antwortenuebersicht, uebersicht::TextLabel);
    ASSERT_NE(ergebnis, nullptr);
    ASSERT_NE(uebersichtText, nullptr);

    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ergebnis);
    ASSERT_NE(zugang, nullptr);
    ASSERT_NE(zugang->textInterface(), nullptr);
    EXPECT_TRUE(zugang->state().readOnly);
    EXPECT_EQ(zugang->textInterface()->text(0, 15), QStringLiteral("    Erster Absa"));
    for (auto ueberschrift : {auswertung::UeberschriftBeschreibung, auswertung::UeberschriftMassnahmen}) {
        ui.SetzeText(Seite::Auswertung, auswertung::Ueberschrift, std::string(ueberschrift));
        EXPECT_EQ(zugang->text(QAccessible::Name).toStdString(), ueberschrift);
    }
    QAccessibleInterface* uebersichtZugang = QAccessible::queryAccessibleInterface(uebersichtText);
    ASSERT_NE(uebersichtZugang, nullptr);
    EXPECT_NE(uebersichtZugang->textInterface(), nullptr);
    EXPECT_EQ(uebersichtZugang->text(QAccessible::Name).toStdString(), uebersicht::Caption);
}

TEST(Ausdruck, DieGedruckteZusammenfassungWirdNachSchriftUndTextNeuGesetzt) {
    // The rows are set once for the label's height and its drawing: a new font or a new
    // summary sets them anew for both, and the label draws what a new one would.
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Ausdruck);
    auto* label = ui.Fenster(Seite::Ausdruck)->findChild<Zeilenlabel*>(Q(ausdruck::Uebersicht));
    ASSERT_NE(label, nullptr);
    const Zusammenfassung lang = ZusammenfassungVon(LangeAntworten()).MitUeberschrift("Antwortenübersicht");
    Antworten wenige;
    wenige[ErsteFrage] = 1;
    const Zusammenfassung kurz = ZusammenfassungVon(wenige).MitUeberschrift("Antwortenübersicht");
    const int breite = 500;
    ui.SetzeZusammenfassung(Seite::Ausdruck, ausdruck::Uebersicht, lang);
    const int hoch = label->heightForWidth(breite);
    QFont gross = label->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    label->setFont(gross);
    const int gesetztGross = label->heightForWidth(breite);
    EXPECT_GT(gesetztGross, hoch);
    ui.SetzeZusammenfassung(Seite::Ausdruck, ausdruck::Uebersicht, kurz);
    EXPECT_LT(label->heightForWidth(breite), gesetztGross);
    for (const Zusammenfassung* z : {&kurz, &lang}) {
        ui.SetzeZusammenfassung(Seite::Ausdruck, ausdruck::Uebersicht, *z);
        label->resize(breite, label->heightForWidth(breite));
        Zeilenlabel neu;
        neu.setFont(label->font());
        neu.setPalette(label->palette());
        neu.SetzeZusammenfassung(*z);
        neu.resize(label->size());
        EXPECT_EQ(label->grab().toImage(), neu.grab().toImage());
    }
}

TEST(Ausdruck, DasDruckblattEnthaeltDieGanzeZusammenfassung) {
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

namespace quellwart {
namespace {

TEST(LangeTexte, StrgPlusMinusUndNullZoomenDieErgebnistexteUndMerkenEsSich) {
    QTemporaryDir einstellungen;
    ASSERT_TRUE(einstellungen.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Antwortenuebersicht);
    ui.Erzeugen(Seite::Auswertung);
    ui.SetzeText(Seite::Auswertung, auswertung::Ergebnis, LangerText());
    ui.Zeigen(Seite::Auswertung);
    QWidget* fenster = ui.Fenster(Seite::Auswertung);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    auto* text = static_cast<quellwart::Ergebnistext*>(Ergebnisfeld(ui, Seite::Auswertung, auswertung::Ergebnis));
    auto* andere =
        static_cast<quellwart::Ergebnistext*>(Ergebnisfeld(ui, Seite::Antwortenuebersicht, uebersicht::TextLabel));
    const qreal standard = text->document()->defaultFont().pointSizeF();
    const int breite = text->maximumWidth();
    // Larger than the dialog font at the default zoom.
    EXPECT_GT(standard, text->font().pointSizeF());
    struct Schritt {
        QKeySequence taste;
        int stufe;
    };
    const Schritt schritte[] = {{QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
                                {QKeySequence(Qt::CTRL | Qt::Key_Plus), 2},
                                {QKeySequence(Qt::CTRL | Qt::Key_Minus), 1},
                                {QKeySequence(Qt::CTRL | Qt::Key_0), 0},
                                {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1}};
    for (const auto& [taste, stufe] : schritte) {
        SCOPED_TRACE(taste.toString().toStdString());
        // The key reaches the page wherever its focus is, here on a button.
        QTest::keySequence(fenster->findChild<QPushButton*>(), taste);
        EXPECT_EQ(quellwart::Ergebnistext::Zoomstufe(), stufe);
        const qreal groesse = text->document()->defaultFont().pointSizeF();
        EXPECT_EQ(groesse > standard, stufe > 0);
        EXPECT_EQ(groesse < standard, stufe < 0);
        EXPECT_EQ(andere->document()->defaultFont().pointSizeF(), groesse);  // every result text
        EXPECT_EQ(text->maximumWidth() > breite, stufe > 0);                 // the column grows with the font
        EXPECT_EQ(QSettings().value(QStringLiteral("Ergebnistexte/Zoomstufe")).toInt(), stufe);  // kept
    }
    quellwart::Ergebnistext::Zoome(0);
    EXPECT_EQ(text->document()->defaultFont().pointSizeF(), standard);
    EXPECT_EQ(text->maximumWidth(), breite);
}

TEST(LangeTexte, DerRollbalkenEinesErgebnistextesZeigtSeinenGriffDunkler) {
    // The handle of a result text's scroll bar in the darker shade (the palette's Mid in
    // place of its Button), so that it stands out from the groove: drawn as a scroll bar
    // with that palette of its own is, enabled and disabled, and unlike a plain one.
    QWidget fenster;
    auto* text = new Ergebnistext(Ergebnistext::Form::Absaetze, &fenster);
    text->SetzeText(Q(LangerText()));
    text->setGeometry(0, 0, 400, 300);
    auto* vorbild = new QScrollBar(Qt::Vertical, &fenster);
    QPalette dunkel = vorbild->palette();
    dunkel.setColor(QPalette::Button, dunkel.color(QPalette::Active, QPalette::Mid));
    vorbild->setPalette(dunkel);
    auto* schlicht = new QScrollBar(Qt::Vertical, &fenster);
    fenster.resize(600, 300);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QScrollBar* leiste = text->verticalScrollBar();
    ASSERT_TRUE(leiste->isVisible());
    leiste->setValue(leiste->maximum() / 3);
    int x = 420;
    for (QScrollBar* s : {vorbild, schlicht}) {
        s->setGeometry(QRect(QPoint(x, 0), leiste->size()));
        s->setRange(leiste->minimum(), leiste->maximum());
        s->setPageStep(leiste->pageStep());
        s->setValue(leiste->value());
        x += 60;
    }
    for (const bool bedienbar : {true, false}) {
        SCOPED_TRACE(bedienbar);
        fenster.setEnabled(bedienbar);
        const QImage bild = leiste->grab().toImage();
        EXPECT_EQ(bild, vorbild->grab().toImage());
        EXPECT_NE(bild, schlicht->grab().toImage());
    }
}

TEST(Ausdruck, DieGedruckteZusammenfassungHaeltDieAntwortenInIhrerSpalte) {
    // The print page's summary as the summary page: every line of an answer, also of a
    // wrapped one, begins in the answers' column, right of every question.
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Ausdruck);
    const Zusammenfassung z = ZusammenfassungVon(LangeAntworten()).MitUeberschrift("Antwortenübersicht");
    ui.SetzeZusammenfassung(Seite::Ausdruck, ausdruck::Uebersicht, z);
    EXPECT_EQ(ui.Text(Seite::Ausdruck, ausdruck::Uebersicht), z.text);
    auto* label = ui.Fenster(Seite::Ausdruck)->findChild<Zeilenlabel*>(Q(ausdruck::Uebersicht));
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    for (const int breite : {label->width(), 420}) {
        SCOPED_TRACE(breite);
        const auto satz = label->Satz(breite);
        QString gesetzt;
        std::set<qreal> antwortSpalte;
        qreal fragenEnde = 0;
        const QFontMetricsF masse(label->font());
        for (const auto& stueck : satz.stuecke) {
            gesetzt += stueck.text + u' ';
            EXPECT_LE(stueck.grundlinie.x() + masse.horizontalAdvance(stueck.text), breite + 1)
                << stueck.text.toStdString();
        }
        // The pieces of question 30's long answer, and of every question.
        const QString antwort = QString::fromUtf8(
            "bedeutende bzw. mächtige Auflandung, vermutlich sandige, grobkörnige oder stückige Sedimente bzw. Nachfall");
        for (const auto& stueck : satz.stuecke) {
            if (antwort.contains(stueck.text) && stueck.text.size() > 3)
                antwortSpalte.insert(stueck.grundlinie.x());
            else if (stueck.text.startsWith(QStringLiteral("Auflandung im")))
                fragenEnde = stueck.grundlinie.x() + masse.horizontalAdvance(stueck.text);
        }
        EXPECT_EQ(antwortSpalte.size(), 1u);
        EXPECT_GT(*antwortSpalte.begin(), fragenEnde);
        // The answer begins on the question's last line, as on the page: the pieces of a
        // row are its number, its question's lines, then its answer's lines.
        const auto frage = std::find_if(satz.stuecke.begin(), satz.stuecke.end(), [](const auto& stueck) {
            return stueck.text.startsWith(QStringLiteral("Auflandung im"));
        });
        ASSERT_NE(frage, satz.stuecke.end());
        const auto ersteAntwort = std::find_if(frage, satz.stuecke.end(), [&](const auto& stueck) {
            return antwort.startsWith(stueck.text) && stueck.text.size() > 3;
        });
        ASSERT_NE(ersteAntwort, satz.stuecke.end());
        EXPECT_EQ(ersteAntwort->grundlinie.y(), std::prev(ersteAntwort)->grundlinie.y());
        if (breite == 420) {
            int stuecke = 0;
            for (const auto& stueck : satz.stuecke)
                stuecke += antwort.contains(stueck.text) && stueck.text.size() > 3;
            EXPECT_GT(stuecke, 1);  // wrapped there
        }
        // Every word of the text is set.
        EXPECT_EQ(gesetzt.simplified().split(u' ').size(),
                  QString::fromStdString(z.text).simplified().split(u' ').size());
    }
}

}  // namespace
}  // namespace quellwart

namespace quellwart {
namespace {

TEST(Startseite, DerTitelkastenFolgtDerHoeheDesFensters) {
    // About a quarter of the page high, also after the window has become lower and higher
    // again (as when a window manager maximises it under its title bar).
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Start);
    QWidget* fenster = ui.Fenster(Seite::Start);
    auto* titel = fenster->findChild<QWidget*>(QStringLiteral("lblStart"));
    ASSERT_NE(titel, nullptr);
    fenster->resize(1366, 768);
    fenster->show();
    for (const int hoehe : {768, 749, 768, 600}) {
        SCOPED_TRACE(hoehe);
        fenster->resize(1366, hoehe);
        QApplication::processEvents();
        fenster->layout()->activate();
        QApplication::processEvents();
        EXPECT_EQ(titel->height(), hoehe / 4);
    }
}

TEST(Fragebogen, KeinRollbalkenFuerEinPaarPixel) {
    // A window a few pixels lower than the page would like: the room between the frames
    // gives way, no scroll bar comes.
    for (const Seite seite : {Seite::Fragebogen4, Seite::Fragebogen8}) {
        SCOPED_TRACE(std::string(SeitenName(seite)));
        testhilfe::Protokoll protokoll;
        QtOberflaeche ui;
        ui.SetzeEmpfaenger(&protokoll);
        ui.Erzeugen(seite);
        QWidget* fenster = ui.Fenster(seite);
        fenster->show();
        fenster->resize(960, 900);
        QApplication::processEvents();
        auto* bereich = fenster->findChild<QScrollArea*>();
        ASSERT_NE(bereich, nullptr);
        const int gewuenscht = bereich->widget()->layout()->heightForWidth(bereich->viewport()->width());
        const int rest = fenster->height() - bereich->viewport()->height();
        fenster->resize(960, gewuenscht + rest - 8);
        QApplication::processEvents();
        fenster->layout()->activate();
        QApplication::processEvents();
        EXPECT_FALSE(bereich->verticalScrollBar()->isVisible());
        PruefeNichtsAbgeschnitten(fenster);
    }
}

}  // namespace
}  // namespace quellwart
