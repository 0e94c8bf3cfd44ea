// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/QtSeite.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "toolkit/qt/Anordner.h"
#include "toolkit/qt/Ergebnistext.h"
#include "toolkit/qt/Optionsknopf.h"
#include "toolkit/qt/Utf8.h"
#include "toolkit/qt/Wechselueberschrift.h"
#include "toolkit/qt/Zeilenlabel.h"
#include "toolkit/qt/Zugang.h"

namespace quellwart {

namespace {

// The face the headings ask for; where it is missing, the nearest sans-serif face.
constexpr const char* UeberschriftFamilie = "MS Sans Serif";

// The headings' face as a font asks for it. Where the face is missing, Qt would look for
// the nearest sans-serif face through the system's font configuration (a lookup of all
// faces, on the first heading of a start-up). Qt's own name for that face, "Sans Serif",
// is only an alias of the configuration: a font asking for it by that name goes through
// the fallback anew for every size it is drawn at (the print page draws its headings at
// several). So the alias is resolved once, and the headings ask for the face it names.
void SetzeUeberschriftFamilie(QFont& schrift) {
    static const QString familie = [] {
        const QString gefragt = QString::fromLatin1(UeberschriftFamilie);
        if (QFontDatabase::hasFamily(gefragt))
            return gefragt;
        QFont ersatz;
        ersatz.setFamilies({QStringLiteral("Sans Serif")});
        const QString benannt = QFontInfo(ersatz).family();
        return benannt.isEmpty() ? QStringLiteral("Sans Serif") : benannt;
    }();
    if (familie == QLatin1String(UeberschriftFamilie))
        schrift.setStyleHint(QFont::SansSerif);
    schrift.setFamilies({familie});
}

// The title and the large texts keep the page's own face, which is there (the page's
// texts are drawn in it); only its size and weight change. They keep its style hint too:
// Qt looks up the faces for missing characters once per face and hint, and a hint of
// their own would cost a start-up a second lookup for the same face.
QFont Schriftart(Schrift schrift, QFont basis) {
    switch (schrift) {
    case Schrift::Standard:
        break;
    case Schrift::Ueberschrift:
        SetzeUeberschriftFamilie(basis);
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

// A scroll area that takes its content once it has its own size: its viewport has been
// laid out then, so that the content is laid out at the width it keeps. Given earlier
// (when the page has its size, but the area and its viewport not yet theirs), it would
// be laid out at the viewport's first, default width, and again with and without a
// scroll bar, for nothing.
class Rollflaeche : public QScrollArea {
public:
    explicit Rollflaeche(QWidget* inhalt) : wartend_(inhalt) { inhalt->setParent(viewport()); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        if (wartend_) {
            wartend_->resize(viewport()->width(), wartend_->height());
            setWidget(std::exchange(wartend_, nullptr));
        }
        QScrollArea::resizeEvent(event);
    }

private:
    QWidget* wartend_;
};

// A date field shows its earliest date as "kein Datum": an empty date.
const QDate KeinDatum(100, 1, 1);

QDate AlsDatum(std::string_view iso) {
    const QDate datum = QDate::fromString(Q(iso), Qt::ISODate);
    return datum.isValid() && datum > KeinDatum ? datum : KeinDatum;
}

}  // namespace

QtSeite::QtSeite(const Seitenaufbau& aufbau) : QWidget(nullptr), seite_(aufbau.seite) {
    InstalliereZugang();
    setObjectName(Q(SeitenName(seite_)));
    setWindowTitle(Q(aufbau.caption));
    // The print page is laid out for paper and discarded as soon as it has been shown:
    // on screen it would only flash by, a window mapped and unmapped at once, taking the
    // focus from the evaluation page and handing it back. It is shown for Qt only.
    if (seite_ == Seite::Ausdruck)
        setAttribute(Qt::WA_DontShowOnScreen);
    if (!IstFragebogen(seite_))
        Baue();
}

void QtSeite::setVisible(bool visible) {
    if (visible)
        Baue();
    QWidget::setVisible(visible);
}

void QtSeite::Baue() {
    if (gebaut_)
        return;
    gebaut_ = true;
    const Seitenaufbau& aufbau = Aufbau(seite_);
    ErzeugeElemente(aufbau);
    OrdneAn();
    SetzeTabReihenfolge(aufbau);
    for (const auto& e : aufbau.elemente)
        if (!e.sichtbar)
            SetzeElementSichtbar(e.name, false);
    for (const auto& [frage, gruppe] : gruppen_)
        BenenneFrage(frage);
}

void QtSeite::ErzeugeElemente(const Seitenaufbau& aufbau) {
    for (const auto& e : aufbau.elemente) {
        const QString text = Q(e.text);
        QWidget* widget = nullptr;
        QLabel* beschriftung = nullptr;
        switch (e.art) {
        case Elementart::Label: {
            if (e.textart == Textart::Absaetze || (e.textart == Textart::Zeilen && IstFensterSeite())) {
                auto* ergebnis = new Ergebnistext(
                    e.textart == Textart::Absaetze ? Ergebnistext::Form::Absaetze : Ergebnistext::Form::Zeilen, this);
                ergebnis->SetzeText(text);
                // Named for assistive technology by the heading above it; a page without
                // one by its caption.
                ergebnis->setAccessibleName(Q(aufbau.caption));
                for (const auto& u : aufbau.elemente)
                    if (u.benennt == e.name)
                        ergebnis->setAccessibleName(Q(u.text));
                widget = ergebnis;
                break;
            }
            if (e.textart == Textart::Zeilen) {
                // On a sheet for printing: the rows in columns, without a scroll bar.
                auto* zeilen = new Zeilenlabel(this);
                zeilen->setText(text);
                widget = zeilen;
                break;
            }
            QStringList wechsel;
            for (const auto& t : e.wechseltexte)
                wechsel << Q(t);
            QLabel* label = wechsel.isEmpty() ? new Umbruchlabel(this) : new Wechselueberschrift(wechsel, this);
            // Several captions hold "<" or ">": never read them as markup.
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setText(text);
            if (e.schrift == Schrift::Ueberschrift || e.schrift == Schrift::Titel || e.schrift == Schrift::Gross)
                label->setAlignment(Qt::AlignCenter);
            else
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (!e.benennt.empty())
                benennt_[e.name] = e.benennt;
            widget = label;
            break;
        }
        case Elementart::Knopf: {
            auto* knopf = new QPushButton(text, this);
            knopf->setAutoDefault(false);
            knopf->installEventFilter(this);
            const std::string name = e.name;
            connect(knopf, &QPushButton::clicked, this, [this, name] {
                if (beiKlick)
                    beiKlick(name);
            });
            widget = knopf;
            break;
        }
        case Elementart::Option: {
            auto* knopf = new Optionsknopf(this);
            knopf->setAccessibleName(text);
            const std::string name = e.name;
            knopf->nimmtEingabeAn = [this] { return !nimmtEingabeAn || nimmtEingabeAn(); };
            knopf->beiKlick = [this, name] {
                if (beiKlick)
                    beiKlick(name);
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
        case Elementart::Rahmen:
            widget = new QGroupBox(text, this);
            break;
        case Elementart::Linie: {
            auto* linie = new QFrame(this);
            linie->setFrameShape(QFrame::VLine);
            linie->setFrameShadow(QFrame::Sunken);
            widget = linie;
            break;
        }
        case Elementart::Eingabe: {
            auto* feld = new QLineEdit(text, this);
            const std::string name = e.name;
            connect(feld, &QLineEdit::textEdited, this, [this, name](const QString& neu) {
                Eingegeben(name, neu.toStdString());
            });
            widget = feld;
            break;
        }
        case Elementart::Datum: {
            auto* feld = new QDateEdit(this);
            feld->setCalendarPopup(true);
            feld->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            feld->setMinimumDate(KeinDatum);
            feld->setSpecialValueText(QStringLiteral("kein Datum"));
            feld->setDate(AlsDatum(e.text));
            const std::string name = e.name;
            connect(feld, &QDateEdit::dateChanged, this, [this, name](QDate datum) {
                Eingegeben(name, datum == KeinDatum ? std::string() : datum.toString(Qt::ISODate).toStdString());
            });
            widget = feld;
            break;
        }
        }
        if (e.art == Elementart::Knopf && !e.kuerzel.empty())
            static_cast<QPushButton*>(widget)->setShortcut(QKeySequence(Q(e.kuerzel)));
        // The save buttons stay out of the Tab chain of the pages, which goes from
        // question to question and over the page's own buttons; Ctrl+S saves from anywhere.
        if (e.art == Elementart::Knopf && e.ablage && seite_ != Seite::Start)
            widget->setFocusPolicy(Qt::ClickFocus);
        widget->setObjectName(Q(e.name));
        if (e.schrift != Schrift::Standard)
            widget->setFont(Schriftart(e.schrift, widget->font()));
        elemente_.emplace(e.name, Element{e.art, e.frage, e.text, widget, beschriftung});
    }
}

void QtSeite::SetzeTabReihenfolge(const Seitenaufbau& aufbau) {
    // Options in catalogue order (question by question), then the buttons left to right.
    QWidget* vorige = nullptr;
    for (const auto& e : aufbau.elemente) {
        QWidget* w = Finde(e.name).widget;
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (vorige)
            setTabOrder(vorige, w);
        vorige = w;
    }
    // The focus the page has when it is first shown.
    if (QWidget* erste = ErsterFokus())
        erste->setFocus(Qt::OtherFocusReason);
}

QWidget* QtSeite::ErsterFokus() const {
    // The first control in catalogue order that takes the focus, itself or through the
    // scroll area it stands in: the first question's chosen option or else its first,
    // the result text of the summary and evaluation pages, or else the first button.
    for (const auto& e : Aufbau(seite_).elemente) {
        QWidget* w = Finde(e.name).widget;
        if (!(w->focusPolicy() & Qt::TabFocus) && w->parentWidget())
            if (auto* bereich = qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget()))
                w = bereich;
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isHidden() && w->isEnabled()) {
            // In a frame, as Tab does: its chosen option.
            if (auto* option = qobject_cast<QAbstractButton*>(w); option && option->group())
                if (QAbstractButton* gewaehlt = option->group()->checkedButton(); gewaehlt && !gewaehlt->isHidden())
                    return gewaehlt;
            return w;
        }
    }
    return nullptr;
}

void QtSeite::BenenneFrage(int frage) {
    const auto& eintrag = Frage(frage);
    const auto rahmen = elemente_.find(FrameName(frage));
    const auto label = elemente_.find(eintrag.label);
    if (rahmen == elemente_.end() || label == elemente_.end())
        return;
    const QString frageText = Q(label->second.text);
    QWidget* rahmenWidget = rahmen->second.widget;
    rahmenWidget->setAccessibleName(Q(rahmen->second.text) + QStringLiteral(": ") + frageText);
    // An option inside its frame is heard with the frame's name when the focus enters the
    // frame; a description of its own would repeat the question on every arrow key. Only
    // an option standing outside its frame carries the question itself.
    for (const auto& o : eintrag.optionen)
        if (const auto it = elemente_.find(o.name); it != elemente_.end()) {
            QWidget* option = it->second.widget;
            option->setAccessibleDescription(rahmenWidget->isAncestorOf(option) ? QString() : frageText);
        }
}

QtSeite::Element& QtSeite::Finde(std::string_view name) {
    Baue();
    const auto it = elemente_.find(name);
    if (it == elemente_.end())
        qFatal("page %s has no control %.*s", qPrintable(objectName()), static_cast<int>(name.size()), name.data());
    return it->second;
}

const QtSeite::Element& QtSeite::Finde(std::string_view name) const { return const_cast<QtSeite*>(this)->Finde(name); }

Optionsknopf* QtSeite::Option(std::string_view name) const {
    const auto& e = Finde(name);
    if (e.art != Elementart::Option)
        qFatal("%.*s is no option button", static_cast<int>(name.size()), name.data());
    return static_cast<Optionsknopf*>(e.widget);
}

void QtSeite::Waehlen(std::string_view option) { Option(option)->Waehlen(); }

void QtSeite::Eingegeben(const std::string& element, std::string text) {
    auto& e = Finde(element);
    if (e.text == text)
        return;
    e.text = std::move(text);
    if (beiEingabe)
        beiEingabe(element, e.text);
}

void QtSeite::PruefeOption(std::string_view name) const {
    // The catalogue knows every option and its question, and so its page.
    if (const auto ort = FindeOption(name); ort && SeiteVonFragebogen(FragebogenVonFrage(ort->frage->nummer)) == seite_)
        return;
    qFatal("page %s has no option button %.*s", qPrintable(objectName()), static_cast<int>(name.size()), name.data());
}

// A page not built yet has no option chosen.
void QtSeite::Abwaehlen(std::string_view option) {
    if (!gebaut_)
        return PruefeOption(option);
    Option(option)->Abwaehlen(gruppen_.at(Finde(option).frage));
}

bool QtSeite::Gewaehlt(std::string_view option) const {
    if (!gebaut_) {
        PruefeOption(option);
        return false;
    }
    return Option(option)->isChecked();
}

void QtSeite::SetzeText(std::string_view element, std::string_view text) {
    auto& e = Finde(element);
    e.text = std::string(text);
    const QString q = Q(text);
    switch (e.art) {
    case Elementart::Label:
        if (auto* ergebnis = dynamic_cast<Ergebnistext*>(e.widget)) {
            ergebnis->SetzeText(q);
        } else if (auto* zeilen = dynamic_cast<Zeilenlabel*>(e.widget)) {
            zeilen->setText(q);
        } else {
            static_cast<QLabel*>(e.widget)->setText(q);
            // A result text named by the heading above it: its name follows the heading,
            // and a change of it is announced.
            if (const auto it = benennt_.find(element); it != benennt_.end()) {
                QWidget* ergebnis = Finde(it->second).widget;
                if (ergebnis->accessibleName() != q) {
                    ergebnis->setAccessibleName(q);
                    if (isVisible())
                        QTimer::singleShot(0, this, [this] { KuendigeUeberschriftAn(); });
                }
            }
        }
        break;
    case Elementart::Knopf:
        static_cast<QPushButton*>(e.widget)->setText(q);
        break;
    case Elementart::Option:
        e.beschriftung->setText(q);
        e.widget->setAccessibleName(q);
        break;
    case Elementart::Rahmen:
        static_cast<QGroupBox*>(e.widget)->setTitle(q);
        break;
    case Elementart::Linie:
        break;
    case Elementart::Eingabe:
        static_cast<QLineEdit*>(e.widget)->setText(q);
        break;
    case Elementart::Datum: {
        // The program's own change is no edit of the user.
        const QSignalBlocker still(e.widget);
        static_cast<QDateEdit*>(e.widget)->setDate(AlsDatum(text));
        break;
    }
    }
    if (e.frage)
        BenenneFrage(e.frage);
    if (!IstFensterSeite())
        PasseAusdruckAn(Anordner{*this}, element);
}

void QtSeite::SetzeZusammenfassung(std::string_view element, const Zusammenfassung& z) {
    auto& e = Finde(element);
    if (auto* ergebnis = dynamic_cast<Ergebnistext*>(e.widget))
        ergebnis->SetzeZusammenfassung(z);
    else if (auto* zeilen = dynamic_cast<Zeilenlabel*>(e.widget))
        zeilen->SetzeZusammenfassung(z);
    else
        return SetzeText(element, z.text);
    e.text = z.text;
    if (!IstFensterSeite())
        PasseAusdruckAn(Anordner{*this}, element);
}

std::string QtSeite::Text(std::string_view element) const { return Finde(element).text; }

void QtSeite::SetzeElementSichtbar(std::string_view element, bool sichtbar) {
    auto& e = Finde(element);
    if (!sichtbar && e.widget->isVisible() && focusWidget() == e.widget && !fokusWeitergeben_) {
        // The partner shown in the same turn has its place only once the layout has
        // been redone.
        fokusWeitergeben_ = true;
        const QPoint platz = e.widget->mapTo(this, e.widget->rect().center());
        QTimer::singleShot(0, this, [this, platz] { GibFokusWeiter(platz); });
    }
    e.widget->setVisible(sichtbar);
    if (e.beschriftung)
        e.beschriftung->setVisible(sichtbar);
}

bool QtSeite::ElementSichtbar(std::string_view element) const { return !Finde(element).widget->isHidden(); }

QAbstractButton* QtSeite::Knopf(std::string_view element) const {
    const_cast<QtSeite*>(this)->Baue();
    const auto it = elemente_.find(element);
    if (it == elemente_.end())
        return nullptr;
    if (it->second.art != Elementart::Knopf && it->second.art != Elementart::Option)
        return nullptr;
    return static_cast<QAbstractButton*>(it->second.widget);
}

bool QtSeite::Bedienbar(std::string_view element) const {
    const QWidget* w = Finde(element).widget;
    return w->isVisible() && w->isEnabled();
}

void QtSeite::Fokussiere(std::string_view element) {
    const auto& e = Finde(element);
    QWidget* ziel = e.widget;
    if (e.art == Elementart::Rahmen) {
        ziel = nullptr;
        for (const auto& o : Frage(e.frage).optionen) {
            Optionsknopf* option = Option(o.name);
            if (option->isHidden())
                continue;
            if (!ziel || option->isChecked())
                ziel = option;
            if (option->isChecked())
                break;
        }
    }
    if (!ziel || ziel->isHidden())
        return;
    setAttribute(Qt::WA_KeyboardFocusChange);
    ziel->setFocus(Qt::OtherFocusReason);
}

void QtSeite::ZeigeFokus() {
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (QWidget* erste = ErsterFokus())
        erste->setFocus(Qt::OtherFocusReason);
}

void QtSeite::KuendigeUeberschriftAn() {
    // A focused button hidden in the same turn hands its focus to its partner instead.
    if (fokusWeitergeben_ || !isVisible())
        return;
    QWidget* ergebnis = Finde(auswertung::Ergebnis).widget;
    if (!ergebnis->isVisible())
        return;
    if (focusWidget() != ergebnis) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        ergebnis->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The focus is in the text already. A screen reader speaks a focus move onto another
    // object only, and the platform bridge hands a name change on without the new name,
    // which leaves it silent: the text becomes a new object for assistive technology
    // (its old accessible interface is dropped, the next query makes a new one) and
    // announces its focus, so that it is heard with its new name.
    if (QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(ergebnis))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(zugang));
    QAccessibleEvent fokus(ergebnis, QAccessible::Focus);
    QAccessible::updateAccessibility(&fokus);
}

void QtSeite::GibFokusWeiter(QPoint platz) {
    fokusWeitergeben_ = false;
    if (layout())
        layout()->activate();
    for (const auto& [name, e] : elemente_) {
        QWidget* w = e.widget;
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (QRect(w->mapTo(this, QPoint(0, 0)), w->size()).contains(platz)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void QtSeite::keyPressEvent(QKeyEvent* event) {
    const bool ohneZusatz = !(event->modifiers() & ~Qt::KeypadModifier);
    if (ohneZusatz && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* knopf = qobject_cast<QPushButton*>(focusWidget());
        if (knopf && knopf->isVisible() && knopf->isEnabled()) {
            knopf->click();
            return;
        }
    }
    const bool schliessbar = IstFragebogen(seite_) || seite_ == Seite::Antwortenuebersicht;
    if (ohneZusatz && event->key() == Qt::Key_Escape && schliessbar) {
        if (beiSchliessen)
            beiSchliessen();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool QtSeite::focusNextPrevChild(bool next) {
    if (!QWidget::focusNextPrevChild(next))
        return false;
    // Tab stops once in each frame; it lands on the frame's chosen option if it has one.
    if (auto* option = qobject_cast<QAbstractButton*>(focusWidget()); option && option->group()) {
        QAbstractButton* gewaehlt = option->group()->checkedButton();
        if (gewaehlt && gewaehlt != option && gewaehlt->isVisible())
            gewaehlt->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
}

bool QtSeite::eventFilter(QObject* ziel, QEvent* event) {
    // Alt with a button's underlined letter presses it at once rather than after the
    // delay of an animated click, so that a key typed right after it is handled after
    // it, in the order typed.
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(event)->isAmbiguous())
        if (auto* knopf = qobject_cast<QAbstractButton*>(ziel); knopf && knopf->isEnabled()) {
            knopf->click();
            return true;
        }
    return QWidget::eventFilter(ziel, event);
}

void QtSeite::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && beiAktivierung)
        beiAktivierung();
    if (event->type() == QEvent::WindowStateChange &&
        !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        // The window manager gives the window its restored place and frame in its own
        // time: the window is checked now and on each move or resize of the next moment.
        wiederhergestellt_.setRemainingTime(1000);
        QTimer::singleShot(0, this, [this] { HalteImBildschirm(); });
    }
}

void QtSeite::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!wiederhergestellt_.hasExpired())
        QTimer::singleShot(0, this, [this] { HalteImBildschirm(); });
}

void QtSeite::HalteImBildschirm() {
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) ||
        !screen())
        return;
    const QRect frei = screen()->availableGeometry();
    const QRect rahmen = frameGeometry();
    if (frei.contains(rahmen))
        return;
    // The frame (title bar and borders) inside the area, the window a little smaller than
    // it where it was as large as the screen.
    const QMargins rand(geometry().left() - rahmen.left(),
                        geometry().top() - rahmen.top(),
                        rahmen.right() - geometry().right(),
                        rahmen.bottom() - geometry().bottom());
    const int hoechstBreite = frei.width() - rand.left() - rand.right();
    const int hoechstHoehe = frei.height() - rand.top() - rand.bottom();
    QSize groesse = size();
    if (groesse.width() > hoechstBreite || groesse.height() > hoechstHoehe)
        groesse =
            QSize(std::min(groesse.width(), hoechstBreite * 9 / 10), std::min(groesse.height(), hoechstHoehe * 9 / 10));
    groesse = groesse.expandedTo(minimumSize());
    QRect ziel(rahmen.topLeft(), groesse.grownBy(rand));
    ziel.moveRight(std::min(ziel.right(), frei.right()));
    ziel.moveBottom(std::min(ziel.bottom(), frei.bottom()));
    ziel.moveLeft(std::max(ziel.left(), frei.left()));
    ziel.moveTop(std::max(ziel.top(), frei.top()));
    setGeometry(ziel.marginsRemoved(rand));
}

void QtSeite::closeEvent(QCloseEvent* event) {
    // The window stays; the dialogue decides what closing means for this page (it may
    // discard it, which happens deferred).
    event->ignore();
    if (beiSchliessen)
        beiSchliessen();
}

void QtSeite::OrdneAn() {
    switch (seite_) {
    case Seite::Start:
        OrdneStartseiteAn(Anordner{*this});
        break;
    case Seite::Auswertung:
        OrdneAuswertungAn(Anordner{*this});
        break;
    case Seite::Antwortenuebersicht:
        OrdneUebersichtAn(Anordner{*this});
        break;
    case Seite::Ausdruck:
        OrdneAusdruckAn(Anordner{*this});
        break;
    default:
        OrdneFragebogenAn(Anordner{*this}, FragebogenNummer(seite_));
        break;
    }
}

QScrollArea* QtSeite::Rollbereich(QWidget* inhalt, int maxBreite) {
    inhalt->setMaximumWidth(maxBreite);
    auto* bereich = new Rollflaeche(inhalt);
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setWidgetResizable(true);
    bereich->setFocusPolicy(Qt::NoFocus);
    bereich->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return bereich;
}

void QtSeite::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!wiederhergestellt_.hasExpired())
        QTimer::singleShot(0, this, [this] { HalteImBildschirm(); });
    // The title box of the start page is about a quarter of the page high: of the
    // page's height now, which a resize event from the window system does not always
    // carry (when the window manager has resized the window again meanwhile).
    if (seite_ == Seite::Start)
        Finde(start::TitelName).widget->setMinimumHeight(height() / 4);
}

}  // namespace quellwart
