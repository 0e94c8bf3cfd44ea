// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds a control of a page by its name, through an index of every page's make-up that
// is built once.

#include <cstddef>
#include <optional>
#include <string_view>

#include "model/Katalog.h"

namespace quellwart {

// The place of the control in `Aufbau(seite).elemente`; none when the page has no
// control of that name.
std::optional<std::size_t> Stelle(Seite seite, std::string_view element);

}  // namespace quellwart
