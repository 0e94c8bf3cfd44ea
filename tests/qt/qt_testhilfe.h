#pragma once
// A receiver that records the events of the pages, with hooks to act inside them.

#include <functional>
#include <string>
#include <vector>

#include "dialogue/Oberflaeche.h"

namespace quellwart::testhilfe {

class Protokoll : public Ereignisse {
public:
    std::vector<std::string> ereignisse;  // "Laden frmX", "Klick frmX name", "Schliessen frmX"
    std::function<void(Seite)> beimLaden;
    std::function<void(Seite, std::string_view)> beimKlick;
    std::function<void(Seite)> beimSchliessen;

    void Laden(Seite seite) override {
        ereignisse.push_back("Laden " + std::string(SeitenName(seite)));
        if (beimLaden) beimLaden(seite);
    }
    void Klick(Seite seite, std::string_view element) override {
        ereignisse.push_back("Klick " + std::string(SeitenName(seite)) + " " + std::string(element));
        if (beimKlick) beimKlick(seite, element);
    }
    void Schliessen(Seite seite) override {
        ereignisse.push_back("Schliessen " + std::string(SeitenName(seite)));
        if (beimSchliessen) beimSchliessen(seite);
    }
    // The events since the last call.
    std::vector<std::string> Neue() {
        auto neu = std::move(ereignisse);
        ereignisse.clear();
        return neu;
    }
};

}  // namespace quellwart::testhilfe
