// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry rules: one handler per option button, run when the option is chosen by
// the user or forced by another rule.

#include <string_view>

#include "model/Katalog.h"

namespace quellwart {

class Dialog;

using Eingaberegel = void (*)(Dialog& dialog, const OptionOrt& ort);

// Stores the option's plain code as its question's answer.
void SpeichereCode(Dialog& dialog, const OptionOrt& ort);

// The handler of an option: the rule of its question unless the option has one of its
// own. Every option of the catalogue has one; nullptr for a name that is no option.
Eingaberegel RegelFuer(std::string_view option);

// Runs the handler of the chosen option.
void WendeEingaberegelAn(Dialog& dialog, const OptionOrt& ort);

}  // namespace quellwart
