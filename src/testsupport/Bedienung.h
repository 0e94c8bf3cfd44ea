// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving a back end as a user would, for tests and the scenario runner: clicks and
// window closes as the user makes them, and message boxes answered as they come up.

#include <string>
#include <string_view>

#include "schnittstellen/Oberflaeche.h"

namespace quellwart {

class Bedienung {
public:
    virtual ~Bedienung() = default;
    // Answers and reports the message boxes that the program shows.
    class Boxbeantworter {
    public:
        virtual ~Boxbeantworter() = default;
        virtual void MeldungGesehen(std::string_view titel, std::string_view text) = 0;
        virtual bool FrageBeantworten(std::string_view titel, std::string_view text) = 0;  // true: Yes
        // A file dialog (for saving, with the proposed name): the path chosen, empty for
        // cancel.
        virtual std::string DateiWaehlen(bool /*speichern*/, std::string_view /*vorschlag*/) { return {}; }
    };
    virtual void SetzeBoxbeantworter(Boxbeantworter* beantworter) = 0;
    // The user clicks a visible command button or option button of a shown page.
    virtual void Klicke(Seite seite, std::string_view element) = 0;
    // The user closes a shown page with its window-close control.
    virtual void Schliesse(Seite seite) = 0;
    // Runs whatever the toolkit left pending (deferred deletions) after a step.
    virtual void Aufraeumen() {}
};

}  // namespace quellwart
