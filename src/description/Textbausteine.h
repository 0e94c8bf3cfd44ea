// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the section routines of the description.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Codetabelle.h"
#include "model/Katalog.h"
#include "model/Zeichen.h"

namespace quellwart::beschreibung {

// Caption of the question's option whose plain code is `code`; the empty text when the
// question has no option of that code (open, not applicable).
inline std::string_view Caption(int frage, Code code) {
    const OptionEintrag* option = FindeOptionMitCode(frage, code);
    return option ? option->caption : std::string_view{};
}

// A question's label text without its final "?" or ":".
inline std::string FragetextOhneSchluss(int frage) { return OhneLetztesZeichen(Frage(frage).text); }

}  // namespace quellwart::beschreibung
