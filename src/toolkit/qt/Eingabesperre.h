// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While one of the program's handlers runs (a message box is open, a print or a PDF file
// is being written, a file dialog is open), the user's input reaches no page: keys,
// clicks, the wheel and the window-close control on any page are dropped, not queued.
// Message boxes and dialogs take their input as usual. So a second key that arrives
// before the box the first one opened is on screen never acts on the page behind it.

class QObject;

namespace quellwart {

// Held for the run of a handler; nests. When the outermost lock ends inside a running
// event loop, the input that arrived meanwhile and still waits in the queue is delivered
// while the lock still holds, and so dropped as well; then the objects handed to
// NachFreigabeLoeschen are deleted (deferred, as deleteLater does).
class Eingabesperre {
public:
    Eingabesperre();
    ~Eingabesperre();
    Eingabesperre(const Eingabesperre&) = delete;
    Eingabesperre& operator=(const Eingabesperre&) = delete;

    // Whether a lock is held now.
    static bool Aktiv();
    // Deletes the object once no lock is held any more, at once (deferred) when none is:
    // a page discarded inside a handler or while a box runs outlives both.
    static void NachFreigabeLoeschen(QObject* objekt);
};

}  // namespace quellwart
