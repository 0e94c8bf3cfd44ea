// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Zeichen.h"

namespace quellwart {

namespace {
// Continuation bytes have the bit form 10xxxxxx, so the top two bits alone tell them from ASCII
// and lead bytes.
bool IstFolgebyte(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// Decodes leniently: a malformed sequence becomes U+FFFD instead of failing the call. Overlong
// forms and surrogates pass through here; only IstUtf8 rejects them.
std::u32string ZuUtf32(std::string_view s) {
    std::u32string aus;
    aus.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        std::size_t laenge = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            laenge = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            laenge = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            laenge = 4;
        } else {
            cp = 0xFFFD;  // stray byte: keep one replacement character
        }
        std::size_t j = 1;
        // Stops at the first byte that is no continuation, which the outer loop then reads as a
        // new start: E2 82 41 gives U+FFFD and then 'A'.
        for (; j < laenge && i + j < s.size() && IstFolgebyte(static_cast<unsigned char>(s[i + j])); ++j)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
        if (j < laenge)
            cp = 0xFFFD;
        aus.push_back(cp);
        i += j;
    }
    return aus;
}

bool IstUtf8(std::string_view text) {
    Utf8Pruefung pruefung;
    for (char c : text)
        if (!pruefung.Weiter(static_cast<unsigned char>(c)))
            return false;
    // A text cut off inside a sequence passes every Weiter call, so the end state has to be
    // checked too.
    return pruefung.Vollstaendig();
}

// For "aö" (61 C3 B6) the offsets are 0, 1 and 3. The vector is completely filled even when the
// result is false.
bool Zeichenanfaenge(std::string_view s, std::vector<std::size_t>& anfang) {
    anfang.clear();
    anfang.reserve(s.size() + 1);
    for (std::size_t i = 0; i < s.size();) {
        anfang.push_back(i);
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The same steps as ZuUtf32: a lead byte and the continuation bytes that follow it.
        const std::size_t laenge = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        std::size_t j = 1;
        while (j < laenge && i + j < s.size() && IstFolgebyte(static_cast<unsigned char>(s[i + j])))
            ++j;
        i += j;
    }
    anfang.push_back(s.size());
    return IstUtf8(s);
}

std::string ZuUtf8(std::u32string_view text) {
    std::string aus;
    aus.reserve(text.size());
    // Example for two bytes: ö is U+00F6, so 0xC0 | 3 gives C3 and 0x80 | 0x36 gives B6.
    for (char32_t cp : text) {
        if (cp < 0x80) {
            aus.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            aus.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            aus.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            aus.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            aus.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            aus.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            aus.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            aus.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            aus.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            aus.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return aus;
}

// Counts the bytes that start a character, without decoding; for valid UTF-8 this equals the
// length of ZuUtf32's result.
std::size_t Zeichenzahl(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IstFolgebyte(static_cast<unsigned char>(c)))
            ++n;
    return n;
}

std::string OhneLetztesZeichen(std::string_view s) {
    if (s.empty())
        return {};
    std::size_t ende = s.size() - 1;
    // Steps back to the last character's lead byte, so "aö" is cut at offset 1. The bound at 0
    // ends the walk when no lead byte is found.
    while (ende > 0 && IstFolgebyte(static_cast<unsigned char>(s[ende])))
        --ende;
    return std::string(s.substr(0, ende));
}

}  // namespace quellwart
