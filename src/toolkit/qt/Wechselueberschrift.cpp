// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Wechselueberschrift.h"

#include <algorithm>

namespace quellwart {

// Reserves the height of the tallest candidate text: heightForWidth measures the texts once per
// inner width, keeps the maximum, and returns it with the margins unless the label's own height is
// greater.
Wechselueberschrift::Wechselueberschrift(QStringList texte, QWidget* parent)
    : Umbruchlabel(parent), texte_(std::move(texte)) {}

int Wechselueberschrift::heightForWidth(int breite) const {
    int hoehe = Umbruchlabel::heightForWidth(breite);
    const QMargins rand = contentsMargins();
    // At width 300 with side margins of 10 each and a margin() of 5, texts wrap within 270.
    const int innen = breite - rand.left() - rand.right() - 2 * margin();
    // The texts' heights at an inner width, kept (layouts ask again and again).
    if (font() != schrift_ || int(alignment()) != ausrichtung_) {
        // The kept heights are keyed by width alone, so they hold for one font and alignment.
        hoehen_.clear();
        schrift_ = font();
        ausrichtung_ = int(alignment());
    }
    auto it = hoehen_.constFind(innen);
    if (it == hoehen_.cend()) {
        int hoechste = 0;
        for (const QString& text : texte_)
            hoechste =
                std::max(hoechste,
                         fontMetrics()
                             .boundingRect(QRect(0, 0, innen, 1 << 20), int(alignment()) | Qt::TextWordWrap, text)
                             .height());
        it = hoehen_.insert(innen, hoechste);
    }
    return std::max(hoehe, *it + rand.top() + rand.bottom() + 2 * margin());
}

}  // namespace quellwart
