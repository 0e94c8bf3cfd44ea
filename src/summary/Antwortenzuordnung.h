// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The short German label of an answer, as the summary shows it.
// Each operation has its own fallback for codes it does not list.

#include <string>

#include "model/Antworten.h"

namespace quellwart {

// Every ja/nein question: reads answer n itself.
std::string TextJaNein(const Antworten& antworten, int n);

// The option questions; each takes the answer code of its question.
std::string TextGrundwasserleiter(Code code);       // question 3
std::string TextDokumentation(Code code);           // questions 5 and 19
std::string TextErgiebigkeit(Code code);            // question 12
std::string TextSperrrohrfusskaverne(Code code);    // question 22
std::string TextHinterstroemung(Code code);         // question 23
std::string TextAufsitzen(Code code);               // question 24
std::string TextKluefte(Code code);                 // question 25
std::string TextSchichtfugen(Code code);            // question 26
std::string TextKavernen(Code code);                // question 27
std::string TextAuflandung(Code code);              // question 30
std::string TextTruebe(Code code);                  // question 31
std::string TextAlterungserscheinungen(Code code);  // question 33
std::string TextZeitabstand(Code code);             // question 36

}  // namespace quellwart
