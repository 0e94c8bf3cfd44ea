// The arrangement of every page at common screen sizes and scale factors: no caption is
// cut, a page whose content is taller than the window scrolls, the result texts stand in
// columns of readable width; and the result texts as a user and assistive technology
// meet them.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "qt_testhilfe.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Utf8.h"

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

// A screen and its scale factor. The pages are laid out in device-independent pixels,
// so a page on a scaled screen is laid out as on a screen of the size divided by the
// factor; that is the window size used here.
struct Bildschirm {
    int breite, hoehe;
    double faktor;
    QSize Fenster() const { return QSize(qRound(breite / faktor), qRound(hoehe / faktor)); }
};
void PrintTo(const Bildschirm& b, std::ostream* aus) { *aus << b.breite << "x" << b.hoehe << " at " << b.faktor; }

// The widest text column of the evaluation page, in pixels of this screen.
int ErgebnisSpalte(const QWidget& w) { return 12795 * w.logicalDpiX() / 1440; }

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
            if (w->width() > bereich->viewport()->width()) {
                EXPECT_TRUE(bereich->horizontalScrollBar()->isVisible()) << name;
            }
        } else if (eltern && !w->isWindow() && !qobject_cast<QScrollBar*>(w) && !qobject_cast<QTextEdit*>(eltern) &&
                   !qobject_cast<QTextEdit*>(eltern->parentWidget())) {
            EXPECT_TRUE(eltern->rect().contains(w->geometry())) << name << " outside its parent";
        }
    }
}

QTextEdit* Ergebnistext(QtOberflaeche& ui, Seite seite, std::string_view name) {
    return ui.Fenster(seite)->findChild<QTextEdit*>(Q(name));
}

