#pragma once
// What each page consists of: its caption and its controls with their names, kinds,
// captions and fonts. Both toolkit back ends build their pages from this; how the
// controls are arranged on screen is the back end's business.

#include <string>
#include <vector>

#include "model/Katalog.h"

namespace quellwart {

// Eingabe: a one-line text field; Datum: a date field, its text the ISO date (yyyy-mm-dd)
// or empty. The user's edits of both raise the `Eingabe` event.
enum class Elementart { Label, Knopf, Option, Rahmen, Linie, Eingabe, Datum };

enum class Schrift {
    Standard,      // the pages' plain default font
    Ueberschrift,  // bold sans-serif 13.5 points (headings)
    Titel,         // bold sans-serif 18 points (program title)
    Gross,         // plain sans-serif 13.5 points (credit line)
};

struct Steuerelement {
    Elementart art;
    std::string name;
    std::string text;  // caption ("" for lines)
    int frage = 0;     // question of a frame, its label and its options; 0 elsewhere
    Schrift schrift = Schrift::Standard;
    bool sichtbar = true;   // visible at creation
    std::string kuerzel{};  // a button's keyboard shortcut ("Ctrl+S"); empty for none
    bool ablage = false;    // a button that saves or opens the survey, set apart from the others
};

struct Seitenaufbau {
    Seite seite;
    std::string caption;                  // window caption
    std::vector<Steuerelement> elemente;  // in catalogue order
};

const Seitenaufbau& Aufbau(Seite seite);

}  // namespace quellwart
