// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory over many surveys in one running program.

#include <QString>

namespace bench {

// Plays `umlaeufe` surveys one after another on the program as its main function puts
// it together (printing into `pdfDatei` where it can), on the platform of the run, and
// prints the resident size and the heap in use after the first survey and at every
// tenth of the run, then the growth per survey. Returns the exit status.
int Speicherverlauf(int umlaeufe, const QString& pdfDatei);

}  // namespace bench
