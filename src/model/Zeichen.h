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

// The characters of a UTF-8 text, as ZuUtf32 gives them, with the byte offset at which
// each begins (one more entry: the text's length), so that a run of characters can be
// taken from the text itself. `ersetzt`: some bytes were no valid UTF-8 (they stand as
// U+FFFD) or an overlong form, so ZuUtf8 of the characters would not give these bytes.
struct Utf8Zeichen {
    std::u32string zeichen;
    std::vector<std::size_t> anfang;
    bool ersetzt = false;
};
Utf8Zeichen ZerlegeUtf8(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(std::string_view utf8);

// The text without its last character (empty stays empty).
std::string OhneLetztesZeichen(std::string_view utf8);

inline constexpr std::string_view CrLf = "\r\n";

}  // namespace quellwart
