// SPDX-License-Identifier: GPL-3.0-or-later
#include "schnittstellen/Seitenaufbau.h"

#include <array>

#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"

namespace quellwart {

namespace {

using S = std::string;

// The name is moved in and the two views are copied into strings, so the button owns its texts.
// `kuerzel` and `ablage` are the last members of Steuerelement; setting them by name avoids
// spelling out the defaults of those before them.
Steuerelement Ablageknopf(std::string name, std::string_view text, std::string_view kuerzel) {
    Steuerelement knopf{Elementart::Knopf, std::move(name), S(text), 0};
    knopf.kuerzel = kuerzel;
    knopf.ablage = true;
    return knopf;
}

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

// The entry fields start with empty text, and their labels stand directly before them in the list.
// Where no font is given, the default `Schrift::Standard` applies. This page gets the button for
// opening, not the two for saving.
Seitenaufbau StartSeite() {
    return {Seite::Start,
            S(start::Caption),
            {
                {Elementart::Label, S(start::TitelName), S(start::Titel), 0, Schrift::Titel},
                {Elementart::Label, S(start::AutorName), S(start::Autor), 0, Schrift::Gross},
                {Elementart::Label, S(start::HaftungName), S(start::Haftung), 0, Schrift::Standard},
                {Elementart::Knopf, S(start::KnopfStartName), S(start::KnopfStart), 0, Schrift::Ueberschrift},
                {Elementart::Knopf, S(start::KnopfEndeName), S(start::KnopfEnde), 0, Schrift::Ueberschrift},
                {Elementart::Label, S(start::BrunnenLabelName), S(start::Brunnen), 0},
                {Elementart::Eingabe, S(start::BrunnenFeldName), "", 0},
                {Elementart::Label, S(start::StandortLabelName), S(start::Standort), 0},
                {Elementart::Eingabe, S(start::StandortFeldName), "", 0},
                {Elementart::Label, S(start::BearbeiterLabelName), S(start::Bearbeiter), 0},
                {Elementart::Eingabe, S(start::BearbeiterFeldName), "", 0},
                {Elementart::Label, S(start::DatumLabelName), S(start::Datum), 0},
                {Elementart::Datum, S(start::DatumFeldName), "", 0},
                Ablageknopf(S(start::KnopfOeffnenName), start::KnopfOeffnen, start::KuerzelOeffnen),
            }};
}

// Saving: "Speichern" (Ctrl+S) and "Speichern unter…".
void FuegeSpeichernAn(Seitenaufbau& a) {
    // The button names are derived from `a.seite`, so the page must be set before this call. Both
    // buttons go to the end of the list, which makes the moment of the call decide their place.
    a.elemente.push_back(Ablageknopf(SpeichernName(a.seite), ablage::Speichern, ablage::KuerzelSpeichern));
    a.elemente.push_back(Ablageknopf(SpeichernUnterName(a.seite), ablage::SpeichernUnter, ablage::KuerzelSpeichernUnter));
}

// Takes a questionnaire number from 1 to 8. The catalogue supplies the heading, the range of
// questions and the page's own buttons; what differs on pages 6 and 7 is added after the
// questions.
Seitenaufbau FragebogenSeite(int p) {
    const auto& daten = FragebogenDaten(p);
    Seitenaufbau a{SeiteVonFragebogen(p), S(daten.caption), {}};
    a.elemente.push_back(
        {Elementart::Label, S(daten.ueberschriftName), S(daten.ueberschrift), 0, Schrift::Ueberschrift});
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q) {
        const auto& frage = Frage(q);
        // Frame, label and options carry the same `q`, which ties them together. The frame is
        // pushed first and `ersteReihe` set at once, because `back()` is the frame only until the
        // next element follows.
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
    const int letzteLinie = p == 6 ? 4 : 10;
    if (p == 6 || p == 7) {
        for (int l = ersteLinie; l <= letzteLinie; ++l)
            a.elemente.push_back({Elementart::Linie, "Line" + std::to_string(l), "", 0});
        // One table serves both pages: the page's question range picks its columns, and the
        // table's ascending order keeps them in question order. On the other pages `spalten` stays
        // empty, which means one question below the other.
        for (const Spalte& spalte : Spaltenbreiten)
            if (spalte.frage >= daten.ersteFrage && spalte.frage <= daten.letzteFrage)
                a.spalten.push_back(spalte);
    }
    for (const auto& knopf : FragebogenKnoepfe(p))
        a.elemente.push_back({Elementart::Knopf, knopf.name, S(knopf.caption), 0});
    FuegeSpeichernAn(a);
    return a;
}

// The well's name and date on the summary and evaluation pages; hidden until given.
Steuerelement BrunnenzeilenLabel(Seite seite) {
    Steuerelement zeile{Elementart::Label, BrunnenzeileName(seite), "", 0};
    // The text is still empty at this point, so the label is created hidden.
    zeile.sichtbar = false;
    return zeile;
}

Seitenaufbau UebersichtsSeite() {
    // The page's caption serves as window caption and as heading. In the text label, the `true` is
    // the default of `sichtbar`, written out just to reach `Textart::Zeilen` behind it.
    Seitenaufbau a{Seite::Antwortenuebersicht,
            S(uebersicht::Caption),
            {
                {Elementart::Label, S(uebersicht::Ueberschrift), S(uebersicht::Caption), 0, Schrift::Ueberschrift},
                {Elementart::Label, S(uebersicht::TextLabel), "", 0, Schrift::Standard, true, Textart::Zeilen},
                {Elementart::Knopf, S(uebersicht::Knopf), S(uebersicht::KnopfCaption), 0},
            }};
    a.elemente.push_back(BrunnenzeilenLabel(a.seite));
    FuegeSpeichernAn(a);
    return a;
}

Seitenaufbau AuswertungsSeite() {
    using namespace auswertung;
    // The heading starts with the text for the description and can change to the one for the
    // measures; both are listed so that room for the taller is kept. Its last value must equal the
    // name of the result label that follows, since this is how the heading names that text.
    Seitenaufbau a{Seite::Auswertung,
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
    a.elemente.push_back(BrunnenzeilenLabel(a.seite));
    FuegeSpeichernAn(a);
    return a;
}

// The print page has no buttons and no line for the well. Its heading borrows the evaluation
// page's text but does not change, so it lists no alternatives.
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

// Aufbau uses the value of `Seite` as index, so the slots must match the enum: 0 for the start
// page, `p` for questionnaire `p`. A page without an assignment here would come back without
// controls.
std::array<Seitenaufbau, SeitenAnzahl> AlleSeiten() {
    std::array<Seitenaufbau, SeitenAnzahl> seiten;
    seiten[0] = StartSeite();
    for (int p = 1; p <= 8; ++p)
        seiten[static_cast<std::size_t>(p)] = FragebogenSeite(p);
    seiten[static_cast<int>(Seite::Auswertung)] = AuswertungsSeite();
    seiten[static_cast<int>(Seite::Antwortenuebersicht)] = UebersichtsSeite();
    seiten[static_cast<int>(Seite::Ausdruck)] = AusdruckSeite();
    return seiten;
}

}  // namespace

const Seitenaufbau& Aufbau(Seite seite) {
    // The pages are built once, on the first call, and kept until the program ends, so callers may
    // hold on to the reference. The index is not checked: `seite` must lie below `SeitenAnzahl`.
    static const auto seiten = AlleSeiten();
    return seiten[static_cast<std::size_t>(seite)];
}

}  // namespace quellwart
