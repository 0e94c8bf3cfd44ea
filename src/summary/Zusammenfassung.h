#pragma once
// The summary text of the summary page: all 39 questions with the labels of their answers.

#include <array>
#include <string>

#include "model/Antworten.h"

namespace quellwart {

// The eight blocks of the summary, one per questionnaire page, in page order.
std::array<std::string, 8> Zusammenfassungsbloecke(const Antworten& antworten);

// The eight blocks joined: the text shown on the summary page and printed with the results.
std::string Zusammenfassungstext(const Antworten& antworten);

}  // namespace quellwart
