#pragma once
// Answer sets for the description tests: a complete, unremarkable survey and a way to
// change single answers of it.

#include <string>
#include <utility>
#include <vector>

#include "model/Antworten.h"

namespace quellwart::testhilfe {

using Aenderungen = std::vector<std::pair<int, Code>>;

// A well with TV records and geophysics and no findings at all.
inline Antworten UnauffaelligerBrunnen() {
    static constexpr Code Codes[LetzteFrage + 1] = {
        0,                               // unused
        1, 1, 1, 0,                      // 1-4: records, rock, drilling
        1, 1, 0,                         // 5-7: TV
        1, 1, 1, 1, 3,                   // 8-12: hydraulics
        0, 0, 0, 0, 0, 0,                // 13-18: hydrochemistry
        1, 1, 0,                         // 19-21: geophysics
        1, 1, 1, 1, 1,                   // 22-26
        1, 0, 0, 1, 1, 0,                // 27-32
        3, 0, 0, 0, 0, 0, 0,             // 33-39
    };
    Antworten antworten;
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage) antworten[frage] = Codes[frage];
    return antworten;
}

inline Antworten Mit(Antworten antworten, const Aenderungen& aenderungen) {
    for (const auto& [frage, code] : aenderungen) antworten[frage] = code;
    return antworten;
}

inline Antworten Brunnen(const Aenderungen& aenderungen) { return Mit(UnauffaelligerBrunnen(), aenderungen); }

// One row of a section table: the answers that differ from the unremarkable well and the
// whole expected section text.
struct Fall {
    const char* name;
    Aenderungen aenderungen;
    std::string erwartet;
};

}  // namespace quellwart::testhilfe
