#include "toolkit/qt/Ergebnistext.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextOption>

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
    document()->clear();
    if (form_ == Form::Uebersicht) {
        Miss();
        BaueUebersicht();
    } else {
        BaueAbsaetze();
    }
    // The new text shows from its top, whatever was scrolled before.
    QTextCursor anfang(document());
    setTextCursor(anfang);
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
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

void Ergebnistext::Miss() {
    // The widths of the columns' texts, summed from the advances of their characters
    // (each looked up once): shaping every line for it would cost as much as laying the
    // text out once more. The document's font takes its glyphs without shaping, so the
    // sums are the widths it lays out. Measured in the document's font, so that a
    // hanging indent is its number's width as laid out.
    const QFontMetricsF masse(document()->defaultFont());
    vorschub_.clear();
    fragezeilen_.clear();
    nummerBreite_ = frageBreite_ = antwortBreite_ = 0;
    for (const Zeile z : Zeilen(text_)) {
        Fragezeile f{};
        const bool frage = AlsFragezeile(text_, z, f);
        fragezeilen_.push_back({z.anfang, z.laenge, frage, f.nummer, f.frage, f.trenner, f.antwort, {}, 0});
        if (!frage)
            continue;
        QString nummer = text_.mid(f.nummer, f.frage - f.nummer);
        for (QChar& c : nummer) {
            if (c != u' ')
                break;
            c = QChar(0x2007);
        }
        fragezeilen_.back().nummerText = nummer;
        fragezeilen_.back().nummerBreite = masse.horizontalAdvance(nummer);
        nummerBreite_ = std::max(nummerBreite_, fragezeilen_.back().nummerBreite);
        frageBreite_ = std::max(frageBreite_, Breite(f.frage, f.trenner));
        antwortBreite_ = std::max(antwortBreite_, Breite(f.antwort, z.anfang + z.laenge));
    }
}

qreal Ergebnistext::Breite(int anfang, int ende) const {
    qreal summe = 0;
    for (int i = anfang; i < ende; ++i) {
        auto it = vorschub_.constFind(text_[i]);
        if (it == vorschub_.cend())
            it = vorschub_.insert(text_[i], QFontMetricsF(document()->defaultFont()).horizontalAdvance(text_[i]));
        summe += *it;
    }
    return summe;
}

Ergebnistext::Spalten Ergebnistext::SpaltenFuer(int viewportBreite) const {
    // The questions as wide as the longest one (a few pixels to spare) where that
    // leaves the answers their room (the longest answer, at most a third of the width);
    // the answers stand after them with a gap and take the rest. A column wraps only
    // where its longest text does not fit; before the widget has had its first size,
    // nothing wraps.
    Spalten s;
    const qreal nummer = std::ceil(nummerBreite_);
    const qreal abstand = Abstand();
    const qreal verfuegbar = breiteBekannt_ ? viewportBreite - 2 * document()->documentMargin() : 0;
    qreal frage = std::ceil(frageBreite_) + 4;
    if (verfuegbar > 0) {
        const qreal antwort = std::min(antwortBreite_, verfuegbar / 3);
        frage = std::floor(std::max(abstand + 1, std::min(frage, verfuegbar - nummer - abstand - antwort)));
        const qreal rest = std::max(abstand, verfuegbar - nummer - frage - abstand);
        s.frageBreite = frageBreite_ <= frage ? 0 : frage;
        s.antwortBreite = antwortBreite_ <= rest ? 0 : rest;
    }
    s.antwortX = nummer + frage + abstand;
    return s;
}

