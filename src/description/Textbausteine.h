#pragma once
// Helpers shared by the section routines of the description.

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Katalog.h"
#include "model/Zeichen.h"

namespace quellwart::beschreibung {

// The row of a text table whose `code` equals the given code, or nullptr when the table
// names no such code (the slots of that row then stay empty).
template <typename Zeile, std::size_t N>
const Zeile* ZeileFuer(const Zeile (&tabelle)[N], int code) {
    for (const Zeile& zeile : tabelle)
        if (zeile.code == code) return &zeile;
    return nullptr;
}

// Caption of an option named in a table; a missing name gives the empty text.
inline std::string_view Caption(const char* option) {
    return option ? OptionCaption(option) : std::string_view{};
}

// A question's label text without its final "?" or ":".
inline std::string FragetextOhneSchluss(int frage) { return OhneLetztesZeichen(Frage(frage).text); }

}  // namespace quellwart::beschreibung
