#pragma once
// An option button of a question frame: a radio button that raises its click exactly
// once however it is chosen, and the wrapping label beside it that shows its caption
// (a radio button cannot wrap its own text).

#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include <functional>

class QButtonGroup;

namespace quellwart {

class Optionsknopf : public QRadioButton {
public:
    explicit Optionsknopf(QWidget* parent = nullptr);

    // Raised once per choice: a mouse click, Space, an arrow key moving the choice, a
    // click on the caption beside it, the toggle action of the accessibility interface,
    // and a choice by the program. A click on the chosen option raises it again.
    std::function<void()> beiWahl;

    // The program's choice: the other options of the frame are unchosen, then the click
    // is raised at once.
    void Waehlen();
    // The program's unchoosing, inside the exclusive group; raises nothing.
    void Abwaehlen(QButtonGroup* gruppe);

    void SetzeBeschriftung(QLabel* beschriftung) { beschriftung_ = beschriftung; }

protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Gewaehlt(bool an);
    void Geklickt();

    QPointer<QLabel> beschriftung_;
    bool klickLaeuft_ = false;     // a click has changed the state; its clicked signal follows
    bool programmWahl_ = false;    // Waehlen changes the state; it raises the click itself
};

// The caption of an option: wraps, plain text, chooses its option when clicked, and
// shows the keyboard focus of its option.
class Optionsbeschriftung : public QLabel {
public:
    Optionsbeschriftung(const QString& text, Optionsknopf* knopf, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<Optionsknopf> knopf_;
    bool gedrueckt_ = false;
};

}  // namespace quellwart
