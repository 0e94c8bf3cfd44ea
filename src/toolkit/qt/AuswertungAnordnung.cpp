// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation page: the well's line, heading, the result text and the buttons in one
// column of the text's reading measure, centred.

#include <QVBoxLayout>

#include "model/AuswertungSeite.h"
#include "toolkit/qt/Anordner.h"
#include "toolkit/qt/Ergebnistext.h"
#include "toolkit/qt/Seitenlayouts.h"

namespace quellwart {

void OrdneAuswertungAn(const Anordner& a) {
    using namespace auswertung;
    // The well's line, heading, text and buttons in one column of the text's reading
    // measure, centred.
    auto* ergebnis = static_cast<Ergebnistext*>(a.Widget(Ergebnis));
    auto* ueberschrift = a.Widget(Ueberschrift);

    // Every button of the page in the order of the page's make-up, all of one width,
    // wrapping into further rows where the column is too narrow for one, the save buttons
    // last; the two switch buttons share their place, only one of them is visible.
    auto* knoepfe = new Knopffluss(12);
    for (const auto& e : Aufbau(a.Art()).elemente) {
        if (e.art != Elementart::Knopf)
            continue;
        auto* knopf = a.Widget(e.name);
        SetzeKnopfhoehe(knopf);
        knoepfe->addWidget(knopf);
    }

    auto* spalte = new QVBoxLayout;
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(16);
    FuegeLabel(spalte, a.Widget(BrunnenzeileName(a.Art())));
    FuegeLabel(spalte, ueberschrift);
    spalte->addWidget(ergebnis, 1);
    spalte->addLayout(knoepfe);
    auto* inhalt = new Textspalte(ergebnis);
    inhalt->setLayout(spalte);

    auto* seitenLayout = new QVBoxLayout(&a.seite);
    seitenLayout->setContentsMargins(12, 16, 12, 12);
    seitenLayout->addLayout(Zentriert(inhalt), 1);
}

}  // namespace quellwart
