#pragma once
// Helpers shared by the section routines of the description.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Codetabelle.h"
#include "model/Katalog.h"
#include "model/Zeichen.h"

namespace quellwart::beschreibung {

// Caption of an option named in a table; a missing name gives the empty text.
inline std::string_view Caption(const char* option) { return option ? OptionCaption(option) : std::string_view{}; }

// A question's label text without its final "?" or ":".
inline std::string FragetextOhneSchluss(int frage) { return OhneLetztesZeichen(Frage(frage).text); }

}  // namespace quellwart::beschreibung
