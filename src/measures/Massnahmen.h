// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The proposed measures, derived from the answers topic by topic.

#include <string>

#include "model/Antworten.h"

namespace quellwart {

// Appends the measures text to `massnahmen` (it never clears it).
void ErmittleMassnahmen(const Antworten& antworten, std::string& massnahmen);

}  // namespace quellwart
