// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointF>
#include <QString>

#include <vector>

#include "summary/Zusammenfassung.h"
#include "toolkit/qt/Zeilensatz.h"

namespace quellwart {

// The print page's summary: a label that sets the summary's rows in columns as the
// summary page does, a long question or answer wrapped inside its own column. Given
// only a text, it shows the text as a plain label.
class Zeilenlabel : public QLabel {
public:
    explicit Zeilenlabel(QWidget* parent = nullptr);
    void SetzeZusammenfassung(const Zusammenfassung& z);
    void setText(const QString& text);
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the rows' texts stand in a width: each line of a number, question, answer or
    // title at its baseline, and the height of them all.
    struct Stueck {
        QString text;
        QPointF grundlinie;
        bool titel;  // a section title or the heading
    };
    struct Gesetzt {
        std::vector<Stueck> stuecke;
        int hoehe = 0;
    };
    Gesetzt Satz(int breite) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The rows as last set, for the width and font they were set in: measured for the
    // label's height, then drawn.
    const Gesetzt& Gesetzte(int breite) const;

    std::vector<Qtzeile> zeilen_;
    mutable struct {
        int breite = -1;
        QFont schrift;
        QString text;
        Gesetzt satz;
    } gesetzt_;
};

}  // namespace quellwart