class Anordnung : public testing::TestWithParam<Bildschirm> {
protected:
    void SetUp() override { ui.SetzeEmpfaenger(&protokoll); }
    // Creates the page with long texts and lays it out at the screen's size.
    QWidget* Zeige(Seite seite) {
        ui.Erzeugen(seite);
        if (seite == Seite::Antwortenuebersicht)
            ui.SetzeText(seite, uebersicht::TextLabel, LangerText());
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
    for (int i = 0; i < SeitenAnzahl; ++i) {
        const auto seite = static_cast<Seite>(i);
        if (seite == Seite::Ausdruck)
            continue;  // a sheet for printing, never looked at
        SCOPED_TRACE(std::string(SeitenName(seite)));
        QWidget* fenster = Zeige(seite);
        ASSERT_EQ(fenster->size(), GetParam().Fenster());
        PruefeNichtsAbgeschnitten(fenster);
        ui.Zerstoeren(seite);
        ui.Aufraeumen();
    }
}

TEST_P(Anordnung, DerErgebnistextIstEineZentrierteSpalteBegrenzterBreite) {
    QWidget* fenster = Zeige(Seite::Auswertung);
    auto* text = Ergebnistext(ui, Seite::Auswertung, auswertung::Ergebnis);
    ASSERT_NE(text, nullptr);
    const QRect platz(text->mapTo(fenster, QPoint(0, 0)), text->size());
    EXPECT_LE(platz.width(), ErgebnisSpalte(*fenster));
    EXPECT_GE(platz.width(),
              std::min(ErgebnisSpalte(*fenster), fenster->width() - 40));           // narrower only on small screens
    EXPECT_LE(std::abs(platz.left() - (fenster->width() - platz.right() - 1)), 2);  // centred
    EXPECT_TRUE(fenster->rect().contains(platz));
}

TEST_P(Anordnung, DerAuswertungstextBehaeltSeinenPlatzUndZeigtNachDemUmschaltenSeinenAnfang) {
    QWidget* fenster = Zeige(Seite::Auswertung);
    auto* text = Ergebnistext(ui, Seite::Auswertung, auswertung::Ergebnis);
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

TEST_P(Anordnung, SpaltenHaltenIhreAnteileUndIhrLaengstesWort) {
    // Every column of pages 6 and 7 has its relative width of the row and at least the
    // width of its longest word; where the shares would be too narrow for a longest word,
    // the page is wider than the window and scrolls as a whole.
    struct Anteil {
        int frage, breite;
    };
    const std::vector<Anteil> anteile = {{22, 2175},
                                         {23, 2295},
                                         {24, 2295},
                                         {25, 2295},
                                         {26, 5175},
                                         {27, 4575},
                                         {28, 1815},
                                         {29, 2055},
                                         {30, 2415},
                                         {31, 1935},
                                         {32, 1215}};
    for (const int fragebogen : {6, 7}) {
        SCOPED_TRACE(fragebogen);
        const Seite seite = SeiteVonFragebogen(fragebogen);
        QWidget* fenster = Zeige(seite);
        auto* bereich = fenster->findChild<QScrollArea*>();
        ASSERT_NE(bereich, nullptr);
        double groesste = 0, kleinste = 1e9;
        int spalten = 0;
        for (const auto& [frage, anteil] : anteile) {
            auto* rahmen = fenster->findChild<QWidget*>(QString::fromStdString(FrameName(frage)));
            if (!rahmen || rahmen->window() != fenster)
                continue;
            ++spalten;
            EXPECT_GE(rahmen->width(), rahmen->minimumSizeHint().width()) << frage;
            groesste = std::max(groesste, double(rahmen->width()) / anteil);
            kleinste = std::min(kleinste, double(rahmen->width()) / anteil);
        }
        ASSERT_GE(spalten, 5);
        // The same pixels per share for every column, within a few pixels of rounding.
        EXPECT_LE((groesste - kleinste) * 5175, 6.0);
        if (bereich->widget()->width() > bereich->viewport()->width()) {
            EXPECT_TRUE(bereich->horizontalScrollBar()->isVisible());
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
            inhalt = platz(fenster, Ergebnistext(ui, seite, uebersicht::TextLabel));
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
                         testing::Values(Bildschirm{1024, 768, 1},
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

TEST(Spaltenseiten, RollenSeitwaertsWoDieLaengstenWoerterNichtPassen) {
    // Narrower than the columns' longest words together: every column keeps its longest
    // word, and the page scrolls sideways instead.
    for (const Seite seite : {Seite::Fragebogen6, Seite::Fragebogen7}) {
        SCOPED_TRACE(std::string(SeitenName(seite)));
        testhilfe::Protokoll protokoll;
        QtOberflaeche ui;
        ui.SetzeEmpfaenger(&protokoll);
        ui.Erzeugen(seite);
        QWidget* fenster = ui.Fenster(seite);
        fenster->show();
        fenster->resize(600, 500);
        QApplication::processEvents();
        fenster->layout()->activate();
        QApplication::processEvents();
        auto* bereich = fenster->findChild<QScrollArea*>();
        ASSERT_NE(bereich, nullptr);
        EXPECT_GT(bereich->widget()->width(), bereich->viewport()->width());
        EXPECT_TRUE(bereich->horizontalScrollBar()->isVisible());
        for (auto* rahmen : fenster->findChildren<QGroupBox*>()) {
            EXPECT_GE(rahmen->width(), rahmen->minimumSizeHint().width()) << rahmen->objectName().toStdString();
        }
        PruefeNichtsAbgeschnitten(fenster);
    }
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
        auto* text = Ergebnistext(ui, seite, label);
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
    auto* feld = Ergebnistext(ui, Seite::Auswertung, auswertung::Ergebnis);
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
    const std::string uebersicht =
        "\r\n  Schichtenaufbau:\r\n  1. Gibt es Ergebnisse einer Kernbohrung?    ja\r\n"
        " 12. Ergiebigkeitsveränderung:    \r\n";
    for (const auto& [seite, label, text] :
         {Fall{Seite::Antwortenuebersicht, uebersicht::TextLabel, uebersicht},
          Fall{Seite::Auswertung, auswertung::Ergebnis, "    Erster <b>Absatz</b>.\r\n    Zweiter Absatz.\r\n"}}) {
        SCOPED_TRACE(std::string(SeitenName(seite)));
        ui.Erzeugen(seite);
        ui.SetzeText(seite, label, text);
        auto* feld = Ergebnistext(ui, seite, label);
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
    const std::string text =
        "\r\n  Brunnen- bzw. Geohydraulik:\r\n"
        "  8. Ausgewertete Daten eines hydrologischen Pumpversuches aus Zeit der Brunnenherstellung?    ja\r\n"
        " 12. Ergiebigkeitsveränderung:    stark verringert\r\n"
        " 30. Auflandung im Brunnentiefsten:    bedeutende bzw. mächtige Auflandung\r\n";
    ui.SetzeText(Seite::Antwortenuebersicht, uebersicht::TextLabel, text);
    QWidget* fenster = ui.Fenster(Seite::Antwortenuebersicht);
    auto* feld = Ergebnistext(ui, Seite::Antwortenuebersicht, uebersicht::TextLabel);
    for (const int breite : {1366, 640}) {
        SCOPED_TRACE(breite);
        fenster->show();
        fenster->resize(breite, 600);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
        fenster->layout()->activate();
        QApplication::processEvents();
        // Where a word begins on the screen.
        const auto stelle = [&](const char* wort) {
            QTextCursor c = feld->document()->find(QString::fromUtf8(wort));
            c.setPosition(c.selectionStart());
            return feld->cursorRect(c);
        };
        const auto links = [&](const char* wort) { return stelle(wort).left(); };
        // The answers one below the other, right of the longest question that fits; the
        // questions one below the other right of their numbers.
        EXPECT_EQ(links("ja"), links("stark verringert"));
        EXPECT_EQ(links("ja"), links("bedeutende"));
        EXPECT_GT(links("ja"), links("Auflandung im"));
        EXPECT_EQ(links("Ausgewertete"), links("Ergiebigkeits"));
        // Where the long question wraps, the text of its next line stands under the
        // question text.
        if (stelle("Brunnenherstellung?").top() > stelle("Ausgewertete").top()) {
            QTextCursor ende = feld->document()->find(QStringLiteral("Brunnenherstellung?"));
            ende.setPosition(ende.selectionStart());
            ende.movePosition(QTextCursor::StartOfLine);
            while (feld->document()->characterAt(ende.position()).isSpace())
                ende.movePosition(QTextCursor::NextCharacter);
            EXPECT_EQ(feld->cursorRect(ende).left(), links("Ausgewertete"));
        } else {
            EXPECT_EQ(breite, 1366);  // fits on one line only on the wide page
        }
        EXPECT_EQ(links("Auflandung im"), links("Ausgewertete"));
        // Read by assistive technology, a row is its question and then its answer, also
        // where the question wraps.
        QAccessibleTextInterface* lesen = QAccessible::queryAccessibleInterface(feld)->textInterface();
        ASSERT_NE(lesen, nullptr);
        const QString gelesen = lesen->text(0, lesen->characterCount());
        EXPECT_GT(gelesen.indexOf(QStringLiteral("ja"), gelesen.indexOf(QStringLiteral("Ausgewertete"))),
                  gelesen.indexOf(QStringLiteral("Brunnenherstellung?")));
        // A long answer goes on in the answers' column; the row is copied as it stands
        // in the text, also where its question's and answer's lines alternate.
        QTextCursor antwortEnde(feld->document());
        antwortEnde.movePosition(QTextCursor::End);
        antwortEnde = feld->document()->find(QStringLiteral("Auflandung"), antwortEnde, QTextDocument::FindBackward);
        QTextCursor wortAnfang = antwortEnde;
        wortAnfang.setPosition(antwortEnde.selectionStart());
        const QRect letztesWort = feld->cursorRect(wortAnfang);
        EXPECT_GE(letztesWort.left(), links("bedeutende"));
        if (breite == 640) {
            EXPECT_GT(letztesWort.top(), stelle("bedeutende").top());  // the answer wraps there
        }
        QTextCursor zeile = feld->document()->find(QStringLiteral("Auflandung im"));
        zeile.setPosition(zeile.selectionStart());
        zeile.setPosition(antwortEnde.selectionEnd(), QTextCursor::KeepAnchor);
        feld->setTextCursor(zeile);
        feld->copy();
        // (The text's last line: up to the document's end takes its line end along.)
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  "Auflandung im Brunnentiefsten:    bedeutende bzw. mächtige Auflandung\n");
    }
}

TEST(LangeTexte, ErgebnistexteBietenIhrenTextUnterDemNamenDerUeberschriftAn) {
    testhilfe::Protokoll protokoll;
    QtOberflaeche ui;
    ui.SetzeEmpfaenger(&protokoll);
    ui.Erzeugen(Seite::Auswertung);
    ui.Erzeugen(Seite::Antwortenuebersicht);
    ui.SetzeText(Seite::Auswertung, auswertung::Ergebnis, "    Erster Absatz.\r\n    Zweiter Absatz.\r\n");
    ui.SetzeText(Seite::Antwortenuebersicht, uebersicht::TextLabel, LangerText());
    auto* ergebnis = Ergebnistext(ui, Seite::Auswertung, auswertung::Ergebnis);
    auto* uebersichtText = Ergebnistext(ui, Seite::Antwortenuebersicht, uebersicht::TextLabel);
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
