// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windowing toolkit as the dialogue logic sees it: pages that are created (raising
// their load event), shown, hidden and destroyed; option buttons that the program
// chooses (raising their click at once, nested) or unchooses (raising nothing);
// captions and visibility of controls; and the two modal message boxes.
//
// Two implementations: the Qt Widgets one of the product, and an in-memory one for
// tests and the scenario runner.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Katalog.h"
#include "summary/Zusammenfassung.h"

namespace quellwart {

// Receives the events of the pages. One handler per event; the toolkit raises them on
// the user-interface thread, one at a time, nested only where the program chooses an
// option from within a handler.
class Ereignisse {
public:
    virtual ~Ereignisse() = default;
    virtual void Laden(Seite seite) = 0;                            // page created
    virtual void Klick(Seite seite, std::string_view element) = 0;  // button or option
    virtual void Schliessen(Seite seite) = 0;                       // window-close control
    // The user changed the text of an entry field (a date field: the ISO date).
    virtual void Eingabe(Seite /*seite*/, std::string_view /*element*/, std::string_view /*text*/) {}
};

// The shown pages in the order in which they were shown. The page the user sees, the
// front page, is among the shown pages the one shown last; when it is hidden or
// discarded, the one shown before it is in front again. Each back end keeps one and
// is the only keeper of this order.
class Seitenfolge {
public:
    void Gezeigt(Seite seite) {
        std::erase(folge_, seite);
        folge_.push_back(seite);
    }
    void Weg(Seite seite) { std::erase(folge_, seite); }
    std::optional<Seite> Vorderste() const {
        if (folge_.empty())
            return std::nullopt;
        return folge_.back();
    }
    // Front page last.
    const std::vector<Seite>& Folge() const { return folge_; }

private:
    std::vector<Seite> folge_;
};

class Oberflaeche {
public:
    virtual ~Oberflaeche() = default;

    virtual void SetzeEmpfaenger(Ereignisse* empfaenger) = 0;

    // Builds the page with all its controls (every option unchosen) and raises its load
    // event before returning. The page stays hidden.
    virtual void Erzeugen(Seite seite) = 0;
    virtual void Zeigen(Seite seite) = 0;      // visible, maximised, in front
    virtual void Verbergen(Seite seite) = 0;   // invisible, state kept
    virtual void Zerstoeren(Seite seite) = 0;  // gone with all its state
    virtual bool Existiert(Seite seite) const = 0;
    virtual bool Sichtbar(Seite seite) const = 0;
    // The front page (see Seitenfolge); nullopt when no page is shown.
    virtual std::optional<Seite> Vorderste() const = 0;

    // Option buttons of an existing page.
    virtual void Waehlen(Seite seite, std::string_view option) = 0;    // raises the click
    virtual void Abwaehlen(Seite seite, std::string_view option) = 0;  // raises nothing
    virtual bool Gewaehlt(Seite seite, std::string_view option) const = 0;
    // Chooses the option (unchoosing the others of its question) without raising its
    // click: a saved answer shown as it was saved.
    virtual void ZeigeGewaehlt(Seite seite, std::string_view option) = 0;

    // Captions and visibility of labels and buttons of an existing page; the text of an
    // entry field (of a date field the ISO date, or empty).
    virtual void SetzeText(Seite seite, std::string_view element, std::string_view text) = 0;
    virtual std::string Text(Seite seite, std::string_view element) const = 0;
    // Sets a label's text as SetzeText does, with the rows it consists of, so that a
    // toolkit can set the rows in columns; Text() returns the text exactly. A toolkit
    // that draws no rows shows the text.
    virtual void SetzeZusammenfassung(Seite seite, std::string_view element, const Zusammenfassung& z) {
        SetzeText(seite, element, z.text);
    }
    virtual void SetzeElementSichtbar(Seite seite, std::string_view element, bool sichtbar) = 0;
    virtual bool ElementSichtbar(Seite seite, std::string_view element) const = 0;

    // Puts the keyboard focus on a control of an existing page; for a frame, on its
    // chosen option or else its first one. Changes nothing the dialogue can observe.
    virtual void Fokussiere(Seite seite, std::string_view element) = 0;

    // Modal message boxes.
    virtual void Meldung(std::string_view text, std::string_view titel) = 0;
    // Question icon, Yes the default; true for Yes.
    virtual bool JaNeinFrage(std::string_view text, std::string_view titel) = 0;

    // File dialogs for a saved survey: the path chosen, empty when the user cancelled.
    // Saving proposes `vorschlag` (a file name, or a whole path) and asks before an
    // existing file is replaced.
    virtual std::string DateiZumSpeichern(std::string_view vorschlag) = 0;
    virtual std::string DateiZumOeffnen() = 0;

    // The program ends (after the start page has been destroyed).
    virtual void ProgrammBeenden() = 0;
};

}  // namespace quellwart
