#include "toolkit/qt/Ergebnistext.h"

#include <QEvent>
#include <QHash>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <cmath>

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
        if (ende < 0)
            ende = static_cast<int>(text.size());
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
    while (i < ende && text[i] == u' ')
        ++i;
    const int ziffern = i;
    while (i < ende && text[i].isDigit())
        ++i;
    if (i == ziffern || i + 1 >= ende || text[i] != u'.' || text[i + 1] != u' ')
        return false;
    f.nummer = z.anfang;
    f.frage = i + 2;
    f.trenner = text.indexOf(Antworttrenner, f.frage);
    if (f.trenner < 0 || f.trenner >= ende)
        return false;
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
    // The scroll bar always stands: a new text never changes the width it is laid out
    // at, so it is laid out once.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll bar's handle in a darker shade than its groove, so that it stands out.
    QPalette farben = verticalScrollBar()->palette();
    farben.setColor(QPalette::Button, farben.color(QPalette::Mid));
    verticalScrollBar()->setPalette(farben);
    SetzeSchrift();
}

void Ergebnistext::SetzeSchrift() {
    // The texts are Latin letters: their glyphs taken straight from the font, without a
    // shaping pass, which is most of the cost of laying such a text out (each width a
    // text is laid out at shapes it anew).
    QFont schrift = font();
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
    document()->setDefaultFont(schrift);
}

void Ergebnistext::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // The text edit gives the document the widget's font on every change.
    if (event->type() == QEvent::FontChange)
        SetzeSchrift();
}

void Ergebnistext::SetzeText(const QString& text) {
    text_ = text;
    abschnitte_.clear();
    fragen_.clear();
    tabelle_ = nullptr;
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
    // Empty lines and cells get a run too, so that every position of the document has
    // its place in the text.
    abschnitte_.push_back({cursor.position(), anfang, laenge});
    if (laenge > 0)
        cursor.insertText(text.mid(anfang, laenge));
}

void Ergebnistext::BaueAbsaetze() {
    // Each line a paragraph, with half a line of room below it.
    QTextBlockFormat absatz;
    absatz.setBottomMargin(fontMetrics().lineSpacing() / 2);
    QTextCursor cursor(document());
    // The empty document's block takes its format first, so that the text goes in as one
    // insertion: then the layout is done lazily, what is seen first.
    cursor.setBlockFormat(absatz);
    // All lines in one insertion, a paragraph break between two: each new paragraph takes
    // the format of the one before.
    QString alles;
    alles.reserve(text_.size());
    int position = cursor.position();
    for (const auto& z : Zeilen(text_)) {
        if (!alles.isEmpty() || !abschnitte_.empty()) {
            alles += QChar::ParagraphSeparator;
            ++position;
        }
        abschnitte_.push_back({position, z.anfang, z.laenge});
        alles += QStringView(text_).mid(z.anfang, z.laenge);
        position += z.laenge;
    }
    cursor.insertText(alles);
}

