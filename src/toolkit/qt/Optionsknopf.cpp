#include "toolkit/qt/Optionsknopf.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace quellwart {

Optionsknopf::Optionsknopf(QWidget* parent) : QRadioButton(parent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool an) { Gewaehlt(an); });
    connect(this, &QAbstractButton::clicked, this, [this] { Geklickt(); });
}

void Optionsknopf::nextCheckState() {
    // Every click (mouse, Space, arrow keys, click()) passes here before the state
    // changes, unless it is a click on the option that is already chosen. The click is
    // raised on the clicked signal that follows, not on the state change.
    klickLaeuft_ = true;
    QRadioButton::nextCheckState();
}

void Optionsknopf::Gewaehlt(bool an) {
    // A state change that is neither a click nor the program's choice: the toggle
    // action of the accessibility interface.
    if (an && !klickLaeuft_ && !programmWahl_ && beiWahl) beiWahl();
}

void Optionsknopf::Geklickt() {
    klickLaeuft_ = false;
    if (beiWahl) beiWahl();
}

void Optionsknopf::Waehlen() {
    programmWahl_ = true;
    setChecked(true);
    programmWahl_ = false;
    if (beiWahl) beiWahl();
}

void Optionsknopf::Abwaehlen(QButtonGroup* gruppe) {
    if (!isChecked()) return;
    // The chosen button of an exclusive group refuses to be unchosen.
    const bool exklusiv = gruppe && gruppe->exclusive();
    if (exklusiv) gruppe->setExclusive(false);
    const bool auto_ = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(auto_);
    if (exklusiv) gruppe->setExclusive(true);
}

void Optionsknopf::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    if (beschriftung_) beschriftung_->update();
}

void Optionsknopf::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    if (beschriftung_) beschriftung_->update();
}

Optionsbeschriftung::Optionsbeschriftung(const QString& text, Optionsknopf* knopf, QWidget* parent)
    : QLabel(parent), knopf_(knopf) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the focus frame around the text.
    setContentsMargins(2, 1, 2, 1);
    knopf->SetzeBeschriftung(this);
}

void Optionsbeschriftung::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        gedrueckt_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void Optionsbeschriftung::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && gedrueckt_) {
        gedrueckt_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint()) && knopf_ && knopf_->isEnabled()) {
            knopf_->setFocus(Qt::MouseFocusReason);
            knopf_->click();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void Optionsbeschriftung::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!knopf_ || !knopf_->hasFocus()) return;
    QPainter maler(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(-2, -1, 2, 1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &maler, this);
}

}  // namespace quellwart
