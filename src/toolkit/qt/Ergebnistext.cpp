#include "toolkit/qt/Ergebnistext.h"

#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

namespace quellwart {

namespace {

const QString ZeilenEnde = QStringLiteral("\r\n");
// The separator between a question and its answer in a summary line.
const QString Antworttrenner = QStringLiteral("    ");

// The line beginnings of the text: index of each line's first character and its length
// (without its CR LF); a CR LF at the very end opens no further line.
struct Zeile {
    int anfang, laenge;
};
std::vector<Zeile> Zeilen(const QString& text) {
    std::vector<Zeile> zeilen;
    int anfang = 0;
    while (anfang < text.size()) {
        int ende = text.indexOf(ZeilenEnde, anfang);
        if (ende < 0) ende = static_cast<int>(text.size());
        zeilen.push_back({anfang, ende - anfang});
        anfang = ende + 2;
    }
    return zeilen;
}

// A summary line "  N. question    answer", split into its number (with the blanks
// around it), its question and its answer; false for every other line.
struct Fragezeile {
    int nummer, frage, trenner, antwort;  // indices into the text
};
bool AlsFragezeile(const QString& text, Zeile z, Fragezeile& f) {
    int i = z.anfang;
    const int ende = z.anfang + z.laenge;
    while (i < ende && text[i] == u' ') ++i;
    const int ziffern = i;
    while (i < ende && text[i].isDigit()) ++i;
    if (i == ziffern || i + 1 >= ende || text[i] != u'.' || text[i + 1] != u' ') return false;
    f.nummer = z.anfang;
    f.frage = i + 2;
    f.trenner = text.indexOf(Antworttrenner, f.frage);
    if (f.trenner < 0 || f.trenner >= ende) return false;
    f.antwort = f.trenner + static_cast<int>(Antworttrenner.size());
    return true;
}

}  // namespace

Ergebnistext::Ergebnistext(Form form, QWidget* parent) : QTextEdit(parent), form_(form) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    // The caret moves by keyboard through the text (reading by line), Tab leaves it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    document()->setDocumentMargin(10);
}

void Ergebnistext::SetzeText(const QString& text) {
    text_ = text;
    abschnitte_.clear();
    document()->clear();
    if (form_ == Form::Uebersicht)
        BaueUebersicht();
    else
        BaueAbsaetze();
    // The new text shows from its top, whatever was scrolled before.
    QTextCursor anfang(document());
    setTextCursor(anfang);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void Ergebnistext::Fuege(QTextCursor& cursor, const QString& text, int anfang, int laenge) {
    if (laenge <= 0) return;
    abschnitte_.push_back({cursor.position(), anfang, laenge});
    cursor.insertText(text.mid(anfang, laenge));
}

void Ergebnistext::BaueAbsaetze() {
    // Each line a paragraph, with half a line of room below it.
    QTextBlockFormat absatz;
    absatz.setBottomMargin(fontMetrics().lineSpacing() / 2);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    bool erste = true;
    for (const auto& z : Zeilen(text_)) {
        if (erste)
            cursor.setBlockFormat(absatz);
        else
            cursor.insertBlock(absatz);
        erste = false;
        Fuege(cursor, text_, z.anfang, z.laenge);
    }
    cursor.endEditBlock();
}

void Ergebnistext::BaueUebersicht() {
    // One table: number, question and answer of each question line in three columns, so
    // that the answers stand one below the other and a wrapped question goes on under
    // its question text; every other line (block headings, blank lines) spans the row.
    const auto zeilen = Zeilen(text_);
    if (zeilen.empty()) return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    QTextTableFormat tabelle;
    tabelle.setBorder(0);
    tabelle.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tabelle.setCellPadding(0);
    tabelle.setCellSpacing(0);
    tabelle.setMargin(0);
    auto* t = cursor.insertTable(static_cast<int>(zeilen.size()), 3, tabelle);

    const qreal em = fontMetrics().horizontalAdvance(u'M');
    QTextTableCellFormat nummerZelle;
    nummerZelle.setRightPadding(em / 2);
    QTextTableCellFormat frageZelle;
    frageZelle.setRightPadding(2 * em);
    QTextBlockFormat rechtsbuendig;
    rechtsbuendig.setAlignment(Qt::AlignRight);

    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const Zeile z = zeilen[static_cast<std::size_t>(r)];
        Fragezeile f;
        if (!AlsFragezeile(text_, z, f)) {
            t->mergeCells(r, 0, 1, 3);
            cursor = t->cellAt(r, 0).firstCursorPosition();
            Fuege(cursor, text_, z.anfang, z.laenge);
            continue;
        }
        auto nummer = t->cellAt(r, 0);
        nummer.setFormat(nummerZelle);
        cursor = nummer.firstCursorPosition();
        cursor.setBlockFormat(rechtsbuendig);
        Fuege(cursor, text_, f.nummer, f.frage - f.nummer);
        auto frage = t->cellAt(r, 1);
        frage.setFormat(frageZelle);
        cursor = frage.firstCursorPosition();
        Fuege(cursor, text_, f.frage, f.trenner - f.frage);
        cursor = t->cellAt(r, 2).firstCursorPosition();
        Fuege(cursor, text_, f.antwort, z.anfang + z.laenge - f.antwort);
    }
    cursor.endEditBlock();
}