void Ergebnistext::BaueUebersicht() {
    // One table: number and question of each question line in one column, its answer in
    // a second, so that the answers stand one below the other; every other line (block
    // headings, blank lines) spans the row. A wrapped question goes on under its question
    // text (its paragraph hangs by the width of its number), and the numbers stand right-
    // aligned as their blanks show as figure spaces, as wide as a digit. Two columns
    // rather than three: the table's layout handles every cell many times over.
    const auto zeilen = Zeilen(text_);
    if (zeilen.empty())
        return;
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    QTextTableFormat tabelle;
    tabelle.setBorder(0);
    tabelle.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    tabelle.setCellPadding(0);
    tabelle.setCellSpacing(0);
    tabelle.setMargin(0);
    auto* t = cursor.insertTable(static_cast<int>(zeilen.size()), 2, tabelle);

    QTextTableCellFormat frageZelle;
    frageZelle.setRightPadding(Abstand());
    // The widths of the columns' texts, summed from the advances of their characters
    // (each looked up once): shaping every line for it would cost as much as laying the
    // text out once more. Kerning only makes the texts narrower. Measured in the
    // document's font, so that a hanging indent is its number's width as laid out.
    const QFontMetricsF masse(document()->defaultFont());
    QHash<QChar, qreal> vorschub;
    const auto breite = [&](int anfang, int ende) {
        qreal summe = 0;
        for (int i = anfang; i < ende; ++i) {
            auto it = vorschub.find(text_[i]);
            if (it == vorschub.end())
                it = vorschub.insert(text_[i], masse.horizontalAdvance(text_[i]));
            summe += *it;
        }
        return summe;
    };
    nummerBreite_ = frageBreite_ = antwortBreite_ = 0;
    QString nummer;

    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const Zeile z = zeilen[static_cast<std::size_t>(r)];
        Fragezeile f;
        if (!AlsFragezeile(text_, z, f)) {
            t->mergeCells(r, 0, 1, 2);
            cursor = t->cellAt(r, 0).firstCursorPosition();
            Fuege(cursor, text_, z.anfang, z.laenge);
            continue;
        }
        nummer = text_.mid(f.nummer, f.frage - f.nummer);
        for (QChar& c : nummer) {
            if (c != u' ')
                break;
            c = QChar(0x2007);
        }
        const qreal nummerBreite = masse.horizontalAdvance(nummer);
        auto frage = t->cellAt(r, 0);
        frage.setFormat(frageZelle);
        cursor = frage.firstCursorPosition();
        QTextBlockFormat haengend;
        haengend.setLeftMargin(nummerBreite);
        haengend.setTextIndent(-nummerBreite);
        cursor.setBlockFormat(haengend);
        // Number and question are one run: the figure spaces stand for the blanks.
        abschnitte_.push_back({cursor.position(), f.nummer, f.trenner - f.nummer});
        fragen_.push_back({r, cursor.position() + f.frage - f.nummer});
        cursor.insertText(nummer + text_.mid(f.frage, f.trenner - f.frage));
        cursor = t->cellAt(r, 1).firstCursorPosition();
        Fuege(cursor, text_, f.antwort, z.anfang + z.laenge - f.antwort);
        nummerBreite_ = std::max(nummerBreite_, nummerBreite);
        frageBreite_ = std::max(frageBreite_, breite(f.frage, f.trenner));
        antwortBreite_ = std::max(antwortBreite_, breite(f.antwort, z.anfang + z.laenge));
    }
    tabelle_ = t;
    SetzeSpalten();
    cursor.endEditBlock();
}

qreal Ergebnistext::Abstand() const { return 2 * fontMetrics().horizontalAdvance(u'M'); }

void Ergebnistext::SetzeSpalten() {
    // The questions as wide as the longest one with its number that leaves the answers
    // their room (the longest answer, at most a third of the width); the answers take the
    // rest (else the table shares the rest out among the columns).
    const qreal verfuegbar = viewport()->width() - 2 * document()->documentMargin();
    if (!tabelle_ || verfuegbar <= 0)
        return;
    const qreal nummer = std::ceil(nummerBreite_);
    const qreal antwort = std::min(antwortBreite_, verfuegbar / 3);
    const qreal frage =
        std::floor(std::max(Abstand() + 1, std::min(std::ceil(frageBreite_) + 4, verfuegbar - nummer - antwort)));
    // As shares of the width: fixed lengths would be scaled once more on a scaled screen.
    QTextTableFormat format = tabelle_->format();
    const auto anteil = [&](qreal breite) {
        return QTextLength(QTextLength::PercentageLength, std::round(1000 * breite / verfuegbar) / 10);
    };
    const QTextLength f = anteil(nummer + frage);
    const QList<QTextLength> spalten = {
        f, QTextLength(QTextLength::PercentageLength, std::max<qreal>(0, 100 - f.rawValue()))};
    if (format.columnWidthConstraints() == spalten)
        return;
    format.setColumnWidthConstraints(spalten);
    tabelle_->setFormat(format);
}

void Ergebnistext::resizeEvent(QResizeEvent* event) {
    SetzeSpalten();
    QTextEdit::resizeEvent(event);
}

int Ergebnistext::Textstelle(int dokumentPosition, bool anfang) const {
    // The run that holds the position; between runs (cell and paragraph borders) the
    // start of a selection moves on to the next run, its end back to the previous one.
    const auto nach =
        std::upper_bound(abschnitte_.begin(), abschnitte_.end(), dokumentPosition, [](int p, const Abschnitt& a) {
            return p < a.dokument;
        });
    if (nach != abschnitte_.begin()) {
        const Abschnitt& a = *(nach - 1);
        if (dokumentPosition <= a.dokument + a.laenge)
            return a.text + dokumentPosition - a.dokument;
        if (!anfang)
            return a.text + a.laenge;
    }
    if (nach == abschnitte_.end())
        return static_cast<int>(text_.size());
    return anfang ? nach->text : 0;
}