std::vector<std::pair<int, int>> Ergebnistext::Umbrechen(int anfang, int ende, qreal breite) const {
    // Greedy by words: a line ends before the word that would pass the width; a word
    // longer than the width stands on a line of its own. The blank at a line end is
    // left out of both lines.
    std::vector<std::pair<int, int>> zeilen;
    if (breite <= 0)
        return {{anfang, ende}};
    int zeile = anfang;
    qreal bisher = 0;  // width of the line up to the end of its last whole word
    int letzteLuecke = -1;
    qreal bisLuecke = 0;
    for (int i = anfang; i < ende; ++i) {
        if (text_[i] == u' ' && i > zeile) {
            letzteLuecke = i;
            bisLuecke = bisher;
        }
        bisher += Breite(i, i + 1);
        if (bisher > breite && letzteLuecke > zeile) {
            zeilen.push_back({zeile, letzteLuecke});
            zeile = letzteLuecke + 1;
            bisher -= bisLuecke + Breite(letzteLuecke, letzteLuecke + 1);
            letzteLuecke = -1;
        }
    }
    zeilen.push_back({zeile, ende});
    return zeilen;
}

void Ergebnistext::BaueUebersicht() {
    // One paragraph a line. A question line is its number, the question, a tab to the
    // answers' column and the answer: the answers stand one below the other, and the
    // numbers right-aligned as their blanks show as figure spaces, as wide as a digit.
    // Where a question or its answer is wider than its column, it is wrapped here, at
    // its blanks, into lines of the paragraph (separated by line separators) that begin
    // with a tab to the questions' or two to the answers' column: a wrapped question
    // goes on under its question text, a wrapped answer under its answer. (Tab stops
    // count from the start of each line.) Plain paragraphs rather than a table: a
    // table's layout handles every cell many times over.
    const Spalten spalten = SpaltenFuer(viewport()->width());
    gebauteSpalten_ = spalten;
    QTextBlockFormat frageFormat;
    frageFormat.setTabPositions({QTextOption::Tab(nummerBreite_, QTextOption::LeftTab),
                                 QTextOption::Tab(spalten.antwortX, QTextOption::LeftTab)});
    QString alles;
    alles.reserve(text_.size() + 64);
    std::vector<int> frageAbsaetze;
    int position = 0;
    const auto Lauf = [&](int anfang, int ende) {
        abschnitte_.push_back({position, anfang, ende - anfang});
        alles += QStringView(text_).mid(anfang, ende - anfang);
        position += ende - anfang;
    };
    const auto Zeichen = [&](QChar c) {
        alles += c;
        ++position;
    };
    for (std::size_t absatz = 0; absatz < fragezeilen_.size(); ++absatz) {
        const Zeileninfo& z = fragezeilen_[absatz];
        if (absatz > 0)
            Zeichen(QChar::ParagraphSeparator);
        if (!z.frage) {
            Lauf(z.anfang, z.anfang + z.laenge);
            continue;
        }
        frageAbsaetze.push_back(static_cast<int>(absatz));
        const auto fragen = Umbrechen(z.fragebeginn, z.trenner, spalten.frageBreite);
        const auto antworten = Umbrechen(z.antwort, z.anfang + z.laenge, spalten.antwortBreite);
        // Number and the question's first line are one run: the figure spaces stand for
        // the blanks.
        abschnitte_.push_back({position, z.nummer, fragen.front().second - z.nummer});
        alles += z.nummerText;
        alles += QStringView(text_).mid(z.fragebeginn, fragen.front().second - z.fragebeginn);
        position += fragen.front().second - z.nummer;
        for (std::size_t k = 1; k < fragen.size(); ++k) {
            Zeichen(QChar::LineSeparator);
            Zeichen(u'\t');
            Lauf(fragen[k].first, fragen[k].second);
        }
        // The answer begins on the question's last line: the shown text reads in the
        // text's order, number, question, answer, also for assistive technology.
        for (std::size_t k = 0; k < antworten.size(); ++k) {
            if (k > 0) {
                Zeichen(QChar::LineSeparator);
                Zeichen(u'\t');
            }
            Zeichen(u'\t');
            Lauf(antworten[k].first, antworten[k].second);
        }
    }
    QTextCursor cursor(document());
    cursor.insertText(alles);
    // The question lines' tab stops, paragraph by paragraph (the layout is done when the
    // text is shown).
    QTextBlock block = document()->begin();
    int nummer = 0;
    for (const int absatz : frageAbsaetze) {
        for (; nummer < absatz && block.isValid(); ++nummer)
            block = block.next();
        QTextCursor(block).setBlockFormat(frageFormat);
    }
}

