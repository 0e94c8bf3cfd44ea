// The assignment of entry rules to option buttons: every option of the catalogue has a
// rule, and the options with a rule of their own get it rather than their question's.

#include <gtest/gtest.h>

#include <string_view>

#include "dialogue/Eingaberegeln.h"
#include "dialogue/EingaberegelnSeiten.h"
#include "model/Katalog.h"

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

TEST(Regelzuordnung, OptionenErhaltenDieRegelIhrerFrageOderIhreEigene) {
    struct Fall {
        std::string_view option;
        Eingaberegel regel;
    };
    const Fall faelle[] = {
        {"optjaFrage1", SpeichereCode},
        {"optSonstFrage3", SpeichereCode},
        {"opt3Frage5", RegelTVAufzeichnungenVorhanden},
        {"opt4Frage5", RegelKeineTVAufzeichnungen},
        {"optjaFrage6", RegelJaOptikfrage},
        {"optneinFrage7", RegelNeinOptikfrage},
        {"optjaFrage14", SpeichereCode},
        {"optjaFrage18", SpeichereCode},
        {"optneinFrage18", RegelNeinFrage18},
        {"opt3Frage19", RegelGeophysikVorhanden},
        {"opt4Frage19", RegelKeineGeophysik},
        {"optjaFrage21", RegelJaGeophysikfrage},
        {"optneinFrage21", SpeichereCode},
        {"opt2Frage22", RegelKavernePruefenTVBefund},
        {"opt3Frage22", RegelTVBefund},
        {"opt3Frage24", RegelAufsitzenPruefenTVBefund},
        {"opt4Frage24", RegelTVBefund},
        {"opt3Frage26", RegelTVBefund},
        {"opt2Frage27", RegelTVBefund},
        {"optneinFrage32", RegelTVBefund},
        {"opt1Frage33", RegelFrage33Extrem},
        {"opt2Frage33", RegelFrage33Deutlich},
        {"opt3Frage33", RegelFrage33Gering},
        {"optneinFrage34", SpeichereCode},
        {"optjaFrage35", RegelJaFrage35},
        {"opt1Frage36", RegelFrage36Abstand},
        {"opt4Frage36", RegelFrage36NurEine},
        {"optjaFrage38", RegelJaFrage38},
        {"optneinFrage39", SpeichereCode},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(RegelFuer(fall.option), fall.regel) << fall.option;
}
