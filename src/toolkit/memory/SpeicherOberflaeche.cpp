/*
 * Keeps the program's pages in memory, with no window behind them. Erzeugen fills a page's entry
 * in seiten_ from its make-up; after that, access to an element goes through Finde, which asserts
 * that page and element exist, so a page must be created before its elements are used. Klicke and
 * Schliesse play the user's part and pass events to empfaenger_, while messages and questions go
 * to beantworter_; either may be unset. Showing, hiding and destroying a page are reported to
 * folge_ as well.
 */
#include "toolkit/memory/SpeicherOberflaeche.h"

#include <cassert>

namespace quellwart {

SpeicherOberflaeche::SeitenZustand& SpeicherOberflaeche::Zustand(Seite seite) {
    auto it = seiten_.find(seite);
    assert(it != seiten_.end());
    return it->second;
}

const SpeicherOberflaeche::SeitenZustand& SpeicherOberflaeche::Zustand(Seite seite) const {
    auto it = seiten_.find(seite);
    assert(it != seiten_.end());
    return it->second;
}

SpeicherOberflaeche::Element& SpeicherOberflaeche::Finde(Seite seite, std::string_view element) {
    auto& z = Zustand(seite);
    auto it = z.elemente.find(element);
    assert(it != z.elemente.end());
    return it->second;
}

const SpeicherOberflaeche::Element& SpeicherOberflaeche::Finde(Seite seite, std::string_view element) const {
    const auto& z = Zustand(seite);
    auto it = z.elemente.find(element);
    assert(it != z.elemente.end());
    return it->second;
}

// A page that exists must be destroyed before it is created again. Laden comes last, once the page
// is in seiten_, so that its handler can already read and change the elements.
void SpeicherOberflaeche::Erzeugen(Seite seite) {
    assert(!Existiert(seite));
    SeitenZustand z;
    for (const auto& e : Aufbau(seite).elemente)
        z.elemente.emplace(e.name, Element{e.art, e.frage, e.text, e.sichtbar});
    seiten_.emplace(seite, std::move(z));
    if (empfaenger_) empfaenger_->Laden(seite);
}

void SpeicherOberflaeche::Zeigen(Seite seite) {
    Zustand(seite).sichtbar = true;
    folge_.Gezeigt(seite);
}

void SpeicherOberflaeche::Verbergen(Seite seite) {
    Zustand(seite).sichtbar = false;
    folge_.Weg(seite);
}

// Needs no existing page: erasing an absent one leaves seiten_ as it is, and folge_ is told all
// the same. References that Zustand or Finde gave into the page end here.
void SpeicherOberflaeche::Zerstoeren(Seite seite) {
    seiten_.erase(seite);
    folge_.Weg(seite);
}
bool SpeicherOberflaeche::Existiert(Seite seite) const { return seiten_.contains(seite); }

// A page that was not created counts as not visible, instead of tripping an assert.
bool SpeicherOberflaeche::Sichtbar(Seite seite) const {
    auto it = seiten_.find(seite);
    return it != seiten_.end() && it->second.sichtbar;
}

// Options with the same frage exclude each other. With A and B under one question and A chosen,
// choosing B clears both and then sets B. The state changes before the click is raised, so a
// handler already reads the new choice; the click comes even if the option was chosen before.
void SpeicherOberflaeche::Waehlen(Seite seite, std::string_view option) {
    auto& gewaehlte = Finde(seite, option);
    assert(gewaehlte.art == Art::Option);
    for (auto& [name, e] : Zustand(seite).elemente)
        if (e.art == Art::Option && e.frage == gewaehlte.frage) e.gewaehlt = false;
    gewaehlte.gewaehlt = true;
    if (empfaenger_) empfaenger_->Klick(seite, option);
}

// Raises no click and may leave the question with no option chosen.
void SpeicherOberflaeche::Abwaehlen(Seite seite, std::string_view option) {
    Finde(seite, option).gewaehlt = false;
}

bool SpeicherOberflaeche::Gewaehlt(Seite seite, std::string_view option) const {
    return Finde(seite, option).gewaehlt;
}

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
    if (beantworter_) beantworter_->MeldungGesehen(titel, text);
}

// With nobody set to answer, every question counts as answered with yes.
bool SpeicherOberflaeche::JaNeinFrage(std::string_view text, std::string_view titel) {
    return beantworter_ ? beantworter_->FrageBeantworten(titel, text) : true;
}

void SpeicherOberflaeche::Klicke(Seite seite, std::string_view element) {
    const auto& e = Finde(seite, element);
    if (e.art == Art::Option)
        Waehlen(seite, element);  // a user's choice raises the click as a program choice does
    else if (e.art == Art::Knopf && empfaenger_)
        empfaenger_->Klick(seite, element);
}

// Only passes the request on; the page stays in seiten_ until Zerstoeren is called.
void SpeicherOberflaeche::Schliesse(Seite seite) {
    if (empfaenger_) empfaenger_->Schliessen(seite);
}

}  // namespace quellwart
