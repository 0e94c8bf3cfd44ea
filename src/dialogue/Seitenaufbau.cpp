/*
 * Builds the layout of the program's pages as plain data: a caption plus an ordered list of
 * labels, frames, options, lines and buttons. Fixed pages are written out as literals, while the
 * eight questionnaire pages are generated from the catalogue's question ranges. AlleSeiten places
 * every layout in one array at the position of its Seite value, and Aufbau hands out references
 * into that array. The array is built once and then only read; text or visibility that changes at
 * run time is kept elsewhere, as LadeAusdruck shows by going through the ui.
 */
#include "dialogue/Seitenaufbau.h"

#include <array>

#include "evaluation/AuswertungSeite.h"
#include "summary/UebersichtSeite.h"

namespace quellwart {

namespace {

using S = std::string;

// The TV findings of pages 6 and 7 stand side by side, in these relative widths.
constexpr Spalte Spaltenbreiten[] = {
    {22, 2175},
    {23, 2295},
    {24, 2295},
    {25, 2295},
    {26, 5175},
    {27, 4575},
    {28, 1815},
    {29, 2055},
    {30, 2415},
    {31, 1935},
    {32, 1215},
};

Seitenaufbau StartSeite() {
    return {Seite::Start,
            S(start::Caption),
            {
                {Elementart::Label, S(start::TitelName), S(start::Titel), 0, Schrift::Titel},
                {Elementart::Label, S(start::AutorName), S(start::Autor), 0, Schrift::Gross},
                {Elementart::Label, S(start::HaftungName), S(start::Haftung), 0, Schrift::Standard},
                {Elementart::Knopf, S(start::KnopfStartName), S(start::KnopfStart), 0, Schrift::Ueberschrift},
                {Elementart::Knopf, S(start::KnopfEndeName), S(start::KnopfEnde), 0, Schrift::Ueberschrift},
            }};
}

// Takes questionnaire numbers 1 to 8. Elements that belong to a question carry its number, the
// heading, lines and buttons carry 0.
Seitenaufbau FragebogenSeite(int p) {
    const auto& daten = FragebogenDaten(p);
    Seitenaufbau a{SeiteVonFragebogen(p), S(daten.caption), {}};
    a.elemente.push_back(
        {Elementart::Label, S(daten.ueberschriftName), S(daten.ueberschrift), 0, Schrift::Ueberschrift});
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q) {
        const auto& frage = Frage(q);
        // The frame has to be the newest element when ersteReihe is set through back(), so the
        // question's label and options are added only afterwards.
        a.elemente.push_back({Elementart::Rahmen, FrameName(q), FrameCaption(q), q});
        // Questions 5 and 19 offer three kinds of records in a row and "keine" below them.
        if (q == 5 || q == 19)
            a.elemente.back().ersteReihe = 3;
        a.elemente.push_back({Elementart::Label, S(frage.label), S(frage.text), q});
        for (const auto& option : frage.optionen)
            a.elemente.push_back({Elementart::Option, S(option.name), S(option.caption), q});
    }
    // The vertical lines between the columns of pages 6 and 7.
    const int ersteLinie = p == 6 ? 1 : 6;
    // Page 6 gets Line1 to Line4 and page 7 Line6 to Line10. On other pages both bounds go unused.
    const int letzteLinie = p == 6 ? 4 : 10;
    if (p == 6 || p == 7) {
        for (int l = ersteLinie; l <= letzteLinie; ++l)
            a.elemente.push_back({Elementart::Linie, "Line" + std::to_string(l), "", 0});
        // One width table serves both pages; the question range picks out this page's columns and
        // keeps their order.
        for (const Spalte& spalte : Spaltenbreiten)
            if (spalte.frage >= daten.ersteFrage && spalte.frage <= daten.letzteFrage)
                a.spalten.push_back(spalte);
    }
    for (const auto& knopf : FragebogenKnoepfe(p))
        a.elemente.push_back({Elementart::Knopf, knopf.name, S(knopf.caption), 0});
    return a;
}

Seitenaufbau UebersichtsSeite() {
    return {Seite::Antwortenuebersicht,
            S(uebersicht::Caption),
            {
                {Elementart::Label, S(uebersicht::Ueberschrift), S(uebersicht::Caption), 0, Schrift::Ueberschrift},
                {Elementart::Label, S(uebersicht::TextLabel), "", 0, Schrift::Standard, true, Textart::Zeilen},
                {Elementart::Knopf, S(uebersicht::Knopf), S(uebersicht::KnopfCaption), 0},
            }};
}

// The heading lists both texts it can show, description and measures, and names the result label
// last. Initialisers are positional, so the values before these must be spelled out.
Seitenaufbau AuswertungsSeite() {
    using namespace auswertung;
    return {Seite::Auswertung,
            S(auswertung::Caption),
            {
                {Elementart::Label,
                 S(Ueberschrift),
                 S(UeberschriftBeschreibung),
                 0,
                 Schrift::Ueberschrift,
                 true,
                 Textart::Beschriftung,
                 {S(UeberschriftBeschreibung), S(UeberschriftMassnahmen)},
                 S(Ergebnis)},
                {Elementart::Label, S(Ergebnis), "", 0, Schrift::Standard, true, Textart::Absaetze},
                {Elementart::Knopf, S(KnopfUebersicht), S(CaptionUebersicht), 0},
                {Elementart::Knopf, S(KnopfBeschreibung), S(CaptionBeschreibung), 0},
                {Elementart::Knopf, S(KnopfMassnahmen), S(CaptionMassnahmen), 0},
                {Elementart::Knopf, S(KnopfDrucken), S(CaptionDrucken), 0},
                {Elementart::Knopf, S(KnopfPdf), S(CaptionPdf), 0},
                {Elementart::Knopf, S(KnopfBeenden), S(CaptionBeenden), 0},
            }};
}

// LadeAusdruck prints the heading with this first text, then changes it to the measures and hides
// it together with the text label. Labels still visible enter the page image in the order given
// here.
Seitenaufbau AusdruckSeite() {
    return {Seite::Ausdruck,
            S(ausdruck::Caption),
            {
                {Elementart::Label,
                 S(ausdruck::Ueberschrift),
                 S(auswertung::UeberschriftBeschreibung),
                 0,
                 Schrift::Ueberschrift},
                {Elementart::Label, S(ausdruck::Text), "", 0},
                {Elementart::Label, S(ausdruck::Uebersicht), "", 0, Schrift::Standard, true, Textart::Zeilen},
            }};
}

std::array<Seitenaufbau, SeitenAnzahl> AlleSeiten() {
    std::array<Seitenaufbau, SeitenAnzahl> seiten;
    seiten[0] = StartSeite();
    // The questionnaire number is itself the index, so SeiteVonFragebogen(p) must have the value p
    // for Aufbau to find the page.
    for (int p = 1; p <= 8; ++p)
        seiten[static_cast<std::size_t>(p)] = FragebogenSeite(p);
    seiten[static_cast<int>(Seite::Auswertung)] = AuswertungsSeite();
    seiten[static_cast<int>(Seite::Antwortenuebersicht)] = UebersichtsSeite();
    seiten[static_cast<int>(Seite::Ausdruck)] = AusdruckSeite();
    return seiten;
}

}  // namespace

// The first call builds all pages; the returned reference stays valid until the program's static
// objects are destroyed. The index is not range-checked, so seite must lie below SeitenAnzahl.
const Seitenaufbau& Aufbau(Seite seite) {
    static const auto seiten = AlleSeiten();
    return seiten[static_cast<std::size_t>(seite)];
}

}  // namespace quellwart
