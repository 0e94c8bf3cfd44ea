// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry rules of the questionnaire pages, one handler per rule; Eingaberegeln.cpp
// assigns them to the option buttons. EingaberegelnUntersuchungen.cpp holds the rules
// of questionnaires 1 to 5, EingaberegelnTVBefund.cpp the TV rule of questionnaires 6
// and 7 with the casing checks of 6, EingaberegelnZeitveraenderlichkeit.cpp those of 8.

#include <string_view>

#include "model/Katalog.h"

namespace quellwart {

class Dialog;

// ---- questionnaires 1 to 5 ----------------------------------------------------------
void RegelTVAufzeichnungenVorhanden(Dialog& dialog, const OptionOrt& ort);  // opt1 to opt3 of question 5
void RegelKeineTVAufzeichnungen(Dialog& dialog, const OptionOrt& ort);      // opt4Frage5
void RegelJaOptikfrage(Dialog& dialog, const OptionOrt& ort);               // "ja" on 6 and 7
void RegelNeinOptikfrage(Dialog& dialog, const OptionOrt& ort);             // "nein" on 6 and 7
void RegelNeinFrage18(Dialog& dialog, const OptionOrt& ort);                // optneinFrage18
void RegelGeophysikVorhanden(Dialog& dialog, const OptionOrt& ort);         // opt1 to opt3 of question 19
void RegelKeineGeophysik(Dialog& dialog, const OptionOrt& ort);             // opt4Frage19
void RegelJaGeophysikfrage(Dialog& dialog, const OptionOrt& ort);           // "ja" on 20 and 21

// ---- questionnaires 6 and 7 --------------------------------------------------------------
void RegelTVBefund(Dialog& dialog, const OptionOrt& ort);                  // every option of pages 6 and 7 but three
void RegelKavernePruefenTVBefund(Dialog& dialog, const OptionOrt& ort);    // opt1Frage22, opt2Frage22
void RegelAufsitzenPruefenTVBefund(Dialog& dialog, const OptionOrt& ort);  // opt3Frage24

// With answer 5 at 0 (no TV records): the message, the clicked option unchosen and 8
// stored as its question's answer; true then. The first test of every option of
// questionnaires 6 and 7 and of question 33.
bool TVBefundOhneAufzeichnungenAbgelehnt(Dialog& dialog, const OptionOrt& ort);

// ---- questionnaire 8 -------------------------------------------------------------------
void RegelFrage33Extrem(Dialog& dialog, const OptionOrt& ort);    // opt1Frage33
void RegelFrage33Deutlich(Dialog& dialog, const OptionOrt& ort);  // opt2Frage33
void RegelFrage33Gering(Dialog& dialog, const OptionOrt& ort);    // opt3Frage33
void RegelJaFrage34(Dialog& dialog, const OptionOrt& ort);
void RegelJaFrage35(Dialog& dialog, const OptionOrt& ort);
void RegelFrage36Abstand(Dialog& dialog, const OptionOrt& ort);  // opt1 to opt3 of question 36
void RegelFrage36NurEine(Dialog& dialog, const OptionOrt& ort);  // opt4Frage36
void RegelJaFrage37(Dialog& dialog, const OptionOrt& ort);
void RegelJaFrage38(Dialog& dialog, const OptionOrt& ort);
void RegelJaFrage39(Dialog& dialog, const OptionOrt& ort);

}  // namespace quellwart
