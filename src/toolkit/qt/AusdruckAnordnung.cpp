// SPDX-License-Identifier: GPL-3.0-or-later
// The print page: a white sheet with its labels at fixed places, as large as its labels.

#include <QFont>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <array>
#include <string_view>

#include "model/AuswertungSeite.h"
#include "toolkit/qt/Anordner.h"

namespace quellwart {

namespace {

// Places of the print page's labels, in 1/1440 inch: left, top, width, height.
struct Platz {
    std::string_view name;
    int links, oben, breite, hoehe;
};
constexpr std::array<Platz, 3> AusdruckPlaetze = {{
    {ausdruck::Ueberschrift, 960, 720, 10095, 735},
    {ausdruck::Text, 960, 1560, 10095, 9495},
    {ausdruck::Uebersicht, 600, 0, 10695, 11055},
}};
constexpr int TwipsProPixel = 15;  // at 96 dots per inch

}  // namespace

void OrdneAusdruckAn(const Anordner& a) {
    QtSeite& seite = a.seite;
    // Measured in the font it is printed in: text copied from the PDF reads as plain
    // letters, so the print draws without ligatures (a font without a shaping pass).
    QFont schrift = seite.font();
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
    seite.setFont(schrift);
    // White sheet with the labels at fixed places; it exists to be printed.
    QPalette weiss = seite.palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    seite.setPalette(weiss);
    seite.setAutoFillBackground(true);
    for (const auto& platz : AusdruckPlaetze) {
        auto* label = a.Widget(platz.name);
        label->setPalette(weiss);
        label->setAutoFillBackground(true);
    }
    static_cast<QLabel*>(a.Widget(ausdruck::Ueberschrift))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PasseAusdruckAn(a);
}

void PasseAusdruckAn(const Anordner& a, std::string_view geaendert) {
    // Each label keeps its place and width and grows downwards when its text needs it;
    // the page is as large as its labels, so that its image holds all of them. Only the
    // label whose text changed is measured again.
    QRect alles;
    for (const auto& platz : AusdruckPlaetze) {
        auto* label = a.Widget(platz.name);
        if (geaendert.empty() || geaendert == platz.name) {
            const int breite = platz.breite / TwipsProPixel;
            const int hoehe = std::max(platz.hoehe / TwipsProPixel, label->heightForWidth(breite));
            label->setGeometry(platz.links / TwipsProPixel, platz.oben / TwipsProPixel, breite, hoehe);
        }
        alles = alles.united(label->geometry());
    }
    const int rand = 600 / TwipsProPixel;
    a.seite.resize(alles.right() + rand, alles.bottom() + rand);
}

}  // namespace quellwart
