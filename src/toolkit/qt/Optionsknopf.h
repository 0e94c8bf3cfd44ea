// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An option button of a question frame: a radio button whose clicks (mouse, Space, a
// click on its caption, the press and toggle actions of assistive technology) are
// raised on beiKlick, and the wrapping label beside it that shows its caption (a radio
// button cannot wrap its own text).

#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <functional>

#include "toolkit/qt/Umbruchlabel.h"

class QButtonGroup;

namespace quellwart {

class Optionsknopf : public QRadioButton {
public:
    explicit Optionsknopf(QWidget* parent = nullptr);

    // The user's click: raised once per click, also on the option that is already
    // chosen (it stays chosen).
    std::function<void()> beiKlick;
    // Whether the page takes the user's input now; unset: always.
    std::function<bool()> nimmtEingabeAn;
    // Visible, enabled, on a page that takes input: only then does a click of the user
    // change the option. Input that is refused leaves the option as it is.
    bool Bedienbar() const;

    // The program's choice: the other options of the frame are unchosen; raises nothing.
    void Waehlen();
    // The program's unchoosing, inside the exclusive group; raises nothing.
    void Abwaehlen(QButtonGroup* gruppe);

    void SetzeBeschriftung(QLabel* beschriftung) { beschriftung_ = beschriftung; }
    QLabel* Beschriftung() const { return beschriftung_; }

protected:
    bool event(QEvent* event) override;
    // The arrow keys move the focus to the previous or next option of the frame and
    // choose nothing; Space chooses.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Only the indicator, never with a focus look: the button has no text, and its focus
    // is shown by the focus mark around its caption (see Zugang.h). So a change of focus
    // repaints the mark alone and a click the indicator alone.
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QLabel> beschriftung_;
};

class Optionsbeschriftung : public Umbruchlabel {
public:
    Optionsbeschriftung(const QString& text, Optionsknopf* knopf, QWidget* parent = nullptr);
    Optionsknopf* Knopf() const { return knopf_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<Optionsknopf> knopf_;
    bool gedrueckt_ = false;
};

}  // namespace quellwart
