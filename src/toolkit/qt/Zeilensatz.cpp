// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Zeilensatz.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace quellwart {

namespace {

using Art = Zusammenfassungszeile::Art;

}  // namespace

std::vector<Qtzeile> QtZeilen(const Zusammenfassung& z, const QString& text) {
    // The rows' byte positions as positions in the QString, counted along in one pass.
    std::vector<int> stelle(z.text.size() + 1, 0);
    int i = 0;
    for (std::size_t b = 0; b < z.text.size(); ++b) {
        stelle[b] = i;
        const auto c = static_cast<unsigned char>(z.text[b]);
        if ((c & 0xC0) != 0x80)
            i += c >= 0xF0 ? 2 : 1;  // a character beyond the BMP takes two UTF-16 units
    }
    stelle[z.text.size()] = static_cast<int>(text.size());
    const auto bei = [&](std::size_t b) { return stelle[std::min(b, z.text.size())]; };
    std::vector<Qtzeile> zeilen;
    zeilen.reserve(z.zeilen.size());
    for (const auto& r : z.zeilen) {
        Qtzeile q{r.art,
                  bei(r.zeile.anfang),
                  bei(r.zeile.Ende()),
                  bei(r.text.anfang),
                  bei(r.text.Ende()),
                  bei(r.antwort.anfang),
                  bei(r.antwort.Ende()),
                  0,
                  0};
        if (r.art == Art::Frage) {
            // The number: the line up to the question without the blanks around it.
            q.nummer = q.zeile;
            q.nummerEnde = q.text;
            while (q.nummer < q.nummerEnde && text[q.nummer] == u' ')
                ++q.nummer;
            while (q.nummerEnde > q.nummer && text[q.nummerEnde - 1] == u' ')
                --q.nummerEnde;
        }
        zeilen.push_back(std::move(q));
    }
    return zeilen;
}

Zeilenmasse MissZeilen(const std::vector<Qtzeile>& zeilen, const QString& text, const QFont& schrift) {
    const QFontMetricsF masse(schrift);
    Zeilenmasse m;
    m.abstand = 2 * masse.horizontalAdvance(u'M');
    m.fragen.assign(zeilen.size(), 0);
    m.antworten.assign(zeilen.size(), 0);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Qtzeile& z = zeilen[i];
        if (z.art != Art::Frage)
            continue;
        m.nummer = std::max(m.nummer, masse.horizontalAdvance(text.mid(z.nummer, z.nummerEnde - z.nummer) + u' '));
        m.fragen[i] = masse.horizontalAdvance(QStringView(text).mid(z.text, z.textEnde - z.text).toString());
        m.antworten[i] = masse.horizontalAdvance(QStringView(text).mid(z.antwort, z.antwortEnde - z.antwort).toString());
        m.frage = std::max(m.frage, m.fragen[i]);
        m.antwort = std::max(m.antwort, m.antworten[i]);
    }
    return m;
}

Zeilenspalten SpaltenFuer(const Zeilenmasse& m, qreal breite) {
    // The questions as wide as the longest one (a few pixels to spare) where that leaves
    // the answers their room (the longest answer, at most two fifths of the width); the
    // answers stand after them with a gap and take the rest. A column wraps only where
    // its longest text does not fit; without a width, nothing wraps.
    Zeilenspalten s;
    s.nummerBreite = std::ceil(m.nummer);
    qreal frage = std::ceil(m.frage) + 4;
    if (breite > 0) {
        const qreal antwort = std::min(m.antwort + 4, breite * 2 / 5);
        frage = std::floor(std::max(m.abstand + 1, std::min(frage, breite - s.nummerBreite - m.abstand - antwort)));
        const qreal rest = std::max(m.abstand, breite - s.nummerBreite - frage - m.abstand);
        s.frageBreite = m.frage <= frage ? 0 : frage;
        s.antwortBreite = m.antwort <= rest ? 0 : rest;
    }
    s.antwortX = s.nummerBreite + frage + m.abstand;
    return s;
}

// Greedy by words with whole-string measures: a line ends before the word that would
// pass the width; a word longer than the width stands on a line of its own. The blank
// at a line end is left out of both lines. A longer beginning of a line is never
// narrower than a shorter one, so the last blank that still fits is found by halving
// the blanks in question rather than by measuring up to each of them.
std::vector<std::pair<int, int>> Umbrechen(
    const QString& text, int anfang, int ende, qreal breite, const QFontMetricsF& masse, qreal ganz) {
    if (breite <= 0)
        return {{anfang, ende}};
    const auto Breite = [&](int von, int bis) {
        return masse.horizontalAdvance(QStringView(text).mid(von, bis - von).toString());
    };
    if (ganz >= 0 && ganz <= breite)
        return {{anfang, ende}};
    std::vector<std::pair<int, int>> zeilen;
    std::vector<int> luecken;  // the blanks after the line's first character
    int zeile = anfang;
    while (zeile < ende) {
        int bis = ende;
        if ((zeile == anfang && ganz >= 0) || Breite(zeile, ende) > breite) {
            luecken.clear();
            for (int i = text.indexOf(u' ', zeile + 1); i >= 0 && i < ende; i = text.indexOf(u' ', i + 1))
                luecken.push_back(i);
            // The first blank whose line up to it no longer fits; the one before it ends the line.
            std::size_t unten = 0, oben = luecken.size();
            while (unten < oben) {
                const std::size_t mitte = (unten + oben) / 2;
                if (Breite(zeile, luecken[mitte]) > breite)
                    oben = mitte;
                else
                    unten = mitte + 1;
            }
            // Without one that fits, the first word alone is too wide: it ends at the first blank.
            if (!luecken.empty())
                bis = luecken[unten > 0 ? unten - 1 : 0];
        }
        zeilen.push_back({zeile, bis});
        zeile = bis < ende ? bis + 1 : ende;
    }
    if (zeilen.empty())
        zeilen.push_back({anfang, ende});
    return zeilen;
}

}  // namespace quellwart
