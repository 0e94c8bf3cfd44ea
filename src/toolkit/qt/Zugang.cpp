// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QRegion>

#include <algorithm>
#include <vector>

#include "toolkit/qt/Optionsknopf.h"
#include "toolkit/qt/QtSeite.h"

namespace quellwart {

namespace {

using Beziehungen = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

void Fuege(Beziehungen& liste, QObject* objekt, QAccessible::Relation art) {
    if (!objekt)
        return;
    if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt))
        liste.append({zugang, art});
}

class OptionsknopfZugang : public QAccessibleWidget {
public:
    explicit OptionsknopfZugang(Optionsknopf* knopf) : QAccessibleWidget(knopf, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Knopf()->isChecked();
        if (Knopf()->isDown())
            s.pressed = true;
        return s;
    }

    QStringList actionNames() const override {
        QStringList namen;
        if (Knopf()->isEnabled())
            namen << pressAction() << toggleAction();
        return namen + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name != pressAction() && name != toggleAction())
            return QAccessibleWidget::doAction(name);
        Optionsknopf* knopf = Knopf();
        if (!knopf->isEnabled())
            return;
        // Queued on the button: a button deleted before its turn is not clicked.
        QMetaObject::invokeMethod(
            knopf,
            [knopf] {
                if (knopf->Bedienbar())
                    knopf->click();
            },
            Qt::QueuedConnection);
    }

    // No label: the option's name is its caption already, and its question is the name
    // of the frame it stands in. A screen reader speaks an option's label before its name
    // whenever the option takes the focus (a radio button's group label), so a label
    // would repeat the caption or the question on every arrow key. The base class would
    // name the frame that is the direct parent.
    Beziehungen relations(QAccessible::Relation art) const override {
        Beziehungen liste = QAccessibleWidget::relations(art);
        liste.removeIf([](const auto& b) { return b.second == QAccessible::Label; });
        return liste;
    }

private:
    Optionsknopf* Knopf() const { return static_cast<Optionsknopf*>(widget()); }
};

// The caption is text that labels its option, not text of its own.
class OptionsbeschriftungZugang : public QAccessibleWidget {
public:
    OptionsbeschriftungZugang(Optionsbeschriftung* beschriftung)
        : QAccessibleWidget(beschriftung, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(art);
    }

    Beziehungen relations(QAccessible::Relation art) const override {
        Beziehungen liste = QAccessibleWidget::relations(art);
        if (art & QAccessible::Labelled)
            Fuege(liste, static_cast<Optionsbeschriftung*>(widget())->Knopf(), QAccessible::Labelled);
        return liste;
    }
};

