// SPDX-License-Identifier: GPL-3.0-or-later
#include "Eingabe.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QWindow>

#include "Messung.h"

// After the Qt headers: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace bench {

namespace {

// Brings a mouse click to a widget, either through XTEST on an X connection of its own or as
// posted Qt events. The constructor chooses by setting anzeige_, which stays null without xcb or
// XTEST; Zeige then succeeds at once and Klicke posts to the window. On X, Zeige must come first,
// because the button events carry no position and act where the pointer is.
Display* Von(void* anzeige) { return static_cast<Display*>(anzeige); }

// Where a user clicks: an option button on its indicator (the button may be wider than
// the indicator and takes clicks only on it and its caption), anything else in its middle.
QPoint Mitte(QWidget* ziel) {
    if (qobject_cast<QRadioButton*>(ziel)) {
        QStyleOptionButton option;
        option.initFrom(ziel);
        const QRect anzeiger = ziel->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, ziel);
        if (anzeiger.isValid())
            return anzeiger.center();
    }
    return ziel->rect().center();
}

}  // namespace

Eingabe::Eingabe() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    Display* anzeige = XOpenDisplay(nullptr);
    int ereignis = 0, fehler = 0, haupt = 0, neben = 0;
    if (anzeige && XTestQueryExtension(anzeige, &ereignis, &fehler, &haupt, &neben)) {
        anzeige_ = anzeige;
    } else if (anzeige) {
        // Without XTEST the connection is of no use; anzeige_ stays null and the destructor has
        // nothing to close.
        XCloseDisplay(anzeige);
    }
}

Eingabe::~Eingabe() {
    if (anzeige_)
        XCloseDisplay(Von(anzeige_));
}

bool Eingabe::Zeige(QWidget* ziel, double grenzeMs) {
    if (!anzeige_)
        return true;
    const QPoint punkt = ziel->mapToGlobal(Mitte(ziel));
    XTestFakeMotionEvent(Von(anzeige_), -1, punkt.x(), punkt.y(), CurrentTime);
    // Xlib buffers requests; unflushed, the motion might not reach the server while the loop below
    // waits for it.
    XFlush(Von(anzeige_));
    const double ende = WandzeitMs() + grenzeMs;
    // underMouse() changes only when Qt handles the enter event, so events must be processed while
    // waiting.
    while (!ziel->underMouse()) {
        if (WandzeitMs() > ende)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void Eingabe::Klicke(QWidget* ziel) {
    if (anzeige_) {
        XTestFakeButtonEvent(Von(anzeige_), 1, True, CurrentTime);
        XTestFakeButtonEvent(Von(anzeige_), 1, False, CurrentTime);
        XFlush(Von(anzeige_));
        return;
    }
    QWindow* fenster = ziel->window()->windowHandle();
    if (!fenster)
        return;
    const QPointF lokal = ziel->mapTo(ziel->window(), Mitte(ziel));
    const QPointF global = ziel->mapToGlobal(Mitte(ziel));
    // postEvent takes ownership of the event and returns before delivery: the click happens only
    // once the caller processes events. The release names no button as still held.
    QCoreApplication::postEvent(
        fenster,
        new QMouseEvent(
            QEvent::MouseButtonPress, lokal, lokal, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        fenster,
        new QMouseEvent(
            QEvent::MouseButtonRelease, lokal, lokal, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

}  // namespace bench
