// SPDX-License-Identifier: GPL-3.0-or-later
// The summary page: heading, the well's line, the result text and the buttons in the
// text's column, centred.

#include <QVBoxLayout>

#include <algorithm>

#include "model/UebersichtSeite.h"
#include "toolkit/qt/Anordner.h"
#include "toolkit/qt/Ergebnistext.h"
#include "toolkit/qt/Seitenlayouts.h"

namespace quellwart {

void OrdneUebersichtAn(const Anordner& a) {
    // Heading, the well's line, text and buttons in the text's column, centred; the save
    // buttons on the left of the row, the button at the right edge of the column.
    auto* text = static_cast<Ergebnistext*>(a.Widget(uebersicht::TextLabel));
    auto* ueberschrift = a.Widget(uebersicht::Ueberschrift);
    auto* knopf = a.Widget(uebersicht::Knopf);
    knopf->setMinimumWidth(std::max(220, knopf->sizeHint().width() + 24));
    SetzeKnopfhoehe(knopf);

    auto* spalte = new QVBoxLayout;
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(12);
    FuegeLabel(spalte, ueberschrift);
    FuegeLabel(spalte, a.Widget(BrunnenzeileName(a.Art())));
    spalte->addWidget(text, 1);
    auto* unten = a.Ablagezeile(false);
    unten->addStretch(1);
    unten->addWidget(knopf);
    spalte->addLayout(unten);
    auto* inhalt = new Textspalte(text);
    inhalt->setLayout(spalte);

    auto* seitenLayout = new QVBoxLayout(&a.seite);
    seitenLayout->setContentsMargins(12, 16, 12, 12);
    seitenLayout->addLayout(Zentriert(inhalt), 1);
}

}  // namespace quellwart