int Ergebnistext::Textstelle(int dokumentPosition, bool anfang) const {
    // The run that holds the position; between runs (cell and paragraph borders) the
    // start of a selection moves on to the next run, its end back to the previous one.
    const auto nach = std::upper_bound(abschnitte_.begin(), abschnitte_.end(), dokumentPosition,
                                       [](int p, const Abschnitt& a) { return p < a.dokument; });
    if (nach != abschnitte_.begin()) {
        const Abschnitt& a = *(nach - 1);
        if (dokumentPosition <= a.dokument + a.laenge) return a.text + dokumentPosition - a.dokument;
        if (!anfang) return a.text + a.laenge;
    }
    if (nach == abschnitte_.end()) return static_cast<int>(text_.size());
    return anfang ? nach->text : 0;
}

QMimeData* Ergebnistext::createMimeDataFromSelection() const {
    const QTextCursor auswahl = textCursor();
    const int von = Textstelle(auswahl.selectionStart(), true);
    const int bis = Textstelle(auswahl.selectionEnd(), false);
    QString kopie = bis > von ? text_.mid(von, bis - von) : QString();
#ifndef Q_OS_WIN
    kopie.replace(ZeilenEnde, QStringLiteral("\n"));
#endif
    auto* daten = new QMimeData;
    daten->setText(kopie);
    return daten;
}

int Ergebnistext::SchnittKante() const {
    // The top of the highest line that the bottom edge cuts, looked for at a few places
    // across the width (the summary's columns wrap differently).
    const int hoehe = viewport()->height();
    const int breite = viewport()->width();
    int kante = hoehe;
    for (int i = 0; i < 8; ++i) {
        const QPoint punkt(breite * (2 * i + 1) / 16, hoehe - 1);
        const QRect zeile = cursorRect(cursorForPosition(punkt));
        if (zeile.top() > 0 && zeile.top() < hoehe && zeile.bottom() >= hoehe) kante = std::min(kante, zeile.top());
    }
    return kante;
}

void Ergebnistext::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    // A line cut by the bottom edge is left out until it is scrolled into view whole.
    const int kante = SchnittKante();
    if (kante >= viewport()->height()) return;
    QPainter maler(viewport());
    maler.fillRect(QRect(0, kante, viewport()->width(), viewport()->height() - kante),
                   viewport()->palette().brush(QPalette::Base));
}

Wechselueberschrift::Wechselueberschrift(QStringList texte, QWidget* parent)
    : QLabel(parent), texte_(std::move(texte)) {}

int Wechselueberschrift::heightForWidth(int breite) const {
    int hoehe = QLabel::heightForWidth(breite);
    const QMargins rand = contentsMargins();
    const int innen = breite - rand.left() - rand.right() - 2 * margin();
    for (const QString& text : texte_) {
        const QRect r = fontMetrics().boundingRect(QRect(0, 0, innen, 1 << 20), int(alignment()) | Qt::TextWordWrap, text);
        hoehe = std::max(hoehe, r.height() + rand.top() + rand.bottom() + 2 * margin());
    }
    return hoehe;
}

}  // namespace quellwart
