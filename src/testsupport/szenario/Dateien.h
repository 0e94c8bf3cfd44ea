// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the scenario files: each file named ("-" is standard input) is opened, checked
// to be one the runner can read to its end, and its steps read.

#include <iosfwd>
#include <string>
#include <vector>

#include "testsupport/szenario/Schritte.h"

namespace quellwart {

// Reads the steps of every file into `schritte` (one entry per file). Only regular files
// and standard input are read: a directory, a FIFO, a device or a socket is refused
// before anything is read from it, so that no file can make the runner wait or read
// forever. False, with a message on `fehler` for each file that cannot be read or holds
// no valid steps.
bool LeseDateien(const std::vector<std::string>& dateien,
                 std::vector<std::vector<Schritt>>& schritte,
                 std::ostream& fehler);

}  // namespace quellwart
