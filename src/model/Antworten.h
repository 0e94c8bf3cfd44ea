// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer store of one survey and the two result texts built from it.

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

#include "model/Brunnendaten.h"

namespace quellwart {

using Code = std::uint8_t;

inline constexpr Code Nein = 0;
inline constexpr Code Ja = 1;
inline constexpr Code Entfaellt = 8;  // cannot be answered because of an earlier answer
inline constexpr Code Offen = 9;      // not answered, withdrawn or refused

inline constexpr int ErsteFrage = 1;
inline constexpr int LetzteFrage = 39;

// `Antworten`: one code per question 1 to 39; before the first start every code is 0.
class Antworten {
public:
    Antworten() { werte_.fill(0); }

    Code operator[](int frage) const {
        assert(frage >= ErsteFrage && frage <= LetzteFrage);
        return werte_[static_cast<std::size_t>(frage)];
    }
    Code& operator[](int frage) {
        assert(frage >= ErsteFrage && frage <= LetzteFrage);
        return werte_[static_cast<std::size_t>(frage)];
    }

    bool operator==(const Antworten&) const = default;

private:
    std::array<Code, LetzteFrage + 1> werte_{};  // index 0 unused
};

// The whole state of a survey: the answers, the two result texts and the well's fields.
struct Erhebung {
    Antworten antworten;
    std::string beschreibung;  // `Beschreibung`
    std::string massnahmen;    // `Massnahmen`
    Brunnendaten brunnen;      // entered on the start page; the start action keeps them
};

// The resets of the start action: all answers open, both texts empty.
void SetzeZurueckFuerStart(Erhebung& erhebung);

}  // namespace quellwart
