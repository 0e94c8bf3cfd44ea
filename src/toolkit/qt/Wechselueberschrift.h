// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QStringList>

#include "toolkit/qt/Umbruchlabel.h"

namespace quellwart {

// A wrapping heading that claims the height of the tallest of the texts it may show, so
// that what stands below it keeps its place when the heading changes.
class Wechselueberschrift : public Umbruchlabel {
public:
    Wechselueberschrift(QStringList texte, QWidget* parent = nullptr);
    int heightForWidth(int breite) const override;

private:
    QStringList texte_;
    mutable QHash<int, int> hoehen_;  // the tallest text's height by inner width
    mutable QFont schrift_;
    mutable int ausrichtung_ = 0;
};

}  // namespace quellwart
