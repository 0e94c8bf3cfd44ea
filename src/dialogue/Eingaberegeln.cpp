#include "dialogue/Eingaberegeln.h"

#include <cassert>
#include <unordered_map>

#include "dialogue/Dialog.h"
#include "dialogue/EingaberegelnSeiten.h"

namespace quellwart {

void SpeichereCode(Dialog& dialog, const OptionOrt& ort) {
    dialog.A()[ort.frage->nummer] = ort.option->code;
}

namespace {

// Option -> handler, page by page.
const std::unordered_map<std::string_view, Eingaberegel>& Regeltabelle() {
    static const std::unordered_map<std::string_view, Eingaberegel> tabelle = {
        {"optjaFrage1", SpeichereCode},
        {"optneinFrage1", SpeichereCode},
        {"optjaFrage2", SpeichereCode},
        {"optneinFrage2", SpeichereCode},
        {"optKalkFrage3", SpeichereCode},
        {"optSandsteinFrage3", SpeichereCode},
        {"optSonstFrage3", SpeichereCode},
        {"optjaFrage4", SpeichereCode},
        {"optneinFrage4", SpeichereCode},
        {"opt1Frage5", RegelTVAufzeichnungenVorhanden},
        {"opt2Frage5", RegelTVAufzeichnungenVorhanden},
        {"opt3Frage5", RegelTVAufzeichnungenVorhanden},
        {"opt4Frage5", RegelKeineTVAufzeichnungen},
        {"optjaFrage6", RegelJaOptikfrage},
        {"optneinFrage6", RegelNeinOptikfrage},
        {"optjaFrage7", RegelJaOptikfrage},
        {"optneinFrage7", RegelNeinOptikfrage},
        {"optjaFrage8", SpeichereCode},
        {"optneinFrage8", SpeichereCode},
        {"optjaFrage9", SpeichereCode},
        {"optneinFrage9", SpeichereCode},
        {"optjaFrage10", SpeichereCode},
        {"optneinFrage10", SpeichereCode},
        {"optjaFrage11", SpeichereCode},
        {"optneinFrage11", SpeichereCode},
        {"opt1Frage12", SpeichereCode},
        {"opt2Frage12", SpeichereCode},
        {"opt3Frage12", SpeichereCode},
        {"optjaFrage13", SpeichereCode},
        {"optneinFrage13", SpeichereCode},
        {"optjaFrage14", SpeichereCode},
        {"optneinFrage14", SpeichereCode},
        {"optjaFrage15", SpeichereCode},
        {"optneinFrage15", SpeichereCode},
        {"optjaFrage16", SpeichereCode},
        {"optneinFrage16", SpeichereCode},
        {"optjaFrage17", SpeichereCode},
        {"optneinFrage17", SpeichereCode},
        {"optjaFrage18", SpeichereCode},
        {"optneinFrage18", RegelNeinFrage18},
        {"opt1Frage19", RegelGeophysikVorhanden},
        {"opt2Frage19", RegelGeophysikVorhanden},
        {"opt3Frage19", RegelGeophysikVorhanden},
        {"opt4Frage19", RegelKeineGeophysik},
        {"optjaFrage20", RegelJaGeophysikfrage},
        {"optneinFrage20", SpeichereCode},
        {"optjaFrage21", RegelJaGeophysikfrage},
        {"optneinFrage21", SpeichereCode},
        {"opt1Frage22", RegelKavernePruefenTVBefund},
        {"opt2Frage22", RegelKavernePruefenTVBefund},
        {"opt3Frage22", RegelTVBefund},
        {"opt4Frage22", RegelTVBefund},
        {"opt5Frage22", RegelTVBefund},
        {"opt1Frage23", RegelTVBefund},
        {"opt2Frage23", RegelTVBefund},
        {"opt3Frage23", RegelTVBefund},
        {"opt1Frage24", RegelTVBefund},
        {"opt2Frage24", RegelTVBefund},
        {"opt3Frage24", RegelAufsitzenPruefenTVBefund},
        {"opt4Frage24", RegelTVBefund},
        {"opt1Frage25", RegelTVBefund},
        {"opt2Frage25", RegelTVBefund},
        {"opt3Frage25", RegelTVBefund},
        {"opt4Frage25", RegelTVBefund},
        {"opt1Frage26", RegelTVBefund},
        {"opt2Frage26", RegelTVBefund},
        {"opt3Frage26", RegelTVBefund},
        {"opt4Frage26", RegelTVBefund},
        {"opt5Frage26", RegelTVBefund},
        {"opt6Frage26", RegelTVBefund},
        {"opt1Frage27", RegelTVBefund},
        {"opt2Frage27", RegelTVBefund},
        {"opt3Frage27", RegelTVBefund},
        {"opt4Frage27", RegelTVBefund},
        {"opt5Frage27", RegelTVBefund},
        {"optjaFrage28", RegelTVBefund},
        {"optneinFrage28", RegelTVBefund},
        {"optjaFrage29", RegelTVBefund},
        {"optneinFrage29", RegelTVBefund},
        {"opt1Frage30", RegelTVBefund},
        {"opt2Frage30", RegelTVBefund},
        {"opt3Frage30", RegelTVBefund},
        {"opt1Frage31", RegelTVBefund},
        {"opt2Frage31", RegelTVBefund},
        {"opt3Frage31", RegelTVBefund},
        {"optjaFrage32", RegelTVBefund},
        {"optneinFrage32", RegelTVBefund},
        {"opt1Frage33", RegelFrage33Extrem},
        {"opt2Frage33", RegelFrage33Deutlich},
        {"opt3Frage33", RegelFrage33Gering},
        {"optjaFrage34", RegelJaFrage34},
        {"optneinFrage34", SpeichereCode},
        {"optjaFrage35", RegelJaFrage35},
        {"optneinFrage35", SpeichereCode},
        {"opt1Frage36", RegelFrage36Abstand},
        {"opt2Frage36", RegelFrage36Abstand},
        {"opt3Frage36", RegelFrage36Abstand},
        {"opt4Frage36", RegelFrage36NurEine},
        {"optjaFrage37", RegelJaFrage37},
        {"optneinFrage37", SpeichereCode},
        {"optjaFrage38", RegelJaFrage38},
        {"optneinFrage38", SpeichereCode},
        {"optjaFrage39", RegelJaFrage39},
        {"optneinFrage39", SpeichereCode},
    };
    return tabelle;
}

}  // namespace

Eingaberegel RegelFuer(std::string_view option) {
    const auto it = Regeltabelle().find(option);
    assert(it != Regeltabelle().end());
    return it->second;
}

void WendeEingaberegelAn(Dialog& dialog, const OptionOrt& ort) { RegelFuer(ort.option->name)(dialog, ort); }

}  // namespace quellwart
