// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout pieces the pages are arranged with: cells, columns and rows that flow,
// wrapping labels measured once, and the rows that centre a page's column.

#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QWidget>

#include <cstddef>
#include <vector>

#include "toolkit/qt/Ergebnistext.h"

class QBoxLayout;
class QHBoxLayout;

namespace quellwart {

// A cell that claims no more width than it needs at least, so that the stretch
// factors of its row alone decide how the width is shared out.
class Zelle : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override {
        QSize s = QWidget::sizeHint();
        s.setWidth(minimumSizeHint().width());
        return s;
    }
};

// Adds the label to the row or column like addWidget, with a layout item that keeps the
// label's heights for the last widths asked: a plain item asks the label each time, and
// the label shapes its whole text for it.
void FuegeLabel(QBoxLayout* ziel, QWidget* label, int dehnung = 0, Qt::Alignment ausrichtung = {});

// Twips (1/1440 inch) in pixels of the widget's screen.
int Pixel(const QWidget& w, int twips);

// A row that holds the widget at most at its maximum width, centred.
QHBoxLayout* Zentriert(QWidget* w);
// A row that holds the layout in a column of at most the width, centred: the buttons
// under a page's content stand in the content's column, not at the window's edges.
QHBoxLayout* Zentriert(QLayout* inhalt, int maxBreite);

// The column of a page with a result text: as wide as the text may be at most, so that
// heading and buttons stand in the text's column; it follows the text's zoom.
class Textspalte : public QWidget {
public:
    explicit Textspalte(Ergebnistext* text) : text_(text) { setMaximumWidth(text_->Hoechstbreite()); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest)
            setMaximumWidth(text_->Hoechstbreite());
        return QWidget::event(e);
    }

private:
    Ergebnistext* text_;
};

// Room in a column that is as high as asked where there is room for it, and gives way
// down to nothing where there is not.
void Luft(QBoxLayout* spalte, int hoehe);

// A scrolled content that asks its scroll area for no more height than it needs at least
// (a scroll area asks its content's preferred height): its room gives way before the
// scroll bar comes.
class Nachgiebig : public QWidget {
public:
    using QWidget::QWidget;
    int heightForWidth(int breite) const override {
        return layout() ? layout()->minimumHeightForWidth(breite) : QWidget::heightForWidth(breite);
    }
};

// Every button of the button rows at least as high as the rows' button height.
void SetzeKnopfhoehe(QWidget* knopf);

// The columns of a page whose questions stand side by side: in question order, at their
// relative widths, as many in a row as leave each column readable; the others flow into
// further rows, so that the page never needs to scroll sideways. The rows are balanced
// by their shares. A line between two columns of a row stands upright between them; a
// line where a row ends lies across the page between the rows.
class Spaltenfluss : public QLayout {
public:
    Spaltenfluss(int mindestbreite, int abstand) : mindest_(mindestbreite) { setSpacing(abstand); }
    ~Spaltenfluss() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void Spalte(QWidget* w, int anteil) { Fuege(w, anteil, false); }
    void Linie(QWidget* w) { Fuege(w, 0, true); }

    void addItem(QLayoutItem* item) override { eintraege_.push_back({item, 1, false}); }
    int count() const override { return static_cast<int>(eintraege_.size()); }
    QLayoutItem* itemAt(int i) const override {
        return i >= 0 && i < count() ? eintraege_[static_cast<std::size_t>(i)].item : nullptr;
    }
    QLayoutItem* takeAt(int i) override {
        if (i < 0 || i >= count())
            return nullptr;
        QLayoutItem* item = eintraege_[static_cast<std::size_t>(i)].item;
        eintraege_.erase(eintraege_.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override { return Ordne(QRect(0, 0, breite, 0), false); }
    QSize minimumSize() const override {
        int breite = 0;
        for (const auto& e : eintraege_)
            if (!e.linie)
                breite = std::max(breite, e.item->minimumSize().width());
        const QMargins m = contentsMargins();
        return QSize(breite + m.left() + m.right(), 0);
    }
    QSize sizeHint() const override {
        const int breite = minimumSize().width();
        return QSize(breite, heightForWidth(breite));
    }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        Ordne(r, true);
    }

private:
    struct Eintrag {
        QLayoutItem* item;
        int anteil;
        bool linie;
    };
    void Fuege(QWidget* w, int anteil, bool linie) {
        addChildWidget(w);
        eintraege_.push_back({new QWidgetItemV2(w), anteil, linie});
        invalidate();
    }
    int Dicke(const Eintrag& linie) const { return std::max(2, linie.item->sizeHint().width()); }

    std::vector<std::vector<std::size_t>> Reihen(int breite) const;

    int Ordne(const QRect& r, bool setzen) const;
    static void Richte(const Eintrag& linie, QFrame::Shape form) {
        if (auto* rahmen = qobject_cast<QFrame*>(linie.item->widget()); rahmen && rahmen->frameShape() != form)
            rahmen->setFrameShape(form);
    }

    int mindest_;
    std::vector<Eintrag> eintraege_;
};

// A row of buttons all as wide as the widest caption needs, spread across the column;
// where they do not fit side by side they wrap into further rows. A hidden button takes
// no place: the two switch buttons of a page share one.
class Knopffluss : public QLayout {
public:
    explicit Knopffluss(int abstand) { setSpacing(abstand); }
    ~Knopffluss() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override {
        return i >= 0 && i < count() ? items_[static_cast<std::size_t>(i)] : nullptr;
    }
    QLayoutItem* takeAt(int i) override {
        if (i < 0 || i >= count())
            return nullptr;
        QLayoutItem* item = items_[static_cast<std::size_t>(i)];
        items_.erase(items_.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override { return Ordne(QRect(0, 0, breite, 0), false); }
    QSize minimumSize() const override {
        const QMargins m = contentsMargins();
        return QSize(KnappeBreite() + m.left() + m.right(), Hoehe() + m.top() + m.bottom());
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        int zahl = 0;
        for (auto* item : items_)
            zahl += item->isEmpty() ? 0 : 1;
        return QSize(zahl * Knopfbreite() + std::max(0, zahl - 1) * spacing() + m.left() + m.right(),
                     Hoehe() + m.top() + m.bottom());
    }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        Ordne(r, true);
    }

private:
    int Knopfbreite() const {
        int breite = 0;
        for (auto* item : items_)
            if (auto* w = item->widget())
                breite = std::max(breite, std::max(w->minimumWidth(), w->sizeHint().width() + 24));
        return breite;
    }
    int KnappeBreite() const {
        int breite = 0;
        for (auto* item : items_)
            if (auto* w = item->widget())
                breite = std::max(breite, std::max(w->minimumWidth(), w->sizeHint().width()));
        return breite;
    }
    int Hoehe() const {
        int hoehe = 0;
        for (auto* item : items_)
            if (!item->isEmpty())
                hoehe = std::max(hoehe, item->minimumSize().height());
        return hoehe;
    }
    int Ordne(const QRect& r, bool setzen) const;
    std::vector<QLayoutItem*> items_;
};

}  // namespace quellwart
