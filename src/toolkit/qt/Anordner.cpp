// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Anordner.h"

#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "toolkit/qt/Seitenlayouts.h"

namespace quellwart {

Seite Anordner::Art() const { return seite.seite_; }

QWidget* Anordner::Widget(std::string_view name) const { return seite.Finde(name).widget; }

QLabel* Anordner::Beschriftung(std::string_view option) const { return seite.Finde(option).beschriftung; }

QScrollArea* Anordner::Rollbereich(QWidget* inhalt, int maxBreite) const {
    return seite.Rollbereich(inhalt, maxBreite);
}

// The row has no parent yet: the caller adds it to a layout, which then owns it.
QBoxLayout* Anordner::Ablagezeile(bool rechts) const {
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    // The stretch goes in before the buttons and takes up the spare width, which pushes them to
    // the right.
    if (rechts)
        zeile->addStretch(1);
    for (const auto& e : Aufbau(Art()).elemente) {
        if (e.art != Elementart::Knopf || !e.ablage)
            continue;
        auto* knopf = Widget(e.name);
        // A width hint of 100 gives 124 and so the minimum of 140; a hint of 130 gives 154.
        knopf->setMinimumWidth(std::max(140, knopf->sizeHint().width() + 24));
        SetzeKnopfhoehe(knopf);
        zeile->addWidget(knopf);
    }
    return zeile;
}

const Steuerelement& Anordner::Eintrag(std::string_view name) const {
    for (const auto& e : Aufbau(Art()).elemente)
        if (e.name == name)
            return e;
    // qFatal ends the program, so no return value is needed. A string_view need not end in a null
    // character, hence the explicit length.
    qFatal("page %s has no control %.*s", qPrintable(seite.objectName()), static_cast<int>(name.size()), name.data());
}

}  // namespace quellwart
