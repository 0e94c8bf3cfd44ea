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
#include <QHash>
#include <QLabel>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTextEdit>

#include <vector>

#include "summary/Zusammenfassung.h"
#include "toolkit/qt/Optionsknopf.h"

class QMimeData;

namespace quellwart {

// The summary's rows with their parts as indices into the text as a QString.
struct Qtzeile {
    Zusammenfassungszeile::Art art;
    int zeile, zeilenEnde;     // the whole line
    int text, textEnde;        // question text or title
    int antwort, antwortEnde;  // answer
    int nummer, nummerEnde;    // "N."
};
std::vector<Qtzeile> QtZeilen(const Zusammenfassung& z, const QString& text);

// Where the columns of the summary's rows stand in a width: the numbers end at
// nummerBreite, the questions run from there for frageBreite, the answers begin at
// antwortX and run for antwortBreite.
struct Zeilenspalten {
    qreal nummerBreite = 0, frageBreite = 0, antwortX = 0, antwortBreite = 0;
    bool operator==(const Zeilenspalten&) const = default;
};
// Measured with the font's metrics over each whole question and answer; questions as
// wide as the longest that leaves the answers their room.
Zeilenspalten SpaltenFuer(const std::vector<Qtzeile>& zeilen, const QString& text, const QFont& schrift, qreal breite);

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
    void SetzeSchrift();

    Form form_;
    QString text_;
    bool mitZeilen_ = false;
    std::vector<Qtzeile> zeilen_;
    std::vector<Abschnitt> abschnitte_;
    bool gebaut_ = false;             // the document shows text_
    Zeilenspalten gebauteSpalten_;    // those the summary was built for
    bool breiteBekannt_ = false;      // the widget has had a size
    mutable int hoechstbreite_ = -1;  // the text column at the reading measure, for:
    mutable QFont hoechstbreiteSchrift_;
};

// The print page's summary: a label that sets the summary's rows in columns as the
// summary page does, a long question or answer wrapped inside its own column. Given
// only a text, it shows the text as a plain label.
class Zeilenlabel : public QLabel {
public:
    explicit Zeilenlabel(QWidget* parent = nullptr);
    void SetzeZusammenfassung(const Zusammenfassung& z);
    void setText(const QString& text);
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the rows' texts stand in a width: each line of a number, question, answer or
    // title at its baseline, and the height of them all.
    struct Stueck {
        QString text;
        QPointF grundlinie;
        bool fett;
    };
    struct Gesetzt {
        std::vector<Stueck> stuecke;
        int hoehe = 0;
    };
    Gesetzt Satz(int breite) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Qtzeile> zeilen_;
};

// A wrapping heading that claims the height of the tallest of the texts it may show, so
// that what stands below it keeps its place when the heading changes.
class Wechselueberschrift : public Umbruchlabel {
public:
    Wechselueberschrift(QStringList texte, QWidget* parent = nullptr);
    int heightForWidth(int breite) const override;

private:
    QStringList texte_;
    mutable QHash<int, int> hoehen_;  // the tallest text's height by inner width
    mutable QFont schrift_;
    mutable int ausrichtung_ = 0;
};

}  // namespace quellwart
