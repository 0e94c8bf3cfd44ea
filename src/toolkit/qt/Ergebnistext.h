// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The long result texts of the summary and evaluation pages: a read-only text widget
// set for reading (a reading size above the dialog font, a measure of at most about 80
// characters, zoomed with Ctrl+Plus, Ctrl+Minus and Ctrl+0), that lays its text out once
// at the width it shows, offers the text to assistive technology, and can be selected,
// copied and read by keyboard.
//
// The shown document is a rendering of the text only: the evaluation's paragraphs
// stand apart; the summary's rows, as the core hands them over, stand in columns of
// numbers, questions and answers, every other row shaded, section titles bold. What is
// copied is the text itself, with the platform's line ends.

#include <QFont>
#include <QString>
#include <QTextEdit>

#include <vector>

#include "summary/Zusammenfassung.h"
#include "toolkit/qt/Zeilensatz.h"

class QMimeData;

namespace quellwart {

class Ergebnistext : public QTextEdit {
public:
    enum class Form {
        Absaetze,  // one paragraph per line, set apart
        Zeilen,    // the summary's rows in columns
    };

    Ergebnistext(Form form, QWidget* parent = nullptr);
    ~Ergebnistext() override;

    // Shows the text (lines ended by CR LF) from its top, one paragraph a line.
    void SetzeText(const QString& text);
    // Shows the summary from its top, its rows in columns.
    void SetzeZusammenfassung(const Zusammenfassung& z);

    // The reading font: the widget's font a size larger, times the zoom.
    QFont Leseschrift() const;
    // The widest the widget is: its text column at the reading measure, frame and
    // scroll bar.
    int Hoechstbreite() const;
    QSize sizeHint() const override;

    // The zoom of every result text, in steps from the default: one step further in or
    // out, or back to the default (0); kept for the next start.
    static void Zoome(int richtung);
    static int Zoomstufe();

protected:
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // A run of shown characters that stands for characters of the text.
    struct Abschnitt {
        int dokument;  // first position in the shown document
        int text;      // first index in the text
        int laenge;
    };
    void Baue();  // the document anew from the text, at the current width
    void BaueAbsaetze();
    void BaueZeilen();
    // The summary is built once it has its width, and again only where its columns change.
    void BaueZeilenFallsNoetig();
    int Textbreite() const;  // the width the document is laid out at
    void PasseBreiteAn();
    int Textstelle(int dokumentPosition, bool anfang) const;
    int Dokumentstelle(int textstelle) const;
    int SchnittKante() const;
    // The summary's rows measured in the reading font, once per font and summary.
    const Zeilenmasse& Masse();
    void SetzeSchrift();

    Form form_;
    QString text_;
    bool mitZeilen_ = false;
    std::vector<Qtzeile> zeilen_;
    std::vector<Abschnitt> abschnitte_;
    bool gebaut_ = false;             // the document shows text_
    Zeilenspalten gebauteSpalten_;    // those the summary was built for
    Zeilenmasse masse_;               // the rows measured in:
    QFont masseSchrift_;
    bool masseBekannt_ = false;
    bool breiteBekannt_ = false;      // the widget has had a size
    int fassung_ = 0;  // counts the documents built
    // The line cut by the bottom edge, found for a document, scroll position and size.
    struct Kante {
        struct Fuer {
            int fassung = -1, umbruch = -1, rollen = -1, breite = -1, hoehe = -1;
            bool operator==(const Fuer&) const = default;
        } fuer;
        int oben = 0;
    };
    mutable Kante kante_;
    mutable int hoechstbreite_ = -1;  // the text column at the reading measure, for:
    mutable QFont hoechstbreiteSchrift_;
};

}  // namespace quellwart
