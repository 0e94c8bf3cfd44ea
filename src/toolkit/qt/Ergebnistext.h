#pragma once
// The long result texts of the summary and evaluation pages: a read-only text widget
// that lays its text out once per text and width, offers the text to assistive
// technology, and can be selected, copied and read by keyboard.
//
// The shown document is a rendering of the text only: the evaluation's paragraphs
// stand apart, the summary's answers stand in one column with the wrapped question
// lines indented under the question text. What is copied is the text itself, with
// the platform's line ends.

#include <QFont>
#include <QHash>
#include <QLabel>

#include <QString>
#include <QStringList>
#include <QTextEdit>
#include "toolkit/qt/Optionsknopf.h"

#include <vector>

class QMimeData;

namespace quellwart {

class Ergebnistext : public QTextEdit {
public:
    enum class Form {
        Absaetze,    // one paragraph per line, set apart
        Uebersicht,  // "N. question    answer" lines: numbers, questions and answers in columns
    };

    Ergebnistext(Form form, QWidget* parent = nullptr);

    // Shows the text (lines ended by CR LF) from its top.
    void SetzeText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A run of shown characters that stands for characters of the text.
    struct Abschnitt {
        int dokument;  // first position in the shown document
        int text;      // first index in the text
        int laenge;
    };
    // A line of the text, and for a summary question line its parts (indices into the
    // text) and its number as shown.
    struct Zeileninfo {
        int anfang, laenge;
        bool frage;
        int nummer, fragebeginn, trenner, antwort;
        QString nummerText;
        qreal nummerBreite = 0;
    };
    // Where the summary's answers stand and how wide the questions and answers may run
    // (0: they all fit).
    struct Spalten {
        qreal antwortX = 0;
        qreal frageBreite = 0, antwortBreite = 0;
        bool operator==(const Spalten&) const = default;
    };
    void BaueAbsaetze();
    void Miss();
    qreal Breite(int anfang, int ende) const;
    Spalten SpaltenFuer(int viewportBreite) const;
    // The lines [first, end) that the text's characters [anfang, ende) are wrapped into.
    std::vector<std::pair<int, int>> Umbrechen(int anfang, int ende, qreal breite) const;
    void BaueUebersicht();
    void PasseSpaltenAn();
    int Textstelle(int dokumentPosition, bool anfang) const;
    int Dokumentstelle(int textstelle) const;
    int SchnittKante() const;
    qreal Abstand() const;
    void SetzeSchrift();

    Form form_;
    QString text_;
    std::vector<Abschnitt> abschnitte_;
    std::vector<Zeileninfo> fragezeilen_;                           // the summary's lines
    Spalten gebauteSpalten_;                                        // those the summary was built for
    bool breiteBekannt_ = false;                                    // the widget has had a size
    mutable QHash<QChar, qreal> vorschub_;                          // advance of each character
    qreal nummerBreite_ = 0, frageBreite_ = 0, antwortBreite_ = 0;  // widest number, question, answer
};

}  // namespace quellwart

namespace quellwart {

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
