#pragma once
// Texts are held as UTF-8 in std::string. Whatever counts or cuts text by characters
// goes through these helpers, so that an umlaut counts as one character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quellwart {

std::u32string ZuUtf32(std::string_view utf8);
std::string ZuUtf8(std::u32string_view text);

// The byte offset at which each character of a UTF-8 text begins, as ZuUtf32 counts
// characters, and one more entry: the text's length. False when some bytes are no valid
// UTF-8 or an overlong form, so that ZuUtf8(ZuUtf32(text)) would not give the text again.
bool Zeichenanfaenge(std::string_view utf8, std::vector<std::size_t>& anfang);

// Number of characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(std::string_view utf8);

// The text without its last character (empty stays empty).
std::string OhneLetztesZeichen(std::string_view utf8);

inline constexpr std::string_view CrLf = "\r\n";

}  // namespace quellwart
