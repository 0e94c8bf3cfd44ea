// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking a row of a text table up by its answer code: the description, the measures
// and the summary all keep their texts in tables of rows with a `code` member.

#include <iterator>

namespace quellwart {

// The first row of the table whose `code` equals the given code, or nullptr when the
// table names no such code.
template <typename Tabelle>
auto ZeileFuer(const Tabelle& tabelle, int code) -> decltype(&*std::begin(tabelle)) {
    for (const auto& zeile : tabelle)
        if (zeile.code == code)
            return &zeile;
    return nullptr;
}

}  // namespace quellwart
