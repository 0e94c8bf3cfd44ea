// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scenario runner: plays written user actions against the program and prints, as
// JSON Lines, everything the user is told plus the program's state.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "schnittstellen/Oberflaeche.h"
#include "model/Jsonwert.h"
#include "testsupport/Bedienung.h"

namespace quellwart {

// Plays one scenario file on the toolkit it is given, acting on it through the driver.
using Spiel = std::function<void(Oberflaeche& ui, Bedienung& bedienung)>;
// A back end: makes a fresh toolkit and its driver for each file, runs the Spiel on
// them and discards both afterwards.
using Backend = std::function<void(const Spiel& spiel)>;

// Where the survey files of the save and open steps are read and written; asked when a
// scenario first needs it, nullptr when there is no such support.
using Dateiquelle = std::function<Jsondateien*()>;

// Reads and checks every file ("-" is standard input) before it plays the first: with
// one that cannot be read or holds no valid steps, nothing is played and the result is
// 2 (with a message on `fehler` for each such file). Otherwise plays the files in turn
// and returns 0.
int SpieleSzenarien(const std::vector<std::string>& dateien,
                    const Backend& backend,
                    std::ostream& aus,
                    std::ostream& fehler,
                    const Dateiquelle& dateiquelle = {});

}  // namespace quellwart
