// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/speicher/SpeicherOberflaeche.h"

#include <cassert>

#include "testsupport/Stellen.h"

namespace quellwart {

namespace {

// Keeps each page as an optional state in an array indexed by the page's number; an empty slot is
// a page that does not exist. Erzeugen fills the slot from the page's make-up, and the control
// methods then reach an element by the position that Stelle gives, which fits because both keep
// the same order. Choices and clicks go to the receiver as events, while boxes and file dialogs go
// to the Boxbeantworter. Showing, hiding and destroying a page also update `folge_`, which knows
// the frontmost one.
std::size_t Index(Seite seite) { return static_cast<std::size_t>(seite); }

}  // namespace

SpeicherOberflaeche::SeitenZustand& SpeicherOberflaeche::Zustand(Seite seite) {
    // The page must have been created with Erzeugen and not yet destroyed.
    auto& z = seiten_[Index(seite)];
    assert(z);
    return *z;
}

const SpeicherOberflaeche::SeitenZustand& SpeicherOberflaeche::Zustand(Seite seite) const {
    const auto& z = seiten_[Index(seite)];
    assert(z);
    return *z;
}

SpeicherOberflaeche::Element& SpeicherOberflaeche::Finde(Seite seite, std::string_view element) {
    const auto stelle = Stelle(seite, element);
    assert(stelle);
    return Zustand(seite).elemente[*stelle];
}

const SpeicherOberflaeche::Element& SpeicherOberflaeche::Finde(Seite seite, std::string_view element) const {
    const auto stelle = Stelle(seite, element);
    assert(stelle);
    return Zustand(seite).elemente[*stelle];
}

void SpeicherOberflaeche::Erzeugen(Seite seite) {
    assert(!Existiert(seite));
    SeitenZustand z;
    const auto& elemente = Aufbau(seite).elemente;
    z.elemente.reserve(elemente.size());
    for (const auto& e : elemente)
        z.elemente.push_back(Element{e.art, e.frage, e.text, e.sichtbar});
    // The state is stored before Laden is raised, so that a handler can already set texts and
    // options of the new page.
    seiten_[Index(seite)] = std::move(z);
    if (empfaenger_)
        empfaenger_->Laden(seite);
}

void SpeicherOberflaeche::Zeigen(Seite seite) {
    Zustand(seite).sichtbar = true;
    folge_.Gezeigt(seite);
}

void SpeicherOberflaeche::Verbergen(Seite seite) {
    // The elements stay, so texts and choices are still there when the page is shown again.
    Zustand(seite).sichtbar = false;
    folge_.Weg(seite);
}

void SpeicherOberflaeche::Zerstoeren(Seite seite) {
    // Texts and choices are lost here; a later Erzeugen starts again from the make-up.
    seiten_[Index(seite)].reset();
    folge_.Weg(seite);
}
bool SpeicherOberflaeche::Existiert(Seite seite) const { return seiten_[Index(seite)].has_value(); }

bool SpeicherOberflaeche::Sichtbar(Seite seite) const {
    const auto& z = seiten_[Index(seite)];
    // A page that does not exist counts as not visible instead of failing the assert.
    return z && z->sichtbar;
}

void SpeicherOberflaeche::ZeigeGewaehlt(Seite seite, std::string_view option) {
    auto& gewaehlte = Finde(seite, option);
    assert(gewaehlte.art == Elementart::Option);
    // Options with the same `frage` form a group with at most one choice. With A chosen in group
    // 3, choosing B clears both and then sets B; the options of group 4 keep their state.
    for (auto& e : Zustand(seite).elemente)
        if (e.art == Elementart::Option && e.frage == gewaehlte.frage)
            e.gewaehlt = false;
    gewaehlte.gewaehlt = true;
}

void SpeicherOberflaeche::Waehlen(Seite seite, std::string_view option) {
    // The choice is set before the click is raised, so the handler already reads the new state.
    ZeigeGewaehlt(seite, option);
    if (empfaenger_)
        empfaenger_->Klick(seite, option);
}

// Raises no click, and can leave the group without a choice.
void SpeicherOberflaeche::Abwaehlen(Seite seite, std::string_view option) { Finde(seite, option).gewaehlt = false; }

bool SpeicherOberflaeche::Gewaehlt(Seite seite, std::string_view option) const { return Finde(seite, option).gewaehlt; }

void SpeicherOberflaeche::SetzeText(Seite seite, std::string_view element, std::string_view text) {
    Finde(seite, element).text = std::string(text);
}

std::string SpeicherOberflaeche::Text(Seite seite, std::string_view element) const {
    return Finde(seite, element).text;
}

void SpeicherOberflaeche::SetzeElementSichtbar(Seite seite, std::string_view element, bool sichtbar) {
    Finde(seite, element).sichtbar = sichtbar;
}

bool SpeicherOberflaeche::ElementSichtbar(Seite seite, std::string_view element) const {
    return Finde(seite, element).sichtbar;
}

void SpeicherOberflaeche::Meldung(std::string_view text, std::string_view titel) {
    // The order changes here: text comes first in this call, the title first for the
    // Boxbeantworter. Both have the same type, so the compiler would not notice a mix-up.
    if (beantworter_)
        beantworter_->MeldungGesehen(titel, text);
}

bool SpeicherOberflaeche::JaNeinFrage(std::string_view text, std::string_view titel) {
    return beantworter_ ? beantworter_->FrageBeantworten(titel, text) : true;
}

std::string SpeicherOberflaeche::DateiZumSpeichern(std::string_view vorschlag) {
    // Without a Boxbeantworter the path is empty, which means cancelled.
    return beantworter_ ? beantworter_->DateiWaehlen(true, vorschlag) : std::string();
}

std::string SpeicherOberflaeche::DateiZumOeffnen() {
    return beantworter_ ? beantworter_->DateiWaehlen(false, {}) : std::string();
}

void SpeicherOberflaeche::Klicke(Seite seite, std::string_view element) {
    const auto& e = Finde(seite, element);
    if (e.art == Elementart::Option)
        Waehlen(seite, element);  // a user's choice raises the click as a program choice does
    else if (e.art == Elementart::Knopf && empfaenger_)
        empfaenger_->Klick(seite, element);
}

void SpeicherOberflaeche::Schliesse(Seite seite) {
    // Only raises the event; the page stays as it is until the program hides or destroys it.
    if (empfaenger_)
        empfaenger_->Schliessen(seite);
}

}  // namespace quellwart
