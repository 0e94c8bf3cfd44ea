#pragma once
// The scenario runner: plays written user actions against the program and prints, as
// JSON Lines, everything the user is told plus the program's state.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/Oberflaeche.h"

namespace quellwart {

// Makes a fresh toolkit for each scenario file; it must implement both Oberflaeche and
// Bedienung.
using OberflaechenFabrik = std::function<std::unique_ptr<Oberflaeche>()>;

// Plays the files ("-" is standard input). Returns 0 when every file was read and
// played, 2 for an unreadable file or an unknown step (with a message on `fehler`).
int SpieleSzenarien(const std::vector<std::string>& dateien, const OberflaechenFabrik& fabrik,
                    std::ostream& aus, std::ostream& fehler);

std::string JsonText(std::string_view text);

}  // namespace quellwart
