// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A receiver that records the events of the pages, with hooks to act inside them, and
// the whole program on the real widgets.

#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "dialogue/Dialog.h"
#include "evaluation/Auswertungsseiten.h"
#include "evaluation/Druckablauf.h"
#include "schnittstellen/Oberflaeche.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/qt/QtBedienung.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart::testhilfe {

class Protokoll : public Ereignisse {
public:
    std::vector<std::string> ereignisse;  // "Laden frmX", "Klick frmX name", "Schliessen frmX"
    std::function<void(Seite)> beimLaden;
    std::function<void(Seite, std::string_view)> beimKlick;
    std::function<void(Seite)> beimSchliessen;

    void Laden(Seite seite) override {
        ereignisse.push_back("Laden " + std::string(SeitenName(seite)));
        if (beimLaden)
            beimLaden(seite);
    }
    void Klick(Seite seite, std::string_view element) override {
        ereignisse.push_back("Klick " + std::string(SeitenName(seite)) + " " + std::string(element));
        if (beimKlick)
            beimKlick(seite, element);
    }
    void Schliessen(Seite seite) override {
        ereignisse.push_back("Schliessen " + std::string(SeitenName(seite)));
        if (beimSchliessen)
            beimSchliessen(seite);
    }
    // The events since the last call.
    std::vector<std::string> Neue() {
        auto neu = std::move(ereignisse);
        ereignisse.clear();
        return neu;
    }
};

// The whole program on the real widgets, its events recorded on their way to the
// dialogue, its message boxes shown modally and answered from their own event loop with
// their default buttons (OK, Yes), and noted.
struct Programm {
    Erhebung erhebung;
    QtOberflaeche ui;
    QtBedienung bedienung{ui, QtBedienung::Boxen::ImEreignisloop};
    Boxantworten boxen;
    QtDrucker drucksystem{ui};
    Druckablauf drucker{drucksystem, ui};
    Dialog dialog{erhebung, ui, drucker};
    Auswertungsseiten auswertung{dialog};
    Protokoll protokoll;

    Programm() {
        ui.beiProgrammende = [] {};
        protokoll.beimLaden = [this](Seite s) { dialog.Laden(s); };
        protokoll.beimKlick = [this](Seite s, std::string_view e) { dialog.Klick(s, e); };
        protokoll.beimSchliessen = [this](Seite s) { dialog.Schliessen(s); };
        ui.SetzeEmpfaenger(&protokoll);
        bedienung.SetzeBoxbeantworter(&boxen);
        dialog.ProgrammStart();
    }
    template <class T = QWidget>
    T* Widget(Seite seite, std::string_view name) const {
        return ui.Fenster(seite)->findChild<T*>(Q(name));
    }
    // A mouse click on the real control.
    void Klicke(Seite seite, std::string_view name) { QTest::mouseClick(Widget(seite, name), Qt::LeftButton); }
    // Questionnaires 1 to bis with the first option of every question, each left with
    // its forward button; questionnaire bis stays in front.
    void BeantworteBis(int bis) {
        Klicke(Seite::Start, "cmdStart");
        for (int p = 1; p <= bis; ++p) {
            const auto& daten = FragebogenDaten(p);
            for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
                Klicke(SeiteVonFragebogen(p), Frage(q).optionen[0].name);
            if (p < bis)
                Klicke(SeiteVonFragebogen(p), "cmdWeiterForm" + std::to_string(p));
        }
    }
};

}  // namespace quellwart::testhilfe
