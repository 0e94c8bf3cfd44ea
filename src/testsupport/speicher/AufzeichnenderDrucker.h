// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer that records what it is given, in order, for tests and the scenario runner,
// and passes every operation on to `weiter` where one is set (the print flow).

#include <functional>
#include <string>
#include <vector>

#include "schnittstellen/Drucker.h"

namespace quellwart {

class AufzeichnenderDrucker : public Drucker {
public:
    struct Vorgang {
        enum class Vorgangsart { Eintrag, Dokumentende, Seitenbild } art;
        std::string eintrag;  // for Eintrag
        Seitenbild bild{};    // for Seitenbild
    };

    void BeginneDruck(Druckziel ziel) override {
        if (weiter)
            weiter->BeginneDruck(ziel);
    }
    void DruckeEintrag(std::string_view eintrag) override {
        Melde({Vorgang::Vorgangsart::Eintrag, std::string(eintrag)});
        if (weiter)
            weiter->DruckeEintrag(eintrag);
    }
    void BeendeDokument() override {
        Melde({Vorgang::Vorgangsart::Dokumentende, {}});
        if (weiter)
            weiter->BeendeDokument();
    }
    void DruckeSeitenbild(const Seitenbild& bild) override {
        Melde({Vorgang::Vorgangsart::Seitenbild, {}, bild});
        if (weiter)
            weiter->DruckeSeitenbild(bild);
    }
    void DruckAbgeschlossen() override {
        if (weiter)
            weiter->DruckAbgeschlossen();
    }

    // Called for every operation as it happens (the scenario runner prints them).
    std::function<void(const Vorgang&)> beiVorgang;
    std::vector<Vorgang> vorgaenge;
    Drucker* weiter = nullptr;

private:
    void Melde(Vorgang v) {
        if (beiVorgang)
            beiVorgang(v);
        vorgaenge.push_back(std::move(v));
    }
};

}  // namespace quellwart
