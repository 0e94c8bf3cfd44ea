// SPDX-License-Identifier: GPL-3.0-or-later
// The assignment of entry rules to option buttons: every option of the catalogue has a
// rule, and the options with a rule of their own act by it rather than by their
// question's.

#include <gtest/gtest.h>

#include <string_view>

#include "dialogue/Dialog.h"
#include "dialogue/Eingaberegeln.h"
#include "evaluation/Auswertungsseiten.h"
#include "model/Katalog.h"
#include "testdaten.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/speicher/AufzeichnenderDrucker.h"
#include "testsupport/speicher/SpeicherOberflaeche.h"

using namespace quellwart;

TEST(Regelzuordnung, JedeOptionDesKatalogsHatEineRegel) {
    int optionen = 0;
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage) {
        for (const auto& option : Frage(frage).optionen) {
            EXPECT_NE(RegelFuer(option.name), nullptr) << option.name;
            ++optionen;
        }
    }
    EXPECT_EQ(optionen, 104);
    EXPECT_EQ(RegelFuer("opt7Frage26"), nullptr);
    EXPECT_EQ(RegelFuer("cmdWeiterForm1"), nullptr);
}

// A click on an option in a survey set up so that the option's own rule and its
// question's rule would differ: what is stored, which box comes up and whether the
// option stays chosen show which rule ran.
struct Klickfolge {
    Klickfolge() { dialog.ProgrammStart(); }

    void Klicke(const testdaten::Aenderungen& vorher, std::string_view option) {
        const auto ort = FindeOption(option);
        ASSERT_TRUE(ort) << option;
        const Seite seite = SeiteVonFragebogen(FragebogenVonFrage(ort->frage->nummer));
        dialog.Zeige(seite);
        erhebung.antworten = testdaten::Mit(testdaten::UnauffaelligerBrunnen(), vorher);
        ui.Klicke(seite, option);
        gewaehlt = ui.Gewaehlt(seite, option);
    }

    Erhebung erhebung;
    SpeicherOberflaeche ui;
    Boxantworten boxen;
    AufzeichnenderDrucker drucker;
    Dialog dialog{erhebung, ui, drucker};
    Auswertungsseiten auswertung{dialog};
    bool gewaehlt = false;
};

TEST(Regelzuordnung, JedeOptionFolgtDerRegelIhrerFrageOderIhrerEigenen) {
    using testdaten::Aenderungen;
    const Aenderungen OhneTV = {{5, 0}};
    const Aenderungen GrenzwerteOhneUrsache = {{17, 1}};  // 13 to 16 are "nein"
    struct Fall {
        const char* option;
        Aenderungen vorher;
        int frage;      // the answer looked at after the click
        Code erwartet;  // its code then
        bool meldung;   // a box came up
        bool gewaehlt;  // the option is chosen afterwards
    };
    const Fall faelle[] = {
        // questions 1 to 4 and 8 to 18 store the plain code, whatever else was answered
        {"optSonstFrage3", OhneTV, 3, 3, false, true},
        {"optjaFrage14", GrenzwerteOhneUrsache, 14, 1, false, true},
        {"optjaFrage18", GrenzwerteOhneUrsache, 18, 1, false, true},
        {"optneinFrage18", GrenzwerteOhneUrsache, 18, Ja, true, false},
        // TV records present or not: the dependent answers are reset or become not applicable
        {"opt3Frage5", {{22, 1}}, 22, Offen, false, true},
        {"opt4Frage5", {}, 22, Entfaellt, true, true},
        {"optjaFrage6", OhneTV, 6, Entfaellt, true, false},
        {"optjaFrage7", OhneTV, 7, Entfaellt, true, false},
        {"optneinFrage7", OhneTV, 7, Entfaellt, false, true},
        // geophysics present or not, and its dependent questions
        {"opt3Frage19", {{20, 1}}, 20, Offen, false, true},
        {"opt4Frage19", {}, 35, Nein, true, true},
        {"optjaFrage21", {{19, 0}}, 21, Entfaellt, true, false},
        {"optneinFrage21", {{19, 0}}, 21, Nein, false, true},
        // TV findings: refused without TV records, and casing seat against casing-foot cavern
        {"opt2Frage22", {{24, 3}}, 22, Offen, true, false},
        {"opt3Frage22", {{24, 3}}, 22, 3, false, true},
        {"opt3Frage24", {{22, 1}}, 24, Offen, true, false},
        {"opt4Frage24", {{22, 1}}, 24, 4, false, true},
        {"opt3Frage26", OhneTV, 26, Entfaellt, true, false},
        {"optneinFrage32", OhneTV, 32, Entfaellt, true, false},
        // questionnaire 8
        {"opt1Frage33", {}, 33, 3, true, false},
        {"opt3Frage33", {{39, 1}}, 33, Offen, true, false},
        {"optjaFrage34", OhneTV, 34, Nein, true, false},
        {"optneinFrage34", OhneTV, 34, Nein, false, true},
        {"optjaFrage35", {{19, 0}}, 35, Nein, true, false},
        {"opt1Frage36", {{34, 0}}, 36, Offen, true, false},
        {"opt4Frage36", {{34, 1}}, 36, Offen, true, false},
        {"optjaFrage37", {{33, 3}, {36, 1}}, 37, Nein, true, false},
        {"optjaFrage38", {{37, 0}}, 38, Nein, true, false},
        {"optjaFrage39", {{33, 3}}, 39, Offen, true, false},
        {"optneinFrage39", {{33, 3}}, 39, Nein, false, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.option);
        Klickfolge k;
        k.ui.SetzeBoxbeantworter(&k.boxen);
        k.Klicke(fall.vorher, fall.option);
        EXPECT_EQ(k.erhebung.antworten[fall.frage], fall.erwartet);
        EXPECT_EQ(!k.boxen.gesehen.empty(), fall.meldung);
        EXPECT_EQ(k.gewaehlt, fall.gewaehlt);
    }
}
