// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print page `frmAusdruck`: its creation prints the description and the measures
// under their headings, each as a document of its own, and then the image of the page
// holding the answer summary.

#include <string>
#include <string_view>
#include <vector>

namespace quellwart {

struct Auswertungsumfeld;
class Drucker;

void LadeAusdruck(Auswertungsumfeld& umfeld);

// The print items of one text: lines of at most 120 characters, each followed by CR LF.
std::vector<std::string> DruckzeilenVon(std::string_view text);
// `DruckeDokument`: hands the print items of the text to the printer.
void DruckeDokument(Drucker& drucker, std::string_view text);

}  // namespace quellwart
