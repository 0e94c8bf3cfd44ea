// SPDX-License-Identifier: GPL-3.0-or-later
// The start page: the title in its box, author and disclaimer, the two buttons, and the
// well's fields with "Öffnen…" under them; the whole scrolls where the window is too small.

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "model/Zeichen.h"
#include "toolkit/qt/Anordner.h"
#include "toolkit/qt/Seitenlayouts.h"

namespace quellwart {

namespace {

// The start page's fields of the well, each beside its label.
QLayout* Brunnenfelder(const Anordner& a) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> felder = {{
        {start::BrunnenLabelName, start::BrunnenFeldName},
        {start::StandortLabelName, start::StandortFeldName},
        {start::BearbeiterLabelName, start::BearbeiterFeldName},
        {start::DatumLabelName, start::DatumFeldName},
    }};
    auto* raster = new QGridLayout;
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(8);
    int zeile = 0;
    for (const auto& [labelName, feldName] : felder) {
        auto* label = static_cast<QLabel*>(a.Widget(labelName));
        QWidget* feld = a.Widget(feldName);
        // The label names its field, for the keyboard and for assistive technology.
        label->setBuddy(feld);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        raster->addWidget(label, zeile, 0);
        raster->addWidget(feld, zeile, 1, feldName == start::DatumFeldName ? Qt::AlignLeft : Qt::Alignment());
        ++zeile;
    }
    raster->setColumnStretch(1, 1);
    return raster;
}

}  // namespace

void OrdneStartseiteAn(const Anordner& a) {
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(16, 16, 16, 16);
    spalte->setSpacing(16);
    spalte->addStretch(1);

    // The title in a box of about 70 per cent of the page's width.
    auto* titelZeile = new QHBoxLayout;
    auto* titelZelle = new Zelle;
    auto* titelLayout = new QVBoxLayout(titelZelle);
    titelLayout->setContentsMargins(0, 0, 0, 0);
    titelLayout->addWidget(a.Widget(start::TitelName));
    titelZeile->addStretch(15);
    titelZeile->addWidget(titelZelle, 70);
    titelZeile->addStretch(15);
    spalte->addLayout(titelZeile);

    spalte->addWidget(a.Widget(start::AutorName));
    spalte->addWidget(a.Widget(start::HaftungName));
    static_cast<QLabel*>(a.Widget(start::HaftungName))->setAlignment(Qt::AlignCenter);
    spalte->addSpacing(24);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(48);
    knoepfe->addStretch(1);
    for (std::string_view name : {start::KnopfStartName, start::KnopfEndeName}) {
        auto* knopf = a.Widget(name);
        knopf->setMinimumWidth(std::max(240, knopf->sizeHint().width() + 40));
        SetzeKnopfhoehe(knopf);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);

    // The well's fields under the buttons, "Öffnen…" at their right edge.
    spalte->addSpacing(24);
    auto* felder = new QVBoxLayout;
    felder->setContentsMargins(0, 0, 0, 0);
    felder->setSpacing(12);
    felder->addLayout(Brunnenfelder(a));
    auto* oeffnen = new QHBoxLayout;
    oeffnen->addStretch(1);
    auto* knopfOeffnen = a.Widget(start::KnopfOeffnenName);
    knopfOeffnen->setMinimumWidth(std::max(160, knopfOeffnen->sizeHint().width() + 24));
    SetzeKnopfhoehe(knopfOeffnen);
    oeffnen->addWidget(knopfOeffnen);
    felder->addLayout(oeffnen);
    spalte->addLayout(Zentriert(felder, 560));
    spalte->addStretch(2);

    auto* seitenLayout = new QVBoxLayout(&a.seite);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->addWidget(a.Rollbereich(inhalt, QWIDGETSIZE_MAX));
}

}  // namespace quellwart