QMimeData* Ergebnistext::createMimeDataFromSelection() const {
    const QTextCursor auswahl = textCursor();
    int anfang = auswahl.selectionStart();
    int schluss = auswahl.selectionEnd();
    if (auswahl.hasComplexSelection() && tabelle_) {
        const int begonnen = std::min(auswahl.anchor(), auswahl.position());
        // A selection over several cells takes them whole: from the first cell's start
        // to the last cell's end.
        int zeile, zeilen, spalte, spalten;
        auswahl.selectedTableCells(&zeile, &zeilen, &spalte, &spalten);
        anfang = tabelle_->cellAt(zeile, spalte).firstPosition();
        // Begun in a question, the question's cell is taken without its number.
        const auto frage =
            std::lower_bound(fragen_.begin(), fragen_.end(), zeile, [](const Frage& a, int z) { return a.zeile < z; });
        if (spalte == 0 && frage != fragen_.end() && frage->zeile == zeile && begonnen >= frage->dokument)
            anfang = frage->dokument;
        schluss = tabelle_->cellAt(zeile + zeilen - 1, spalte + spalten - 1).lastPosition();
    }
    QTextCursor ende(document());
    ende.movePosition(QTextCursor::End);
    // From the document's start or to its end takes the text's first or last line end too.
    const int von = anfang == 0 ? 0 : Textstelle(anfang, true);
    const int bis = schluss >= ende.position() ? static_cast<int>(text_.size()) : Textstelle(schluss, false);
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
    // across the width (the summary's columns wrap differently); the paragraphs stand in
    // one column, where every place finds the same line, and the first, near the left
    // edge, always lies within a line's text.
    const int hoehe = viewport()->height();
    const int breite = viewport()->width();
    const int stellen = form_ == Form::Absaetze ? 1 : 8;
    int kante = hoehe;
    for (int i = 0; i < stellen; ++i) {
        const QPoint punkt(breite * (2 * i + 1) / 16, hoehe - 1);
        const QRect zeile = cursorRect(cursorForPosition(punkt));
        if (zeile.top() > 0 && zeile.top() < hoehe && zeile.bottom() >= hoehe)
            kante = std::min(kante, zeile.top());
    }
    return kante;
}

void Ergebnistext::paintEvent(QPaintEvent* event) {
    QTextEdit::paintEvent(event);
    // A line cut by the bottom edge is left out until it is scrolled into view whole.
    const int kante = SchnittKante();
    if (kante >= viewport()->height())
        return;
    QPainter maler(viewport());
    maler.fillRect(QRect(0, kante, viewport()->width(), viewport()->height() - kante),
                   viewport()->palette().brush(QPalette::Base));
}

Wechselueberschrift::Wechselueberschrift(QStringList texte, QWidget* parent)
    : Umbruchlabel(parent), texte_(std::move(texte)) {}

int Wechselueberschrift::heightForWidth(int breite) const {
    int hoehe = Umbruchlabel::heightForWidth(breite);
    const QMargins rand = contentsMargins();
    const int innen = breite - rand.left() - rand.right() - 2 * margin();
    // The texts' heights at an inner width, kept (layouts ask again and again).
    if (font() != schrift_ || int(alignment()) != ausrichtung_) {
        hoehen_.clear();
        schrift_ = font();
        ausrichtung_ = int(alignment());
    }
    auto it = hoehen_.constFind(innen);
    if (it == hoehen_.cend()) {
        int hoechste = 0;
        for (const QString& text : texte_)
            hoechste =
                std::max(hoechste,
                         fontMetrics()
                             .boundingRect(QRect(0, 0, innen, 1 << 20), int(alignment()) | Qt::TextWordWrap, text)
                             .height());
        it = hoehen_.insert(innen, hoechste);
    }
    return std::max(hoehe, *it + rand.top() + rand.bottom() + 2 * margin());
}

}  // namespace quellwart
