// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/qt/QtBedienung.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <qpa/qwindowsysteminterface_p.h>

#include <functional>
#include <string>

#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/QtSeite.h"

namespace quellwart {

namespace {

// Delivers an action as an event (see AlsEreignis): a window deleted while a handler of
// its own still runs would pull the ground from under that handler.
class Ereignisrahmen : public QObject {
public:
    explicit Ereignisrahmen(const std::function<void()>& aktion) : aktion_(aktion) {}
    static QEvent::Type Typ() {
        static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
        return typ;
    }
    bool event(QEvent* event) override {
        if (event->type() != Typ())
            return QObject::event(event);
        aktion_();
        return true;
    }

private:
    const std::function<void()>& aktion_;
};

// Gives the box's title and text to the beantworter and clicks the button it chose.
void Beantworte(QMessageBox& box, Bedienung::Boxbeantworter& beantworter) {
    const std::string titel = box.windowTitle().toStdString();
    const std::string text = box.text().toStdString();
    QAbstractButton* knopf = nullptr;
    if (box.button(QMessageBox::Yes)) {
        knopf = box.button(beantworter.FrageBeantworten(titel, text) ? QMessageBox::Yes : QMessageBox::No);
    } else {
        beantworter.MeldungGesehen(titel, text);
        knopf = box.button(QMessageBox::Ok);
    }
    knopf->click();
}

QtSeite& Fenster(const QtOberflaeche& ui, Seite seite) {
    auto* fenster = static_cast<QtSeite*>(ui.Fenster(seite));
    if (!fenster)
        qFatal("page %s does not exist", SeitenName(seite).data());
    return *fenster;
}

}  // namespace

void AlsEreignis(const std::function<void()>& aktion) {
    Ereignisrahmen rahmen(aktion);
    QEvent ereignis(Ereignisrahmen::Typ());
    QCoreApplication::sendEvent(&rahmen, &ereignis);
}

QtBedienung::QtBedienung(QtOberflaeche& ui, Boxen boxen) : ui_(ui), boxen_(boxen) {}

QtBedienung::~QtBedienung() {
    ui_.zeigeBox = nullptr;
    ui_.waehleDatei = nullptr;
}

void QtBedienung::SetzeBoxbeantworter(Boxbeantworter* beantworter) {
    ui_.waehleDatei = nullptr;
    if (beantworter)
        ui_.waehleDatei = [beantworter](bool speichern, std::string_view vorschlag) {
            return beantworter->DateiWaehlen(speichern, vorschlag);
        };
    if (!beantworter) {
        ui_.zeigeBox = nullptr;
    } else if (boxen_ == Boxen::Sofort) {
        // Clicking a button of the box ends it as it would end the box's event loop, so
        // the program reads the answer as usual; nothing else is laid out or painted.
        ui_.zeigeBox = [beantworter](QMessageBox& box) { Beantworte(box, *beantworter); };
    } else {
        ui_.zeigeBox = [beantworter](QMessageBox& box) {
            QMessageBox* b = &box;
            QTimer::singleShot(0, b, [b, beantworter] { Beantworte(*b, *beantworter); });
            box.exec();
        };
    }
}

void QtBedienung::Klicke(Seite seite, std::string_view element) {
    QAbstractButton* knopf = Fenster(ui_, seite).Knopf(element);
    if (!knopf)
        qFatal("%.*s is no button of %s", static_cast<int>(element.size()), element.data(), SeitenName(seite).data());
    AlsEreignis([knopf] { knopf->click(); });
}

void QtBedienung::Schliesse(Seite seite) {
    QtSeite* fenster = &Fenster(ui_, seite);
    AlsEreignis([fenster] { fenster->close(); });
}

void QtBedienung::Aufraeumen() {
    ui_.Aufraeumen();
    // No event loop runs between the steps, and nothing is painted: the requests to lay
    // out and repaint that the step left are dropped (a page is laid out when it is
    // shown), and what else it posted is delivered now, so that the queue stays short.
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::removePostedEvents(nullptr, QEvent::LayoutRequest);
    // So are the platform's reports of windows shown and hidden (exposed, activated),
    // which only an event loop hands out: over a long run they would pile up.
    QWindowSystemInterfacePrivate::windowSystemEventQueue.clear();
    QCoreApplication::sendPostedEvents();
}

}  // namespace quellwart