qreal Ergebnistext::Abstand() const { return 2 * fontMetrics().horizontalAdvance(u'M'); }

void Ergebnistext::PasseSpaltenAn() {
    // A new width that changes a column or a wrap builds the summary anew, keeping the
    // caret, the selection and the scroll position.
    if (form_ != Form::Uebersicht || text_.isEmpty())
        return;
    const Spalten spalten = SpaltenFuer(viewport()->width());
    if (spalten == gebauteSpalten_)
        return;
    const QTextCursor alt = textCursor();
    const int anker = Textstelle(alt.anchor(), true);
    const int stelle = Textstelle(alt.position(), true);
    const int rollen = verticalScrollBar()->value();
    abschnitte_.clear();
    document()->clear();
    BaueUebersicht();
    QTextCursor neu(document());
    neu.setPosition(Dokumentstelle(anker));
    neu.setPosition(Dokumentstelle(stelle), QTextCursor::KeepAnchor);
    setTextCursor(neu);
    verticalScrollBar()->setValue(rollen);
}

int Ergebnistext::Dokumentstelle(int textstelle) const {
    // The shown position of a text index: in the run that holds it, else the start of
    // the next run.
    for (const Abschnitt& a : abschnitte_)
        if (textstelle >= a.text && textstelle <= a.text + a.laenge)
            return a.dokument + textstelle - a.text;
    for (const Abschnitt& a : abschnitte_)
        if (a.text > textstelle)
            return a.dokument;
    QTextCursor ende(document());
    ende.movePosition(QTextCursor::End);
    return ende.position();
}

void Ergebnistext::resizeEvent(QResizeEvent* event) {
    // Before the text edit lays the document out at the new width.
    breiteBekannt_ = true;
    PasseSpaltenAn();
    QTextEdit::resizeEvent(event);
}

int Ergebnistext::Textstelle(int dokumentPosition, bool anfang) const {
    // The run that holds the position; between runs (tabs, line and paragraph breaks) the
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
    const int anfang = auswahl.selectionStart();
    const int schluss = auswahl.selectionEnd();
    QTextCursor ende(document());
    ende.movePosition(QTextCursor::End);
    // From the document's start or to its end takes the text's first or last line end too.
    // Otherwise from the first to the last character of the text that is shown selected.
    int von = static_cast<int>(text_.size()), bis = 0;
    for (const Abschnitt& a : abschnitte_) {
        const int erster = std::max(anfang, a.dokument), hinter = std::min(schluss, a.dokument + a.laenge);
        if (erster < hinter) {
            von = std::min(von, a.text + erster - a.dokument);
            bis = std::max(bis, a.text + hinter - a.dokument);
        }
    }
    if (anfang == 0)
        von = 0;
    if (schluss >= ende.position())
        bis = static_cast<int>(text_.size());
    QString kopie = bis > von ? text_.mid(von, bis - von) : QString();
#ifndef Q_OS_WIN
    kopie.replace(ZeilenEnde, QStringLiteral("\n"));
#endif
    auto* daten = new QMimeData;
    daten->setText(kopie);
    return daten;
}

int Ergebnistext::SchnittKante() const {
    // The top of the line that the bottom edge cuts, looked for near the left edge: the
    // lines run across the whole width (the summary's columns are lines of one
    // paragraph), and there every line has its text.
    const int hoehe = viewport()->height();
    const int breite = viewport()->width();
    const QRect zeile = cursorRect(cursorForPosition(QPoint(breite / 16, hoehe - 1)));
    if (zeile.top() > 0 && zeile.top() < hoehe && zeile.bottom() >= hoehe)
        return zeile.top();
    return hoehe;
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
