#include "toolkit/qt/QtSeite.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "evaluation/AuswertungSeite.h"
#include "summary/UebersichtSeite.h"
#include "toolkit/qt/Ergebnistext.h"
#include "toolkit/qt/Optionsknopf.h"

namespace quellwart {

namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The face the headings ask for; where it is missing, the nearest sans-serif face.
constexpr const char* UeberschriftFamilie = "MS Sans Serif";

QFont Schriftart(Schrift schrift, QFont basis) {
    basis.setStyleHint(QFont::SansSerif);
    switch (schrift) {
    case Schrift::Standard:
        break;
    case Schrift::Ueberschrift:
        basis.setFamilies({QString::fromLatin1(UeberschriftFamilie)});
        basis.setPointSizeF(13.5);
        basis.setBold(true);
        break;
    case Schrift::Titel:
        basis.setPointSizeF(18);
        basis.setBold(true);
        break;
    case Schrift::Gross:
        basis.setPointSizeF(13.5);
        break;
    }
    return basis;
}

// The long texts of the summary and evaluation pages.
bool IstErgebnistext(Seite seite, std::string_view name) {
    return (seite == Seite::Antwortenuebersicht && name == uebersicht::TextLabel) ||
           (seite == Seite::Auswertung && name == auswertung::Ergebnis);
}

// The evaluation page's heading, which changes with the text below it.
bool IstWechselueberschrift(Seite seite, std::string_view name) {
    return seite == Seite::Auswertung && name == auswertung::Ueberschrift;
}

}  // namespace

QtSeite::QtSeite(const Seitenaufbau& aufbau) : QWidget(nullptr), seite_(aufbau.seite) {
    setObjectName(Q(SeitenName(seite_)));
    setWindowTitle(Q(aufbau.caption));
    ErzeugeElemente(aufbau);
    OrdneAn();
    SetzeTabReihenfolge(aufbau);
    for (const auto& e : aufbau.elemente)
        if (!e.sichtbar) SetzeElementSichtbar(e.name, false);
}

void QtSeite::ErzeugeElemente(const Seitenaufbau& aufbau) {
    for (const auto& e : aufbau.elemente) {
        const QString text = Q(e.text);
        QWidget* widget = nullptr;
        QLabel* beschriftung = nullptr;
        switch (e.art) {
        case Art::Label: {
            if (IstErgebnistext(seite_, e.name)) {
                auto* ergebnis = new Ergebnistext(seite_ == Seite::Auswertung ? Ergebnistext::Form::Absaetze
                                                                              : Ergebnistext::Form::Uebersicht,
                                                  this);
                ergebnis->SetzeText(text);
                // Named for assistive technology by the page's heading.
                ergebnis->setAccessibleName(Q(aufbau.caption));
                widget = ergebnis;
                break;
            }
            auto* label = IstWechselueberschrift(seite_, e.name)
                              ? new Wechselueberschrift({Q(auswertung::UeberschriftBeschreibung),
                                                         Q(auswertung::UeberschriftMassnahmen)},
                                                        this)
                              : new QLabel(this);
            // Several captions hold "<" or ">": never read them as markup.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setText(text);
            if (e.schrift == Schrift::Ueberschrift || e.schrift == Schrift::Titel || e.schrift == Schrift::Gross)
                label->setAlignment(Qt::AlignCenter);
            else
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            widget = label;
            break;
        }
        case Art::Knopf: {
            auto* knopf = new QPushButton(text, this);
            knopf->setAutoDefault(false);
            const std::string name = e.name;
            connect(knopf, &QPushButton::clicked, this, [this, name] {
                if (beiKlick) beiKlick(name);
            });
            widget = knopf;
            break;
        }
        case Art::Option: {
            auto* knopf = new Optionsknopf(this);
            knopf->setAccessibleName(text);
            const std::string name = e.name;
            knopf->beiWahl = [this, name] {
                if (beiKlick) beiKlick(name);
            };
            auto*& gruppe = gruppen_[e.frage];
            if (!gruppe) {
                gruppe = new QButtonGroup(this);
                gruppe->setExclusive(true);
            }
            gruppe->addButton(knopf);
            beschriftung = new Optionsbeschriftung(text, knopf, this);
            beschriftung->setObjectName(Q(e.name + "_Beschriftung"));
            widget = knopf;
            break;
        }
        case Art::Rahmen:
            widget = new QGroupBox(text, this);
            break;
        case Art::Linie: {
            auto* linie = new QFrame(this);
            linie->setFrameShape(QFrame::VLine);
            linie->setFrameShadow(QFrame::Sunken);
            widget = linie;
            break;
        }
        }
        widget->setObjectName(Q(e.name));
        if (e.schrift != Schrift::Standard) widget->setFont(Schriftart(e.schrift, widget->font()));
        elemente_.emplace(e.name, Element{e.art, e.frage, e.text, widget, beschriftung});
    }
}

