// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit in memory: pages and controls as plain data, message boxes answered by a
// Boxbeantworter (or with their default button when there is none). Used by the tests
// and by the scenario runner's model back end.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "schnittstellen/Oberflaeche.h"
#include "schnittstellen/Seitenaufbau.h"
#include "testsupport/Bedienung.h"

namespace quellwart {

class SpeicherOberflaeche : public Oberflaeche, public Bedienung {
public:
    void SetzeEmpfaenger(Ereignisse* empfaenger) override { empfaenger_ = empfaenger; }

    void Erzeugen(Seite seite) override;
    void Zeigen(Seite seite) override;
    void Verbergen(Seite seite) override;
    void Zerstoeren(Seite seite) override;
    bool Existiert(Seite seite) const override;
    bool Sichtbar(Seite seite) const override;
    std::optional<Seite> Vorderste() const override { return folge_.Vorderste(); }

    void Waehlen(Seite seite, std::string_view option) override;
    void Abwaehlen(Seite seite, std::string_view option) override;
    bool Gewaehlt(Seite seite, std::string_view option) const override;
    void ZeigeGewaehlt(Seite seite, std::string_view option) override;

    void SetzeText(Seite seite, std::string_view element, std::string_view text) override;
    std::string Text(Seite seite, std::string_view element) const override;
    void SetzeElementSichtbar(Seite seite, std::string_view element, bool sichtbar) override;
    bool ElementSichtbar(Seite seite, std::string_view element) const override;
    void Fokussiere(Seite, std::string_view) override {}  // no keyboard focus here

    void Meldung(std::string_view text, std::string_view titel) override;
    bool JaNeinFrage(std::string_view text, std::string_view titel) override;
    std::string DateiZumSpeichern(std::string_view vorschlag) override;
    std::string DateiZumOeffnen() override;
    void ProgrammBeenden() override {}  // nothing runs on after the program's end

    void SetzeBoxbeantworter(Boxbeantworter* beantworter) override { beantworter_ = beantworter; }
    void Klicke(Seite seite, std::string_view element) override;
    void Schliesse(Seite seite) override;

private:
    struct Element {
        Elementart art;
        int frage;
        std::string text;
        bool sichtbar;
        bool gewaehlt = false;
    };
    struct SeitenZustand {
        bool sichtbar = false;
        std::vector<Element> elemente;  // in the order of the page's make-up
    };
    SeitenZustand& Zustand(Seite seite);
    const SeitenZustand& Zustand(Seite seite) const;
    Element& Finde(Seite seite, std::string_view element);
    const Element& Finde(Seite seite, std::string_view element) const;

    Ereignisse* empfaenger_ = nullptr;
    Boxbeantworter* beantworter_ = nullptr;
    std::array<std::optional<SeitenZustand>, SeitenAnzahl> seiten_;
    Seitenfolge folge_;
};

}  // namespace quellwart
