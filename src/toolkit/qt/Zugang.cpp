#include "toolkit/qt/Zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QMetaObject>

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

    // Labelled by its caption and by its question's frame.
    Beziehungen relations(QAccessible::Relation art) const override {
        Beziehungen liste = QAccessibleWidget::relations(art);
        if (!(art & QAccessible::Label))
            return liste;
        Fuege(liste, Knopf()->Beschriftung(), QAccessible::Label);
        QGroupBox* rahmen = nullptr;
        for (QWidget* w = Knopf()->parentWidget(); w && !rahmen; w = w->parentWidget())
            rahmen = qobject_cast<QGroupBox*>(w);
        // The base class names a frame that is the direct parent already.
        if (rahmen && rahmen != Knopf()->parentWidget())
            Fuege(liste, rahmen, QAccessible::Label);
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
        return true;
    }();
    (void)installiert;
}

}  // namespace quellwart
