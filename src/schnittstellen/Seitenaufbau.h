// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each page consists of: its caption and its controls with their names, kinds,
// captions and fonts, which labels are result texts, and how the questions of a page
// stand. Both toolkit back ends build their pages from this; the toolkit needs no
// knowledge of particular pages.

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

// What a label shows.
enum class Textart {
    Beschriftung,  // a caption
    Absaetze,      // a long result text, one paragraph a line, for reading
    Zeilen,        // a long result text in rows: numbers, questions and answers in columns
};

struct Steuerelement {
    Elementart art;
    std::string name;
    std::string text;  // caption ("" for lines)
    int frage = 0;     // question of a frame, its label and its options; 0 elsewhere
    Schrift schrift = Schrift::Standard;
    bool sichtbar = true;                     // visible at creation
    Textart textart = Textart::Beschriftung;  // labels
    // A heading that shows one of these texts in turn keeps the room of the tallest, so
    // that what stands below it keeps its place.
    std::vector<std::string> wechseltexte = {};
    // The result text that this heading names for assistive technology (its name follows
    // the heading's text); empty for none.
    std::string benennt = {};
    // A frame: how many of its options stand in the first row under its question, the
    // others in a row below (0: all in one row).
    int ersteReihe = 0;
    std::string kuerzel{};  // a button's keyboard shortcut ("Ctrl+S"); empty for none
    bool ablage = false;    // a button that saves or opens the survey, set apart from the others
};

// A question of a page whose questions stand side by side, and its relative width.
struct Spalte {
    int frage;
    int anteil;
};

struct Seitenaufbau {
    Seite seite;
    std::string caption;                  // window caption
    std::vector<Steuerelement> elemente;  // in catalogue order
    // The questions side by side in columns, in question order, with their relative
    // widths; the lines of the page stand between them. Empty: one below the other.
    std::vector<Spalte> spalten = {};
};

const Seitenaufbau& Aufbau(Seite seite);

}  // namespace quellwart
