// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A user's mouse click as the platform delivers it. On X the pointer is moved and the
// button pressed and released through the XTEST extension, so that the X server sends the
// events to the program as it sends a real mouse's. On the offscreen platform, which has
// no input device, the press and release are handed to the page's window as the platform
// hands them (window events, dispatched by Qt to the widget under the point).

class QWidget;

namespace bench {

class Eingabe {
public:
    Eingabe();
    ~Eingabe();
    Eingabe(const Eingabe&) = delete;
    Eingabe& operator=(const Eingabe&) = delete;

    // True when the clicks go through the X server.
    bool UeberX() const { return anzeige_ != nullptr; }
    // Moves the pointer onto the middle of `ziel` (an option's indicator) and waits until the program has seen it
    // there; false when it has not within `grenzeMs` (another window is in front).
    bool Zeige(QWidget* ziel, double grenzeMs = 1000);
    // Presses and releases the left button over the middle of `ziel` (on X: where the
    // pointer is, after Zeige).
    void Klicke(QWidget* ziel);

private:
    void* anzeige_ = nullptr;  // the X display connection of the input, apart from Qt's
};

}  // namespace bench
