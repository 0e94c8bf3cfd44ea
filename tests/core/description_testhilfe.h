// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section tables of the description tests: rows of answers changed from the
// unremarkable well and the expected section text.

#include <string>
#include <utility>
#include <vector>

#include "model/Antworten.h"
#include "testdaten.h"

namespace quellwart::testhilfe {

using testdaten::Aenderungen;
using testdaten::Mit;
using testdaten::UnauffaelligerBrunnen;

inline Antworten Brunnen(const Aenderungen& aenderungen) { return Mit(UnauffaelligerBrunnen(), aenderungen); }

// One row of a section table: the answers that differ from the unremarkable well and the
// whole expected section text.
struct Fall {
    const char* name;
    Aenderungen aenderungen;
    std::string erwartet;
};

}  // namespace quellwart::testhilfe
