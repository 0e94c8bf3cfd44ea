#pragma once
// Texts are held as UTF-8 in std::string. Whatever counts or cuts text by characters
// goes through these helpers, so that an umlaut counts as one character.

#include <cstddef>
#include <string>
#include <string_view>

namespace quellwart {

std::u32string ZuUtf32(std::string_view utf8);
std::string ZuUtf8(std::u32string_view text);

// Number of characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(std::string_view utf8);

// The text without its last character (empty stays empty).
std::string OhneLetztesZeichen(std::string_view utf8);

inline constexpr std::string_view CrLf = "\r\n";

}  // namespace quellwart
