// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Eingabesperre.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <memory>
#include <vector>

#include "toolkit/qt/QtSeite.h"

namespace quellwart {

namespace {

bool IstEingabe(QEvent::Type typ) {
    switch (typ) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Drops the input to every page while it is installed on the application.
class Filter : public QObject {
public:
    bool eventFilter(QObject* ziel, QEvent* event) override {
        if (!IstEingabe(event->type()) || !ziel->isWidgetType())
            return false;
        if (!dynamic_cast<const QtSeite*>(static_cast<QWidget*>(ziel)->window()))
            return false;
        // A close event left accepted would close the window even though it is dropped.
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }
};

int tiefe = 0;
std::unique_ptr<Filter> filter;
std::vector<QPointer<QObject>> wartend;  // deleted once the last lock ends

}  // namespace

Eingabesperre::Eingabesperre() {
    if (tiefe++ == 0 && QCoreApplication::instance()) {
        filter = std::make_unique<Filter>();
        QCoreApplication::instance()->installEventFilter(filter.get());
    }
}

Eingabesperre::~Eingabesperre() {
    if (tiefe > 1) {
        --tiefe;
        return;
    }
    // What the window system delivered meanwhile is handed out only by an event loop;
    // where one runs, it is handed out now, while the lock still drops it. Without one
    // (a test driver calling the handlers directly) nothing waits.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    tiefe = 0;
    filter.reset();
    auto loeschen = std::move(wartend);
    wartend.clear();
    for (const auto& objekt : loeschen)
        if (objekt)
            objekt->deleteLater();
}

bool Eingabesperre::Aktiv() { return tiefe > 0; }

void Eingabesperre::NachFreigabeLoeschen(QObject* objekt) {
    if (tiefe > 0)
        wartend.emplace_back(objekt);
    else
        objekt->deleteLater();
}

}  // namespace quellwart
