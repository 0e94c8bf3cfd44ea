#include "toolkit/qt/QtOberflaeche.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>

#include <algorithm>

#include "dialogue/Seitenaufbau.h"
#include "toolkit/qt/QtSeite.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart {

namespace {

std::size_t Index(Seite seite) { return static_cast<std::size_t>(seite); }

}  // namespace

QtOberflaeche::QtOberflaeche() : beiProgrammende([] { QCoreApplication::quit(); }) {}

QtOberflaeche::~QtOberflaeche() {
    for (auto*& seite : seiten_) {
        delete seite;
        seite = nullptr;
    }
    for (auto& seite : verworfen_)
        delete seite.data();
}

QtSeite* QtOberflaeche::Finde(Seite seite) const { return seiten_[Index(seite)]; }

QtSeite& QtOberflaeche::Vorhanden(Seite seite) const {
    QtSeite* s = Finde(seite);
    if (!s)
        qFatal("page %s does not exist", SeitenName(seite).data());
    return *s;
}

void QtOberflaeche::Erzeugen(Seite seite) {
    if (Finde(seite))
        return;
    auto* fenster = new QtSeite(Aufbau(seite));
    seiten_[Index(seite)] = fenster;
    // The user's input reaches the dialogue only from the front page and only for a
    // control that is visible on it. Anything else is dropped here: a second key or
    // click that Qt delivers to a page the first one has just hidden, input to a page
    // behind another, and events of a page discarded meanwhile.
    const QPointer<QtSeite> wache(fenster);
    fenster->beiKlick = [this, seite, wache](std::string_view element) {
        if (empfaenger_ && NimmtEingabeAn(seite, wache) && wache->Bedienbar(element))
            empfaenger_->Klick(seite, element);
    };
    fenster->nimmtEingabeAn = [this, seite, wache] { return NimmtEingabeAn(seite, wache); };
    fenster->beiSchliessen = [this, seite, wache] {
        if (empfaenger_ && NimmtEingabeAn(seite, wache))
            empfaenger_->Schliessen(seite);
    };
    if (empfaenger_)
        empfaenger_->Laden(seite);
}

void QtOberflaeche::Zeigen(Seite seite) {
    QtSeite& fenster = Vorhanden(seite);
    // Where no window manager maximises windows, the page still covers the screen.
    if (!fenster.isVisible() && !fenster.isMaximized())
        fenster.resize(fenster.screen()->availableGeometry().size());
    fenster.showMaximized();
    fenster.raise();
    fenster.activateWindow();
    fenster.ZeigeFokus();
    folge_.Gezeigt(seite);
}

void QtOberflaeche::Verbergen(Seite seite) {
    Vorhanden(seite).hide();
    folge_.Weg(seite);
}

void QtOberflaeche::Zerstoeren(Seite seite) {
    // A page may be discarded from inside its own close event or one of its own click
    // handlers: it is gone for the dialogue at once, its window is deleted later.
    QtSeite* fenster = Finde(seite);
    if (!fenster)
        return;
    seiten_[Index(seite)] = nullptr;
    folge_.Weg(seite);
    fenster->hide();
    fenster->deleteLater();
    verworfen_.emplace_back(fenster);
}

bool QtOberflaeche::Existiert(Seite seite) const { return Finde(seite) != nullptr; }

bool QtOberflaeche::Sichtbar(Seite seite) const {
    const QtSeite* fenster = Finde(seite);
    return fenster && fenster->isVisible();
}

bool QtOberflaeche::NimmtEingabeAn(Seite seite, const QtSeite* fenster) const {
    return fenster && Finde(seite) == fenster && folge_.Vorderste() == seite && fenster->isVisible();
}

void QtOberflaeche::Waehlen(Seite seite, std::string_view option) {
    // The program's choice is no user input: it raises its click whichever page holds
    // the option, hidden or not.
    Vorhanden(seite).Waehlen(option);
    if (empfaenger_)
        empfaenger_->Klick(seite, option);
}

void QtOberflaeche::Abwaehlen(Seite seite, std::string_view option) { Vorhanden(seite).Abwaehlen(option); }

bool QtOberflaeche::Gewaehlt(Seite seite, std::string_view option) const { return Vorhanden(seite).Gewaehlt(option); }

void QtOberflaeche::SetzeText(Seite seite, std::string_view element, std::string_view text) {
    Vorhanden(seite).SetzeText(element, text);
}

void QtOberflaeche::SetzeZusammenfassung(Seite seite, std::string_view element, const Zusammenfassung& z) {
    Vorhanden(seite).SetzeZusammenfassung(element, z);
}

std::string QtOberflaeche::Text(Seite seite, std::string_view element) const { return Vorhanden(seite).Text(element); }

void QtOberflaeche::SetzeElementSichtbar(Seite seite, std::string_view element, bool sichtbar) {
    Vorhanden(seite).SetzeElementSichtbar(element, sichtbar);
}

bool QtOberflaeche::ElementSichtbar(Seite seite, std::string_view element) const {
    return Vorhanden(seite).ElementSichtbar(element);
}

void QtOberflaeche::Fokussiere(Seite seite, std::string_view element) { Vorhanden(seite).Fokussiere(element); }

QWidget* QtOberflaeche::Vorderstes() const {
    const auto& gezeigt = folge_.Folge();
    for (auto it = gezeigt.rbegin(); it != gezeigt.rend(); ++it)
        if (QtSeite* fenster = Finde(*it); fenster && fenster->isVisible())
            return fenster;
    return nullptr;
}

void QtOberflaeche::ZeigeBox(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    if (zeigeBox)
        zeigeBox(box);
    else
        box.exec();
}

void QtOberflaeche::Meldung(std::string_view text, std::string_view titel) {
    QMessageBox box(QMessageBox::Warning, Q(titel), Q(text), QMessageBox::Ok, Vorderstes());
    ZeigeBox(box);
}

bool QtOberflaeche::JaNeinFrage(std::string_view text, std::string_view titel) {
    QMessageBox box(QMessageBox::Question, Q(titel), Q(text), QMessageBox::Yes | QMessageBox::No, Vorderstes());
    box.setDefaultButton(QMessageBox::Yes);
    ZeigeBox(box);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void QtOberflaeche::ProgrammBeenden() {
    if (beiProgrammende)
        beiProgrammende();
}

void QtOberflaeche::Aufraeumen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::erase_if(verworfen_, [](const QPointer<QtSeite>& s) { return s.isNull(); });
}

QWidget* QtOberflaeche::Fenster(Seite seite) const {
    QtSeite* fenster = Finde(seite);
    if (fenster)
        fenster->Baue();  // whoever looks at the window finds its controls
    return fenster;
}

}  // namespace quellwart
