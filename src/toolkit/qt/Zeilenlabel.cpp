// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Zeilenlabel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quellwart {

using Art = Zusammenfassungszeile::Art;

namespace {

// The section titles and the heading on paper: the text's own face, underlined. A bold
// face would be a second font embedded in every PDF file and print job, which costs the
// print more than all its pages' text.
QFont Titelschrift(QFont schrift) {
    schrift.setUnderline(true);
    return schrift;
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
    const QFont titel = Titelschrift(font());
    for (const auto& stueck : Gesetzte(width() - rand.left() - rand.right()).stuecke) {
        maler.setFont(stueck.titel ? titel : font());
        maler.drawText(stueck.grundlinie + QPointF(rand.left(), rand.top()), stueck.text);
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
    // Section titles and the heading underlined.
    Gesetzt satz;
    const QString text = this->text();
    const QFont schrift = font();
    const QFontMetricsF masse(schrift), titelMasse(Titelschrift(schrift));
    // Each question and answer measured once: for the columns, and as its whole width
    // for the wrapping, which then measures only where a line must end.
    const Zeilenmasse gemessen = MissZeilen(zeilen_, text, schrift);
    const Zeilenspalten spalten = SpaltenFuer(gemessen, breite);
    const auto Setze = [&](int anfang, int ende, qreal breite, qreal ganz, qreal x, qreal oben) {
        const auto zeilen = Umbrechen(text, anfang, ende, breite, masse, ganz);
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            satz.stuecke.push_back({text.mid(zeilen[i].first, zeilen[i].second - zeilen[i].first),
                                    QPointF(x, oben + double(i) * masse.lineSpacing() + masse.ascent()),
                                    false});
        return zeilen.size();
    };
    qreal y = 0;
    for (std::size_t zeile = 0; zeile < zeilen_.size(); ++zeile) {
        const Qtzeile& z = zeilen_[zeile];
        switch (z.art) {
        case Art::Leer:
            y += masse.lineSpacing();
            break;
        case Art::Titel:
        case Art::Abschnitt:
            satz.stuecke.push_back({text.mid(z.text, z.textEnde - z.text), QPointF(0, y + titelMasse.ascent()), true});
            y += titelMasse.lineSpacing();
            break;
        case Art::Frage: {
            const QString nummer = text.mid(z.nummer, z.nummerEnde - z.nummer);
            const qreal luecke = masse.horizontalAdvance(u' ');
            satz.stuecke.push_back(
                {nummer,
                 QPointF(spalten.nummerBreite - luecke - masse.horizontalAdvance(nummer), y + masse.ascent()),
                 false});
            const std::size_t fragen = std::max<std::size_t>(
                1, Setze(z.text, z.textEnde, spalten.frageBreite, gemessen.fragen[zeile], spalten.nummerBreite, y));
            // The answer on the question's last line, as on the page, so that the row
            // reads number, question, answer.
            const qreal antwortOben = y + double(fragen - 1) * masse.lineSpacing();
            const std::size_t antworten = Setze(z.antwort,
                                                z.antwortEnde,
                                                spalten.antwortBreite,
                                                gemessen.antworten[zeile],
                                                spalten.antwortX,
                                                antwortOben);
            y += double(std::max<std::size_t>(fragen, fragen - 1 + antworten)) * masse.lineSpacing();
            break;
        }
        }
    }
    satz.hoehe = static_cast<int>(std::ceil(y));
    return satz;
}

}  // namespace quellwart
