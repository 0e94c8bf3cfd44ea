// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts are held as UTF-8 in std::string. Whatever counts or cuts text by characters
// goes through these helpers, so that an umlaut counts as one character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quellwart {

// Checks UTF-8 byte by byte, strictly: no overlong forms, no surrogates, nothing above
// U+10FFFF, no stray or missing continuation bytes. The one check of valid UTF-8, for
// texts in memory and for files read piece by piece.
class Utf8Pruefung {
public:
    // Takes the next byte; false when it cannot continue valid UTF-8.
    bool Weiter(unsigned char b) {
        if (offen_ == 0) {
            if (b < 0x80)
                return true;
            if (b >= 0xC2 && b <= 0xDF)
                return Beginne(1, b & 0x1F, 0x80);
            if (b >= 0xE0 && b <= 0xEF)
                return Beginne(2, b & 0x0F, 0x800);
            if (b >= 0xF0 && b <= 0xF4)
                return Beginne(3, b & 0x07, 0x10000);
            return false;
        }
        if ((b & 0xC0) != 0x80)
            return false;
        zeichen_ = (zeichen_ << 6) | (b & 0x3F);
        if (--offen_ > 0)
            return true;
        return zeichen_ >= kleinstes_ && zeichen_ <= 0x10FFFF && (zeichen_ < 0xD800 || zeichen_ > 0xDFFF);
    }
    // True between characters (not inside a multi-byte sequence).
    bool Vollstaendig() const { return offen_ == 0; }

private:
    bool Beginne(int offen, std::uint32_t zeichen, std::uint32_t kleinstes) {
        offen_ = offen;
        zeichen_ = zeichen;
        kleinstes_ = kleinstes;
        return true;
    }
    int offen_ = 0;  // continuation bytes still to come
    std::uint32_t zeichen_ = 0;
    std::uint32_t kleinstes_ = 0;  // the smallest code point that needs this many bytes
};

// True when the text is valid UTF-8 as Utf8Pruefung checks it.
bool IstUtf8(std::string_view text);

std::u32string ZuUtf32(std::string_view utf8);
std::string ZuUtf8(std::u32string_view text);

// The byte offset at which each character of a UTF-8 text begins, as ZuUtf32 counts
// characters, and one more entry: the text's length. False when the text is no valid
// UTF-8 (IstUtf8); ZuUtf8(ZuUtf32(text)) then gives a text cut alike by ZuUtf32.
bool Zeichenanfaenge(std::string_view utf8, std::vector<std::size_t>& anfang);

// Number of characters (code points) of a UTF-8 text.
std::size_t Zeichenzahl(std::string_view utf8);

// The text without its last character (empty stays empty).
std::string OhneLetztesZeichen(std::string_view utf8);

inline constexpr std::string_view CrLf = "\r\n";

}  // namespace quellwart
