// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Zeilenlabel.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace quellwart {

using Art = Zusammenfassungszeile::Art;

namespace {

// A bold line drawn into a PDF file: the regular face's letters struck twice, a little
// apart, each letter moved on by that much, so that they stand about as heavy and as
// wide as the bold face's on paper. The file then embeds one face instead of two: a
// face costs as much to embed as everything else on the three documents' pages, the
// bold letters being few. The text copied from the file reads as before.
void ZeichneFettInPdf(QPainter& maler, QPointF grundlinie, const QString& text, const QFont& schrift) {
    const QRawFont grund = QRawFont::fromFont(schrift);
    const QList<quint32> zeichen = grund.glyphIndexesForString(text);
    const QList<QPointF> weiten = grund.advancesForGlyphIndexes(zeichen);
    // The bold face's strokes are about a fifteenth of the size thicker than the regular's.
    const qreal versatz = grund.pixelSize() / 15.0;
    QList<QPointF> orte;
    orte.reserve(zeichen.size());
    QPointF ort = grundlinie;
    for (const QPointF& weite : weiten) {
        orte.push_back(ort);
        ort += weite + QPointF(versatz, 0);
    }
    QGlyphRun lauf;
    lauf.setRawFont(grund);
    lauf.setGlyphIndexes(zeichen);
    lauf.setPositions(orte);
    maler.drawGlyphRun(QPointF(0, 0), lauf);
    maler.drawGlyphRun(QPointF(versatz, 0), lauf);
}

bool InPdf(const QPainter& maler) {
    const QPaintEngine* antrieb = maler.paintEngine();
    return antrieb && antrieb->type() == QPaintEngine::Pdf;
}

}  // namespace

Zeilenlabel::Zeilenlabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void Zeilenlabel::SetzeZusammenfassung(const Zusammenfassung& z) {
    const QString text = QString::fromStdString(z.text);
    QLabel::setText(text);
    zeilen_ = QtZeilen(z, text);
    gesetzt_.breite = -1;
    updateGeometry();
    update();
}

void Zeilenlabel::setText(const QString& text) {
    zeilen_.clear();
    gesetzt_.breite = -1;
    QLabel::setText(text);
}

int Zeilenlabel::heightForWidth(int breite) const {
    if (zeilen_.empty())
        return QLabel::heightForWidth(breite);
    const QMargins rand = contentsMargins();
    return Gesetzte(breite - rand.left() - rand.right()).hoehe + rand.top() + rand.bottom();
}

QSize Zeilenlabel::sizeHint() const {
    if (zeilen_.empty())
        return QLabel::sizeHint();
    return QSize(width(), heightForWidth(width()));
}

QSize Zeilenlabel::minimumSizeHint() const {
    if (zeilen_.empty())
        return QLabel::minimumSizeHint();
    return QSize(0, heightForWidth(width()));
}

void Zeilenlabel::paintEvent(QPaintEvent* event) {
    if (zeilen_.empty())
        return QLabel::paintEvent(event);
    QPainter maler(this);
    maler.setPen(palette().color(QPalette::WindowText));
    const QMargins rand = contentsMargins();
    QFont fett = font();
    fett.setBold(true);
    const bool pdf = InPdf(maler);
    for (const auto& stueck : Gesetzte(width() - rand.left() - rand.right()).stuecke) {
        const QPointF grundlinie = stueck.grundlinie + QPointF(rand.left(), rand.top());
        if (stueck.fett && pdf) {
            ZeichneFettInPdf(maler, grundlinie, stueck.text, font());
            continue;
        }
        maler.setFont(stueck.fett ? fett : font());
        maler.drawText(grundlinie, stueck.text);
    }
}

const Zeilenlabel::Gesetzt& Zeilenlabel::Gesetzte(int breite) const {
    if (gesetzt_.breite != breite || gesetzt_.schrift != font() || gesetzt_.text != text()) {
        gesetzt_.satz = Satz(breite);
        gesetzt_.breite = breite;
        gesetzt_.schrift = font();
        gesetzt_.text = text();
    }
    return gesetzt_.satz;
}

Zeilenlabel::Gesetzt Zeilenlabel::Satz(int breite) const {
    // As the summary page: numbers right-aligned, questions after them, the answers in
    // one column; a long question or answer wraps at its blanks inside its own column.
    // Section titles and the heading bold.
    Gesetzt satz;
    const QString text = this->text();
    const QFont schrift = font();
    QFont fett = schrift;
    fett.setBold(true);
    const QFontMetricsF masse(schrift), fettMasse(fett);
    const Zeilenspalten spalten = SpaltenFuer(zeilen_, text, schrift, breite);
    const auto Setze = [&](int anfang, int ende, qreal breite, qreal x, qreal oben) {
        const auto zeilen = Umbrechen(text, anfang, ende, breite, masse);
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            satz.stuecke.push_back({text.mid(zeilen[i].first, zeilen[i].second - zeilen[i].first),
                                    QPointF(x, oben + double(i) * masse.lineSpacing() + masse.ascent()),
                                    false});
        return zeilen.size();
    };
    qreal y = 0;
    for (const Qtzeile& z : zeilen_) {
        switch (z.art) {
        case Art::Leer:
            y += masse.lineSpacing();
            break;
        case Art::Titel:
        case Art::Abschnitt:
            satz.stuecke.push_back({text.mid(z.text, z.textEnde - z.text), QPointF(0, y + fettMasse.ascent()), true});
            y += fettMasse.lineSpacing();
            break;
        case Art::Frage: {
            const QString nummer = text.mid(z.nummer, z.nummerEnde - z.nummer);
            const qreal luecke = masse.horizontalAdvance(u' ');
            satz.stuecke.push_back(
                {nummer,
                 QPointF(spalten.nummerBreite - luecke - masse.horizontalAdvance(nummer), y + masse.ascent()),
                 false});
            const std::size_t fragen =
                std::max<std::size_t>(1, Setze(z.text, z.textEnde, spalten.frageBreite, spalten.nummerBreite, y));
            // The answer on the question's last line, as on the page, so that the row
            // reads number, question, answer.
            const qreal antwortOben = y + double(fragen - 1) * masse.lineSpacing();
            const std::size_t antworten =
                Setze(z.antwort, z.antwortEnde, spalten.antwortBreite, spalten.antwortX, antwortOben);
            y += double(std::max<std::size_t>(fragen, fragen - 1 + antworten)) * masse.lineSpacing();
            break;
        }
        }
    }
    satz.hoehe = static_cast<int>(std::ceil(y));
    return satz;
}

}  // namespace quellwart
