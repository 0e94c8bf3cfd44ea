// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/szenario/JsonAusgabe.h"

#include <array>

#include "model/Zeichen.h"

namespace quellwart {

namespace {

// The length of the valid UTF-8 character at the start of `text`; 0 when there is none.
std::size_t Zeichenlaenge(std::string_view text) {
    Utf8Pruefung pruefung;
    for (std::size_t i = 0; i < text.size() && i < 4; ++i) {
        if (!pruefung.Weiter(static_cast<unsigned char>(text[i])))
            return 0;
        if (pruefung.Vollstaendig())
            return i + 1;
    }
    return 0;
}

}  // namespace

void HaengeJsonAn(std::string& aus, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    aus += '"';
    std::size_t unveraendert = 0;  // start of the bytes not yet copied
    std::size_t i = 0;
    // Bytes that stand in a JSON string as they are: printable ASCII but the quote and the
    // backslash. One table lookup a byte, as the long result texts pass here often.
    static constexpr auto Unveraendert = [] {
        std::array<bool, 256> tabelle{};
        for (int c = 0x20; c < 0x80; ++c)
            tabelle[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return tabelle;
    }();
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (Unveraendert[c]) {
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const std::size_t n = Zeichenlaenge(text.substr(i))) {
                i += n;
                continue;
            }
        }
        aus.append(text, unveraendert, i - unveraendert);
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        default:
            aus += c < 0x20 ? "\\u00" : "\\\\x";
            aus += Hex[c >> 4];
            aus += Hex[c & 0xF];
        }
        unveraendert = ++i;
    }
    aus.append(text, unveraendert, i - unveraendert);
    aus += '"';
}

std::string JsonText(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + 2);
    HaengeJsonAn(aus, text);
    return aus;
}

}  // namespace quellwart