// The focus mark: a ring around the focused control of a page, and around the caption
// of a focused option, in a dark shade of the highlight colour and without fill, so that
// it never reads as a choice or a selection. It is a widget of its own, laid above the
// page's controls, so that buttons, text fields and options all show the same mark
// without drawing it themselves; it follows the control's place and visibility.
//
// Each page has one ring, a child of the page window made on the first focus there and
// shown for good; where the mark is not, it has no size. Showing, hiding or moving a
// child into another parent makes Qt lay out that parent and every one above it anew,
// the whole page, on every change of the focus; a ring that only changes its place
// costs a repaint of the two places.
class Fokusmarke : public QWidget {
public:
    explicit Fokusmarke(QWidget* seite) : QWidget(seite) {
        setObjectName(QStringLiteral("Fokusmarke"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(QRect());
        show();
    }

    // The ring of the page window `seite`, made on its first use.
    static Fokusmarke* Von(QWidget* seite) {
        for (QObject* kind : seite->children())
            if (auto* marke = dynamic_cast<Fokusmarke*>(kind))
                return marke;
        return new Fokusmarke(seite);
    }

    // The control marked now; nullptr when there is none.
    QWidget* Ziel() const { return ziel_; }

    // `ziel`, a control of this ring's page, or nullptr: no mark.
    void Folge(QWidget* ziel, QMargins abstand) {
        for (const auto& w : beobachtet_)
            if (w)
                w->removeEventFilter(this);
        beobachtet_.clear();
        ziel_ = ziel;
        abstand_ = abstand;
        // The control and every widget between it and the page: whatever moves one of
        // them (a layout, scrolling) moves the control on the page.
        for (QWidget* w = ziel; w && w != parentWidget(); w = w->parentWidget()) {
            w->installEventFilter(this);
            beobachtet_.emplace_back(w);
        }
        Passe();
    }

    // The ring's width: two pixels at the usual font sizes, more with a large font.
    int Breite() const { return std::max(2, qRound(fontMetrics().height() / 9.0)); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Passe();
            break;
        case QEvent::ZOrderChange:
            if (objekt == ziel_)
                Passe();
            break;
        case QEvent::ParentChange:
            // The control went elsewhere: the mark goes along.
            QMetaObject::invokeMethod(
                this, [] { FokusGewechselt(QApplication::focusWidget()); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        if (rahmen_.isEmpty())
            return;
        QPainter maler(this);
        QColor farbe = palette().color(QPalette::Active, QPalette::Highlight);
        // Dark enough to stand out on the window's background and on a text field's base.
        while (farbe.lightnessF() > 0.35)
            farbe = farbe.darker(120);
        // The ring as its four strips, each b pixels wide along the edge: filled rectangles
        // rather than a stroked outline, which the painter would turn into a path first.
        const int b = std::min({Breite(), rahmen_.width() / 2, rahmen_.height() / 2});
        const QRect& r = rahmen_;
        maler.fillRect(QRect(r.left(), r.top(), r.width(), b), farbe);
        maler.fillRect(QRect(r.left(), r.bottom() - b + 1, r.width(), b), farbe);
        maler.fillRect(QRect(r.left(), r.top() + b, b, r.height() - 2 * b), farbe);
        maler.fillRect(QRect(r.right() - b + 1, r.top() + b, b, r.height() - 2 * b), farbe);
    }

public:
    static void FokusGewechselt(QWidget* neu);

private:
    void Passe() {
        QWidget* seite = parentWidget();
        if (!ziel_ || !seite || !ziel_->isVisibleTo(seite) || ziel_->window() != seite) {
            rahmen_ = {};
            setGeometry(QRect());
            return;
        }
        QWidget* parent = ziel_->parentWidget();
        const auto aufSeite = [seite](const QWidget* w) { return QRect(w->mapTo(seite, QPoint(0, 0)), w->size()); };
        // Around the control, but never beyond its parent's edge, where the ring would be
        // cut off: a control that fills its parent gets the ring at the parent's edge.
        QSize flaeche = ziel_->size();
        // A caption may stand in a cell taller or wider than its text (a neighbour's
        // caption wraps over more lines): the ring goes round the text, not the cell.
        if (const auto* label = qobject_cast<const QLabel*>(ziel_.data())) {
            const QMargins rand = label->contentsMargins();
            const QRect text = label->fontMetrics().boundingRect(
                QRect(0, 0, label->contentsRect().width(), QWIDGETSIZE_MAX),
                int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0),
                label->text());
            flaeche = flaeche.boundedTo(
                QSize(text.width() + rand.left() + rand.right(), text.height() + rand.top() + rand.bottom()));
        }
        QRect ring = QRect(ziel_->mapTo(seite, QPoint(0, 0)), flaeche).marginsAdded(abstand_);
        if (parent != seite)
            ring &= aufSeite(parent);
        // What the parents further up do not show (a scrolled view) is not drawn either.
        QRect sichtbar = ring;
        for (QWidget* w = parent ? parent->parentWidget() : nullptr; w && w != seite; w = w->parentWidget())
            sichtbar &= aufSeite(w);
        rahmen_ = ring.translated(-sichtbar.topLeft());
        // Only the ring's strips belong to the mark (a pixel to spare inside): a repaint
        // of the mark (it moves, the window becomes active) repaints the strips, never
        // the whole control inside the ring.
        const int b = Breite() + 1;
        QRegion maske = QRegion(rahmen_) - QRegion(rahmen_.adjusted(b, b, -b, -b));
        maske &= QRect(QPoint(0, 0), sichtbar.size());
        if (maske.isEmpty()) {
            rahmen_ = {};
            setGeometry(QRect());
            return;
        }
        if (sichtbar != geometry() || maske != mask()) {
            // The mask is set while the mark has no size: set at a size, Qt repaints on
            // the page what the mask leaves out of it.
            setGeometry(QRect());
            setMask(maske);
            setGeometry(sichtbar);
        }
        raise();
        update();
    }

    QPointer<QWidget> ziel_;
    QMargins abstand_;
    QRect rahmen_;  // the ring, in this widget's coordinates
    std::vector<QPointer<QWidget>> beobachtet_;
};

// The ring that marks the focus now, if any.
QPointer<Fokusmarke>& Marke() {
    static QPointer<Fokusmarke> marke;
    return marke;
}

// The focus has moved: the mark goes along when the focus is on a page's control, and
// goes away otherwise (a message box, no focus in the program).
void Fokusmarke::FokusGewechselt(QWidget* neu) {
    QWidget* ziel = nullptr;
    Optionsknopf* option = nullptr;
    if (neu && !neu->isWindow() && neu->parentWidget() && dynamic_cast<QtSeite*>(neu->window())) {
        ziel = neu;
        option = dynamic_cast<Optionsknopf*>(neu);
        if (option && option->Beschriftung())
            ziel = option->Beschriftung();
    }
    QPointer<Fokusmarke>& marke = Marke();
    Fokusmarke* neueMarke = ziel ? Von(ziel->window()) : nullptr;
    if (marke && marke != neueMarke)
        marke->Folge(nullptr, {});
    marke = neueMarke;
    if (!marke)
        return;
    // Around a caption the ring keeps a pixel clear of the text, in the caption's side
    // margins and just above and below it, short of the indicator beside it; around a
    // button or a text field it stands just outside, clear of the control's own frame.
    const int b = marke->Breite();
    const QMargins abstand = ziel != neu ? QMargins(b - 1, b, b - 1, b) : QMargins(b + 1, b + 1, b + 1, b + 1);
    marke->Folge(ziel, abstand);
}

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    if (auto* seite = dynamic_cast<QtSeite*>(objekt))
        return new QAccessibleWidget(seite, QAccessible::Window);
    if (auto* knopf = dynamic_cast<Optionsknopf*>(objekt))
        return new OptionsknopfZugang(knopf);
    if (auto* beschriftung = dynamic_cast<Optionsbeschriftung*>(objekt))
        return new OptionsbeschriftungZugang(beschriftung);
    return nullptr;
}

}  // namespace

void InstalliereZugang() {
    static const bool installiert = [] {
        QAccessible::installFactory(Fabrik);
        QObject::connect(
            qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* neu) { Fokusmarke::FokusGewechselt(neu); });
        return true;
    }();
    (void)installiert;
}

}  // namespace quellwart
