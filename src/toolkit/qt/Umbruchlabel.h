// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace quellwart {

// A plain-text label whose sizes (its size hints and its height at a width) are kept
// across all labels of the program: the pages are built anew for every survey with the
// same texts and fonts, and measuring a wrapping text means shaping it anew each time.
// The sizes depend only on what is in the key (text, font, wrapping, alignment, margins,
// indent, frame, minimum size), so a kept size is the one the label would compute.
class Umbruchlabel : public QLabel {
public:
    explicit Umbruchlabel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int breite) const override;

private:
    QSize Mass(int breite) const;
};

}  // namespace quellwart
