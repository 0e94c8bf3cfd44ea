// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the Qt toolkit as a user would: clicks and window closes go through the real
// widgets, each delivered as an event as a user's is; message boxes are built for real
// and answered by the Boxbeantworter with the box's own buttons.

#include <functional>

#include "testsupport/Bedienung.h"

namespace quellwart {

// Runs an action as the delivery of an event, as a user's click is delivered. Windows
// discarded during the action are then deleted only after it has ended, even when a
// message box inside the action runs an event loop of its own.
void AlsEreignis(const std::function<void()>& aktion);

class QtOberflaeche;

class QtBedienung : public Bedienung {
public:
    enum class Boxen {
        Sofort,          // answered as soon as they are set up, without an event loop
        ImEreignisloop,  // shown modally and answered from inside their own event loop
    };
    explicit QtBedienung(QtOberflaeche& ui, Boxen boxen = Boxen::Sofort);
    ~QtBedienung() override;
    QtBedienung(const QtBedienung&) = delete;
    QtBedienung& operator=(const QtBedienung&) = delete;

    // With none set, the boxes are shown as the product shows them.
    void SetzeBoxbeantworter(Boxbeantworter* beantworter) override;
    void Klicke(Seite seite, std::string_view element) override;
    void Schliesse(Seite seite) override;
    void Aufraeumen() override;

private:
    QtOberflaeche& ui_;
    Boxen boxen_;
};

}  // namespace quellwart
