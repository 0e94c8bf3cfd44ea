// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the evaluation page and the print page use of the dialogue: the toolkit, the
// survey with its results, the printer, the life of other pages and the cancel routine.
// The dialogue hands it to their handlers; the pages know nothing else of it.

#include <functional>

#include "model/Antworten.h"
#include "model/Katalog.h"
#include "schnittstellen/Drucker.h"
#include "schnittstellen/Oberflaeche.h"

namespace quellwart {

struct Auswertungsumfeld {
    Oberflaeche& ui;
    Erhebung& erhebung;
    Drucker& drucker;
    std::function<void(Seite)> benutze;   // create the page hidden where it is absent
    std::function<void(Seite)> zeige;     // show the page, creating it first
    std::function<void(Seite)> verwerfe;  // discard the page
    std::function<void()> abbrechen;      // the cancel routine
};

}  // namespace quellwart
