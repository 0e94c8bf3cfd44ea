#include "dialogue/Eingaberegeln.h"

#include <cassert>
#include <unordered_map>

#include "dialogue/Dialog.h"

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
        {"opt1Frage5", SpeichereCode},
        {"opt2Frage5", SpeichereCode},
        {"opt3Frage5", SpeichereCode},
        {"opt4Frage5", SpeichereCode},
        {"optjaFrage6", SpeichereCode},
        {"optneinFrage6", SpeichereCode},
        {"optjaFrage7", SpeichereCode},
        {"optneinFrage7", SpeichereCode},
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
        {"optneinFrage18", SpeichereCode},
        {"opt1Frage19", SpeichereCode},
        {"opt2Frage19", SpeichereCode},
        {"opt3Frage19", SpeichereCode},
        {"opt4Frage19", SpeichereCode},
        {"optjaFrage20", SpeichereCode},
        {"optneinFrage20", SpeichereCode},
        {"optjaFrage21", SpeichereCode},
        {"optneinFrage21", SpeichereCode},
        {"opt1Frage22", SpeichereCode},
        {"opt2Frage22", SpeichereCode},
        {"opt3Frage22", SpeichereCode},
        {"opt4Frage22", SpeichereCode},
        {"opt5Frage22", SpeichereCode},
        {"opt1Frage23", SpeichereCode},
        {"opt2Frage23", SpeichereCode},
        {"opt3Frage23", SpeichereCode},
        {"opt1Frage24", SpeichereCode},
        {"opt2Frage24", SpeichereCode},
        {"opt3Frage24", SpeichereCode},
        {"opt4Frage24", SpeichereCode},
        {"opt1Frage25", SpeichereCode},
        {"opt2Frage25", SpeichereCode},
        {"opt3Frage25", SpeichereCode},
        {"opt4Frage25", SpeichereCode},
        {"opt1Frage26", SpeichereCode},
        {"opt2Frage26", SpeichereCode},
        {"opt3Frage26", SpeichereCode},
        {"opt4Frage26", SpeichereCode},
        {"opt5Frage26", SpeichereCode},
        {"opt6Frage26", SpeichereCode},
        {"opt1Frage27", SpeichereCode},
        {"opt2Frage27", SpeichereCode},
        {"opt3Frage27", SpeichereCode},
        {"opt4Frage27", SpeichereCode},
        {"opt5Frage27", SpeichereCode},
        {"optjaFrage28", SpeichereCode},
        {"optneinFrage28", SpeichereCode},
        {"optjaFrage29", SpeichereCode},
        {"optneinFrage29", SpeichereCode},
        {"opt1Frage30", SpeichereCode},
        {"opt2Frage30", SpeichereCode},
        {"opt3Frage30", SpeichereCode},
        {"opt1Frage31", SpeichereCode},
        {"opt2Frage31", SpeichereCode},
        {"opt3Frage31", SpeichereCode},
        {"optjaFrage32", SpeichereCode},
        {"optneinFrage32", SpeichereCode},
        {"opt1Frage33", SpeichereCode},
        {"opt2Frage33", SpeichereCode},
        {"opt3Frage33", SpeichereCode},
        {"optjaFrage34", SpeichereCode},
        {"optneinFrage34", SpeichereCode},
        {"optjaFrage35", SpeichereCode},
        {"optneinFrage35", SpeichereCode},
        {"opt1Frage36", SpeichereCode},
        {"opt2Frage36", SpeichereCode},
        {"opt3Frage36", SpeichereCode},
        {"opt4Frage36", SpeichereCode},
        {"optjaFrage37", SpeichereCode},
        {"optneinFrage37", SpeichereCode},
        {"optjaFrage38", SpeichereCode},
        {"optneinFrage38", SpeichereCode},
        {"optjaFrage39", SpeichereCode},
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
