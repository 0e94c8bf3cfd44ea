// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Umbruchlabel.h"

#include <QHash>

namespace quellwart {

namespace {

// What a label's sizes depend on, and the width asked for (SizeHint, MinimumSizeHint:
// the two hints).
struct Masskey {
    QString text;
    QFont schrift;
    QMargins rand;
    QSize mindestens;  // a label's sizes are at least its minimum size
    int ausrichtung, einzug, abstand, rahmen, breite;
    bool umbruch;
    bool operator==(const Masskey&) const = default;
};

size_t qHash(const Masskey& k, size_t seed = 0) {
    return qHashMulti(seed,
                      k.text,
                      k.schrift,
                      k.rand.left(),
                      k.rand.top(),
                      k.rand.right(),
                      k.rand.bottom(),
                      k.mindestens.width(),
                      k.mindestens.height(),
                      k.ausrichtung,
                      k.einzug,
                      k.abstand,
                      k.rahmen,
                      k.breite,
                      k.umbruch);
}

constexpr int SizeHint = -1000, MinimumSizeHint = -1001;
// Enough for every text of the program at the widths a layout asks for; beyond it (other
// screen sizes one after another) it starts afresh.
constexpr qsizetype HoechstensMasse = 20000;

QHash<Masskey, QSize>& Masse() {
    static QHash<Masskey, QSize> masse;
    return masse;
}

}  // namespace

Umbruchlabel::Umbruchlabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

QSize Umbruchlabel::Mass(int breite) const {
    ensurePolished();
    Masskey k{text(),
              font(),
              contentsMargins(),
              minimumSize(),
              int(alignment()),
              indent(),
              margin(),
              frameWidth(),
              breite,
              wordWrap()};
    auto& masse = Masse();
    if (const auto it = masse.constFind(k); it != masse.cend())
        return *it;
    QSize mass;
    if (breite == SizeHint)
        mass = QLabel::sizeHint();
    else if (breite == MinimumSizeHint)
        mass = QLabel::minimumSizeHint();
    else
        mass = QSize(breite, QLabel::heightForWidth(breite));
    if (masse.size() >= HoechstensMasse)
        masse.clear();
    masse.insert(std::move(k), mass);
    return mass;
}

QSize Umbruchlabel::sizeHint() const { return Mass(SizeHint); }

QSize Umbruchlabel::minimumSizeHint() const { return Mass(MinimumSizeHint); }

int Umbruchlabel::heightForWidth(int breite) const { return Mass(breite).height(); }

}  // namespace quellwart
