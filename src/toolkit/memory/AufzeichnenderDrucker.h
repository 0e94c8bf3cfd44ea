#pragma once
// A printer that records what it is given, in order, for tests and the scenario runner.

#include <functional>
#include <string>
#include <vector>

#include "evaluation/Drucker.h"

namespace quellwart {

class AufzeichnenderDrucker : public Drucker {
public:
    struct Vorgang {
        enum class Art { Eintrag, Dokumentende, Seitenbild } art;
        std::string eintrag;  // for Eintrag
        Seitenbild bild{};    // for Seitenbild
    };

    void DruckeEintrag(std::string_view eintrag) override {
        Melde({Vorgang::Art::Eintrag, std::string(eintrag)});
    }
    void BeendeDokument() override { Melde({Vorgang::Art::Dokumentende, {}}); }
    void DruckeSeitenbild(const Seitenbild& bild) override { Melde({Vorgang::Art::Seitenbild, {}, bild}); }

    // Called for every operation as it happens (the scenario runner prints them).
    std::function<void(const Vorgang&)> beiVorgang;
    std::vector<Vorgang> vorgaenge;

private:
    void Melde(Vorgang v) {
        if (beiVorgang) beiVorgang(v);
        vorgaenge.push_back(std::move(v));
    }
};

}  // namespace quellwart
