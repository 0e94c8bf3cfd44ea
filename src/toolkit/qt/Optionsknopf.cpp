// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Optionsknopf.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "toolkit/qt/Zugang.h"

namespace quellwart {

Optionsknopf::Optionsknopf(QWidget* parent) : QRadioButton(parent) {
    InstalliereZugang();
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (beiKlick)
            beiKlick();
    });
}

void Optionsknopf::Waehlen() { setChecked(true); }

bool Optionsknopf::Bedienbar() const { return isVisible() && isEnabled() && (!nimmtEingabeAn || nimmtEingabeAn()); }

bool Optionsknopf::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!Bedienbar()) {
            if (isDown())
                setDown(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QRadioButton::event(event);
}

void Optionsknopf::Abwaehlen(QButtonGroup* gruppe) {
    if (!isChecked())
        return;
    // The chosen button of an exclusive group refuses to be unchosen.
    const bool exklusiv = gruppe && gruppe->exclusive();
    if (exklusiv)
        gruppe->setExclusive(false);
    const bool auto_ = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(auto_);
    if (exklusiv)
        gruppe->setExclusive(true);
}

void Optionsknopf::keyPressEvent(QKeyEvent* event) {
    int schritt = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        schritt = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        schritt = 1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    if (!group() || event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    // The neighbour in the frame's order that can take the focus.
    const QList<QAbstractButton*> knoepfe = group()->buttons();
    for (auto i = knoepfe.indexOf(this) + schritt; i >= 0 && i < knoepfe.size(); i += schritt) {
        QAbstractButton* nachbar = knoepfe[i];
        if (nachbar->isVisible() && nachbar->isEnabled()) {
            nachbar->setFocus(schritt < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
    // At the end of the frame the key goes on to the page (which scrolls).
    event->ignore();
}

void Optionsknopf::focusInEvent(QFocusEvent* event) {
    // What the radio button's own handler does besides repainting the button: Tab stops
    // in the frame at the button with the focus.
    if (QButtonGroup* gruppe = group())
        for (QAbstractButton* b : gruppe->buttons())
            b->setFocusPolicy(
                Qt::FocusPolicy(b == this ? b->focusPolicy() | Qt::TabFocus : b->focusPolicy() & ~Qt::TabFocus));
    // Focus that arrives by keyboard or from the program brings the option into view.
    if (event->reason() != Qt::MouseFocusReason) {
        for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
            if (auto* bereich = qobject_cast<QScrollArea*>(w)) {
                if (beschriftung_)
                    bereich->ensureWidgetVisible(beschriftung_);
                bereich->ensureWidgetVisible(this);
                break;
            }
        }
    }
}

void Optionsknopf::focusOutEvent(QFocusEvent* event) {
    // As the radio button's own handler, without repainting the button.
    if (event->reason() != Qt::PopupFocusReason && isDown())
        setDown(false);
}

void Optionsknopf::paintEvent(QPaintEvent*) {
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    option.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    maler.drawPrimitive(QStyle::PE_IndicatorRadioButton, option);
}

Optionsbeschriftung::Optionsbeschriftung(const QString& text, Optionsknopf* knopf, QWidget* parent)
    : Umbruchlabel(parent), knopf_(knopf) {
    setWordWrap(true);
    setText(text);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the focus mark around the text (see Zugang.h).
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
        if (rect().contains(event->position().toPoint()) && knopf_ && knopf_->Bedienbar()) {
            knopf_->setFocus(Qt::MouseFocusReason);
            knopf_->click();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace quellwart
