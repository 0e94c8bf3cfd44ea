// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Ergebnistext.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace quellwart {

namespace {

using Art = Zusammenfassungszeile::Art;

const QString ZeilenEnde = QStringLiteral("\r\n");

// The reading size against the dialog font, the zoom's step and range, and where the
// zoom is kept.
constexpr qreal Lesegroesse = 1.25;
constexpr qreal ZoomSchritt = 1.1;
constexpr int ZoomKleinste = -4, ZoomGroesste = 10;
constexpr const char* ZoomSchluessel = "Ergebnistexte/Zoomstufe";
// Characters a line the text column is made for: paragraphs, and the summary's rows of
// number, question and answer. A line breaks at a blank before the measure, so its
// lines run a little shorter.
constexpr int LesemassAbsaetze = 74;
constexpr int LesemassZeilen = 88;
// A German sentence whose mean advance per character stands for that of the texts.
constexpr const char16_t* Probe =
    u"Die Ergiebigkeit des Brunnens hat sich seit seiner Herstellung deutlich verringert, "
    u"eine Untersuchung mit der Kamera zeigt Klüfte und Auflandungen im Brunnentiefsten.";

int& Stufe() {
    static int stufe =
        std::clamp(QSettings().value(QLatin1String(ZoomSchluessel), 0).toInt(), ZoomKleinste, ZoomGroesste);
    return stufe;
}

std::vector<Ergebnistext*>& Alle() {
    static std::vector<Ergebnistext*> alle;
    return alle;
}

// The scroll bar of a result text: its handle in a darker shade than its groove, so that
// it stands out. The darker palette goes to the style with what it draws, one palette for
// every result text while the scroll bars' own palette stays as it is: the style keeps
// its drawings by palette, and a palette of each scroll bar's own would give it new
// drawings to keep for every page built.
class Rollleiste : public QScrollBar {
public:
    Rollleiste() : QScrollBar(Qt::Vertical) {}

protected:
    void initStyleOption(QStyleOptionSlider* option) const override {
        QScrollBar::initStyleOption(option);
        const QPalette::ColorGroup gruppe = option->palette.currentColorGroup();
        static QPalette quelle, dunkel;
        static bool bekannt = false;
        if (!bekannt || !(option->palette == quelle)) {
            quelle = option->palette;
            dunkel = quelle;
            dunkel.setColor(QPalette::Button, dunkel.color(QPalette::Active, QPalette::Mid));
            bekannt = true;
        }
        option->palette = dunkel;
        option->palette.setCurrentColorGroup(gruppe);  // no copy of its own: the group is no part of the key
    }
};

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

// While the document is laid out, the field's scroll bar shows. The text edit lays the
// whole document out anew whenever its scroll bar comes or goes during a layout, as the
// field's width changes, even where the lines keep their width (they do here, at a fixed
// width); with the scroll bar already there nothing changes. Afterwards it shows only as
// needed again, which lays nothing out anew.
class Rollleistenhalt {
public:
    explicit Rollleistenhalt(QAbstractScrollArea& feld) : feld_(feld), vorher_(feld.verticalScrollBarPolicy()) {
        if (vorher_ == Qt::ScrollBarAsNeeded)
            feld_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    ~Rollleistenhalt() { feld_.setVerticalScrollBarPolicy(vorher_); }
    Rollleistenhalt(const Rollleistenhalt&) = delete;
    Rollleistenhalt& operator=(const Rollleistenhalt&) = delete;

private:
    QAbstractScrollArea& feld_;
    Qt::ScrollBarPolicy vorher_;
};

qreal Mittelbreite(const QFont& schrift) {
    // Measured once per font: each result text asks for it when it is made.
    static QFont gemessen;
    static qreal breite = -1;
    if (breite < 0 || schrift != gemessen) {
        const QString probe = QString::fromUtf16(Probe);
        breite = QFontMetricsF(schrift).horizontalAdvance(probe) / probe.size();
        gemessen = schrift;
    }
    return breite;
}

}  // namespace

Ergebnistext::Ergebnistext(Form form, QWidget* parent) : QTextEdit(parent), form_(form) {
    Alle().push_back(this);
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    // The caret moves by keyboard through the text (reading by line), Tab leaves it.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    document()->setDocumentMargin(10);
    // The document is laid out at one width whether the scroll bar shows or not (it shows
    // only when the text is longer than the field): a scroll bar coming or going lays
    // nothing out anew.
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // No layout before the widget has its width.
    document()->setPageSize(QSizeF(0, 0));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new Rollleiste);
    // Zoom as in any reader, wherever the focus is on the page.
    const auto Taste = [this](QKeySequence folge, int richtung) {
        auto* kurz = new QShortcut(folge, this);
        kurz->setContext(Qt::WindowShortcut);
        QObject::connect(kurz, &QShortcut::activated, this, [richtung] { Zoome(richtung); });
    };
    Taste(QKeySequence::ZoomIn, 1);
    Taste(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    Taste(QKeySequence::ZoomOut, -1);
    Taste(QKeySequence(Qt::CTRL | Qt::Key_0), 0);
    SetzeSchrift();
}

Ergebnistext::~Ergebnistext() { std::erase(Alle(), this); }

int Ergebnistext::Zoomstufe() { return Stufe(); }

void Ergebnistext::Zoome(int richtung) {
    int& stufe = Stufe();
    const int neu = richtung == 0 ? 0 : std::clamp(stufe + (richtung > 0 ? 1 : -1), ZoomKleinste, ZoomGroesste);
    if (neu == stufe)
        return;
    stufe = neu;
    QSettings().setValue(QLatin1String(ZoomSchluessel), stufe);
    for (Ergebnistext* text : Alle())
        text->SetzeSchrift();
}

QFont Ergebnistext::Leseschrift() const {
    // The texts are Latin letters: their glyphs taken straight from the font, without a
    // shaping pass, which is most of the cost of laying such a text out.
    QFont schrift = font();
    const qreal faktor = Lesegroesse * std::pow(ZoomSchritt, Stufe());
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    else
        schrift.setPixelSize(qRound(schrift.pixelSize() * faktor));
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
    return schrift;
}

int Ergebnistext::Hoechstbreite() const {
    // Asked by every layout pass: measured once per reading font.
    const QFont schrift = Leseschrift();
    if (hoechstbreite_ < 0 || schrift != hoechstbreiteSchrift_) {
        const int mass = form_ == Form::Absaetze ? LesemassAbsaetze : LesemassZeilen;
        hoechstbreite_ = static_cast<int>(std::ceil(mass * Mittelbreite(schrift))) +
                         2 * static_cast<int>(document()->documentMargin());
        hoechstbreiteSchrift_ = schrift;
    }
    return hoechstbreite_ + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

QSize Ergebnistext::sizeHint() const { return QSize(Hoechstbreite(), QTextEdit::sizeHint().height()); }

int Ergebnistext::Textbreite() const {
    return std::max(1, width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width());
}

void Ergebnistext::SetzeSchrift() {
    document()->setDefaultFont(Leseschrift());
    // The column grows with the font, not with the screen.
    setMaximumWidth(Hoechstbreite());
    updateGeometry();
    if (gebaut_) {
        gebauteSpalten_ = {};  // measured anew in the new font
        Baue();
    }
}

void Ergebnistext::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // The text edit gives the document the widget's font on every change.
    if (event->type() == QEvent::FontChange)
        SetzeSchrift();
}

void Ergebnistext::SetzeText(const QString& text) {
    text_ = text;
    mitZeilen_ = false;
    zeilen_.clear();
    masseBekannt_ = false;
    gebaut_ = false;
    Baue();
}

void Ergebnistext::SetzeZusammenfassung(const Zusammenfassung& z) {
    text_ = QString::fromStdString(z.text);
    zeilen_ = QtZeilen(z, text_);
    masseBekannt_ = false;
    mitZeilen_ = true;
    gebaut_ = false;
    document()->clear();
    abschnitte_.clear();
    // Built when the widget has its width, at that width.
    if (breiteBekannt_)
        Baue();
}

void Ergebnistext::Baue() {
    // Keeps the caret, the selection and the scroll position of a text shown before.
    const bool behalten = gebaut_;
    const QTextCursor alt = textCursor();
    const int anker = behalten ? Textstelle(alt.anchor(), true) : 0;
    const int stelle = behalten ? Textstelle(alt.position(), true) : 0;
    const int rollen = behalten ? verticalScrollBar()->value() : 0;
    ++fassung_;
    {
        const Rollleistenhalt halt(*this);
        abschnitte_.clear();
        document()->clear();
        if (breiteBekannt_ && lineWrapColumnOrWidth() != Textbreite())
            setLineWrapColumnOrWidth(Textbreite());
        if (mitZeilen_)
            BaueZeilen();
        else
            BaueAbsaetze();
    }
    gebaut_ = true;
    QTextCursor neu(document());
    neu.setPosition(Dokumentstelle(anker));
    neu.setPosition(Dokumentstelle(stelle), QTextCursor::KeepAnchor);
    setTextCursor(neu);
    verticalScrollBar()->setValue(rollen);
    horizontalScrollBar()->setValue(0);
}

void Ergebnistext::BaueAbsaetze() {
    // Each line a paragraph; in the evaluation with half a line of room below it.
    QTextBlockFormat absatz;
    if (form_ == Form::Absaetze)
        absatz.setBottomMargin(QFontMetricsF(Leseschrift()).lineSpacing() / 2);
    QTextCursor cursor(document());
    // The empty document's block takes its format first, so that the text goes in as one
    // insertion: then the layout is done lazily, what is seen first.
    cursor.setBlockFormat(absatz);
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

void Ergebnistext::BaueZeilen() {
    // One paragraph a row. A question row is its number, the question, a tab to the
    // answers' column and the answer. Where a question or its answer is wider than its
    // column, it is wrapped here, at its blanks, into lines of the paragraph (separated by
    // line separators) that begin with a tab to the questions' or two to the answers'
    // column. (Tab stops count from the start of each line.) Plain paragraphs rather than
    // a table: a table's layout handles every cell many times over.
    const QFont schrift = Leseschrift();
    const QFontMetricsF masse(schrift);
    const qreal margin = document()->documentMargin();
    const qreal breite = breiteBekannt_ ? Textbreite() - 2 * margin : 0;
    // The rows as set last, for a summary, font and width: the summary page is made anew
    // each time it is opened, mostly for the same summary at the same width, and takes
    // the rows set from here then rather than measuring and wrapping them again.
    enum class Formart { Frage, Schattiert, Titel };
    struct Format {
        int absatz;
        Formart art;
        int von = 0, bis = 0;  // a bold title's document positions
    };
    struct Satz {
        QString text;
        std::vector<Qtzeile> zeilen;
        QFont schrift;
        qreal breite = -1;
        Zeilenmasse masse;
        Zeilenspalten spalten;
        QString alles;
        std::vector<Abschnitt> abschnitte;
        std::vector<Format> formate;
    };
    static Satz satz;
    if (satz.breite != breite || satz.schrift != schrift || satz.text != text_ || satz.zeilen != zeilen_) {
        satz = {};
        satz.masse = Masse();
        satz.spalten = SpaltenFuer(satz.masse, breite);
        const Zeilenspalten& spalten = satz.spalten;
        QString& alles = satz.alles;
        alles.reserve(text_.size() + 64);
        int position = 0;
        const auto Lauf = [&](int anfang, int ende) {
            satz.abschnitte.push_back({position, anfang, ende - anfang});
            alles += QStringView(text_).mid(anfang, ende - anfang);
            position += ende - anfang;
        };
        const auto Zeichen = [&](QChar c) {
            alles += c;
            ++position;
        };
        int inAbschnitt = 0;
        for (std::size_t absatz = 0; absatz < zeilen_.size(); ++absatz) {
            const Qtzeile& z = zeilen_[absatz];
            if (absatz > 0)
                Zeichen(QChar::ParagraphSeparator);
            const int nr = static_cast<int>(absatz);
            switch (z.art) {
            case Art::Leer:
                Lauf(z.zeile, z.zeilenEnde);
                break;
            case Art::Titel:
            case Art::Abschnitt: {
                inAbschnitt = 0;
                const int von = position;
                Lauf(z.text, z.textEnde);
                satz.formate.push_back({nr, Formart::Titel, von, position});
                break;
            }
            case Art::Frage: {
                satz.formate.push_back({nr, inAbschnitt++ % 2 ? Formart::Schattiert : Formart::Frage});
                const auto fragen =
                    Umbrechen(text_, z.text, z.textEnde, spalten.frageBreite, masse, satz.masse.fragen[absatz]);
                const auto antworten = Umbrechen(
                    text_, z.antwort, z.antwortEnde, spalten.antwortBreite, masse, satz.masse.antworten[absatz]);
                // The number at its right tab, the question at the next; a wrapped question's
                // further lines begin with the tabs to the questions' column.
                Zeichen(u'\t');
                Lauf(z.nummer, z.nummerEnde);
                Zeichen(u'\t');
                Lauf(z.text, fragen.front().second);
                for (std::size_t k = 1; k < fragen.size(); ++k) {
                    Zeichen(QChar::LineSeparator);
                    Zeichen(u'\t');
                    Zeichen(u'\t');
                    Lauf(fragen[k].first, fragen[k].second);
                }
                // The answer begins on the question's last line: the shown text reads in the
                // text's order, number, question, answer, also for assistive technology.
                for (std::size_t k = 0; k < antworten.size(); ++k) {
                    if (k > 0) {
                        Zeichen(QChar::LineSeparator);
                        Zeichen(u'\t');
                        Zeichen(u'\t');
                    }
                    Zeichen(u'\t');
                    Lauf(antworten[k].first, antworten[k].second);
                }
                break;
            }
            }
        }
        satz.text = text_;
        satz.zeilen = zeilen_;
        satz.schrift = schrift;
        satz.breite = breite;
    } else if (!masseBekannt_ || masseSchrift_ != schrift) {
        masse_ = satz.masse;
        masseSchrift_ = schrift;
        masseBekannt_ = true;
    }
    const Zeilenspalten& spalten = satz.spalten;
    gebauteSpalten_ = spalten;
    abschnitte_ = satz.abschnitte;

    QTextBlockFormat frageFormat;
    // The numbers right-aligned before the questions' column, then the questions' and the
    // answers' columns.
    const qreal luecke = masse.horizontalAdvance(u' ');
    frageFormat.setTabPositions({QTextOption::Tab(spalten.nummerBreite - luecke, QTextOption::RightTab),
                                 QTextOption::Tab(spalten.nummerBreite, QTextOption::LeftTab),
                                 QTextOption::Tab(spalten.antwortX, QTextOption::LeftTab)});
    frageFormat.setTopMargin(1);
    frageFormat.setBottomMargin(1);
    // Every other row of a section shaded, so that the eye follows a row to its answer.
    QTextBlockFormat schattiert = frageFormat;
    schattiert.setBackground(palette().color(QPalette::Base).darker(106));
    QTextBlockFormat titelFormat;
    titelFormat.setTopMargin(masse.lineSpacing() / 4);
    titelFormat.setBottomMargin(masse.lineSpacing() / 4);
    const auto FormatVon = [&](Formart art) -> const QTextBlockFormat& {
        return art == Formart::Titel ? titelFormat : art == Formart::Schattiert ? schattiert : frageFormat;
    };

    // Text and formats in one edit: the layout hears of the change once, at its end, and
    // lays the new document out once (each format set on its own would lay out anew all
    // the rows up to its own).
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.insertText(satz.alles);
    // The rows' formats, paragraph by paragraph.
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    QTextBlock block = document()->begin();
    int nummer = 0;
    for (const Format& f : satz.formate) {
        for (; nummer < f.absatz && block.isValid(); ++nummer)
            block = block.next();
        QTextCursor c(block);
        c.setBlockFormat(FormatVon(f.art));
        if (f.bis > f.von) {
            c.setPosition(f.von);
            c.setPosition(f.bis, QTextCursor::KeepAnchor);
            c.mergeCharFormat(fett);
        }
    }
    cursor.endEditBlock();
}

void Ergebnistext::PasseBreiteAn() {
    // A new width lays the document out once at it; the summary is built anew only where
    // its columns or wraps change.
    if (!gebaut_) {
        if (!text_.isEmpty() || mitZeilen_)
            Baue();
        return;
    }
    if (mitZeilen_) {
        const Zeilenspalten spalten = SpaltenFuer(Masse(), Textbreite() - 2 * document()->documentMargin());
        if (spalten != gebauteSpalten_) {
            Baue();
            return;
        }
    }
    if (lineWrapColumnOrWidth() != Textbreite()) {
        const Rollleistenhalt halt(*this);
        setLineWrapColumnOrWidth(Textbreite());
    }
}

const Zeilenmasse& Ergebnistext::Masse() {
    const QFont schrift = Leseschrift();
    if (!masseBekannt_ || schrift != masseSchrift_) {
        masse_ = MissZeilen(zeilen_, text_, schrift);
        masseSchrift_ = schrift;
        masseBekannt_ = true;
    }
    return masse_;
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
    // Before the text edit adjusts its scroll bars to the new size.
    if (Textbreite() != lineWrapColumnOrWidth() || !breiteBekannt_) {
        breiteBekannt_ = true;
        PasseBreiteAn();
    }
    QTextEdit::resizeEvent(event);
}

void Ergebnistext::showEvent(QShowEvent* event) {
    if (!gebaut_)
        Baue();
    QTextEdit::showEvent(event);
}

void Ergebnistext::keyPressEvent(QKeyEvent* event) {
    if (!gebaut_)
        Baue();
    QTextEdit::keyPressEvent(event);
}

void Ergebnistext::wheelEvent(QWheelEvent* event) {
    // Ctrl with the wheel zooms every result text as the keys do, not this document alone.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() != 0)
            Zoome(event->angleDelta().y() > 0 ? 1 : -1);
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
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
    // Looked for once for a document, scroll position and size: each repaint of a part
    // of the field asks again, and finding the line is a walk through the layout.
    const int hoehe = viewport()->height();
    const int breite = viewport()->width();
    const Kante::Fuer fuer{fassung_, lineWrapColumnOrWidth(), verticalScrollBar()->value(), breite, hoehe};
    if (fuer == kante_.fuer)
        return kante_.oben;
    kante_.fuer = fuer;
    const QRect zeile = cursorRect(cursorForPosition(QPoint(breite / 16, hoehe - 1)));
    kante_.oben = zeile.top() > 0 && zeile.top() < hoehe && zeile.bottom() >= hoehe ? zeile.top() : hoehe;
    return kante_.oben;
}

void Ergebnistext::paintEvent(QPaintEvent* event) {
    // The document's margin holds nothing but the field's base, which the viewport has
    // filled already: a paint of the margin alone (the focus ring coming or going at the
    // field's edge) lays out and draws no text.
    const qreal rand = document()->documentMargin();
    const QRectF text = QRectF(QPointF(rand, rand), document()->size() - QSizeF(2 * rand, 2 * rand))
                            .translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    if (!event->region().intersects(text.toAlignedRect()))
        return;
    QTextEdit::paintEvent(event);
    // A line cut by the bottom edge is left out until it is scrolled into view whole.
    const int kante = SchnittKante();
    if (kante >= viewport()->height())
        return;
    QPainter maler(viewport());
    maler.fillRect(QRect(0, kante, viewport()->width(), viewport()->height() - kante),
                   viewport()->palette().brush(QPalette::Base));
}

}  // namespace quellwart