void QtSeite::SetzeTabReihenfolge(const Seitenaufbau& aufbau) {
    // Options in catalogue order (question by question), then the buttons left to right.
    QWidget* vorige = nullptr;
    QWidget* erste = nullptr;  // the first option, or else the first button
    for (const auto& e : aufbau.elemente) {
        QWidget* w = Finde(e.name).widget;
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        if (vorige) setTabOrder(vorige, w);
        vorige = w;
        if (!erste && (e.art == Art::Option || e.art == Art::Knopf || IstErgebnistext(seite_, e.name))) erste = w;
    }
    // The focus the page has when it is first shown.
    if (erste) erste->setFocus(Qt::OtherFocusReason);
}

QtSeite::Element& QtSeite::Finde(std::string_view name) {
    const auto it = elemente_.find(name);
    if (it == elemente_.end())
        qFatal("page %s has no control %.*s", qPrintable(objectName()), static_cast<int>(name.size()), name.data());
    return it->second;
}

const QtSeite::Element& QtSeite::Finde(std::string_view name) const {
    return const_cast<QtSeite*>(this)->Finde(name);
}

Optionsknopf* QtSeite::Option(std::string_view name) const {
    const auto& e = Finde(name);
    if (e.art != Art::Option)
        qFatal("%.*s is no option button", static_cast<int>(name.size()), name.data());
    return static_cast<Optionsknopf*>(e.widget);
}

void QtSeite::Waehlen(std::string_view option) { Option(option)->Waehlen(); }

void QtSeite::Abwaehlen(std::string_view option) {
    Option(option)->Abwaehlen(gruppen_.at(Finde(option).frage));
}

bool QtSeite::Gewaehlt(std::string_view option) const { return Option(option)->isChecked(); }

void QtSeite::SetzeText(std::string_view element, std::string_view text) {
    auto& e = Finde(element);
    e.text = std::string(text);
    const QString q = Q(text);
    switch (e.art) {
    case Art::Label:
        if (auto* ergebnis = dynamic_cast<Ergebnistext*>(e.widget)) {
            ergebnis->SetzeText(q);
        } else {
            static_cast<QLabel*>(e.widget)->setText(q);
            // The result text is named by the heading above it, and its name follows it.
            if (IstWechselueberschrift(seite_, element)) Finde(auswertung::Ergebnis).widget->setAccessibleName(q);
        }
        break;
    case Art::Knopf:
        static_cast<QPushButton*>(e.widget)->setText(q);
        break;
    case Art::Option:
        e.beschriftung->setText(q);
        e.widget->setAccessibleName(q);
        break;
    case Art::Rahmen:
        static_cast<QGroupBox*>(e.widget)->setTitle(q);
        break;
    case Art::Linie:
        break;
    }
    if (seite_ == Seite::Ausdruck) PasseAusdruckAn(element);
}

std::string QtSeite::Text(std::string_view element) const { return Finde(element).text; }

void QtSeite::SetzeElementSichtbar(std::string_view element, bool sichtbar) {
    auto& e = Finde(element);
    e.widget->setVisible(sichtbar);
    if (e.beschriftung) e.beschriftung->setVisible(sichtbar);
}

bool QtSeite::ElementSichtbar(std::string_view element) const { return !Finde(element).widget->isHidden(); }

QAbstractButton* QtSeite::Knopf(std::string_view element) const {
    const auto it = elemente_.find(element);
    if (it == elemente_.end()) return nullptr;
    if (it->second.art != Art::Knopf && it->second.art != Art::Option) return nullptr;
    return static_cast<QAbstractButton*>(it->second.widget);
}

bool QtSeite::focusNextPrevChild(bool next) {
    if (!QWidget::focusNextPrevChild(next)) return false;
    // Tab stops once in each frame; it lands on the frame's chosen option if it has one.
    if (auto* option = qobject_cast<QAbstractButton*>(focusWidget()); option && option->group()) {
        QAbstractButton* gewaehlt = option->group()->checkedButton();
        if (gewaehlt && gewaehlt != option && gewaehlt->isVisible()) gewaehlt->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

void QtSeite::closeEvent(QCloseEvent* event) {
    // The window stays; the dialogue decides what closing means for this page (it may
    // discard it, which happens deferred).
    event->ignore();
    if (beiSchliessen) beiSchliessen();
}

}  // namespace quellwart
