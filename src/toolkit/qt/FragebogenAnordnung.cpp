// SPDX-License-Identifier: GPL-3.0-or-later
// The questionnaires: their frames one below the other or in columns side by side, each
// frame's label with its options in the form the question asks for, and the buttons
// under them, in one column of readable width that scrolls where the window is too low.

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "model/Zeichen.h"
#include "toolkit/qt/Anordner.h"
#include "toolkit/qt/Seitenlayouts.h"

namespace quellwart {

namespace {

// Widest content column of the questionnaires, in 1/1440 inch. The result texts set
// their own column, from their reading font.
constexpr int FragebogenBreite = 17400;
// Left and right margin of a questionnaire's column, in pixels.
constexpr int FragebogenRand = 16;

enum class Optionsform {
    JaNeinDaneben,  // label on the left, "ja" and "nein" side by side on its right
    Reihe,          // all options in one row under the label
    DreiUndEine,    // options 1 to 3 in a row under the label, option 4 below them
    Untereinander,  // label on top, options one below the other (side-by-side frames)
};

Optionsform FormVon(int frage, int ersteReihe, bool spalten) {
    if (spalten)
        return Optionsform::Untereinander;
    if (ersteReihe > 0)
        return Optionsform::DreiUndEine;
    if (Frage(frage).optionen.size() == 2)
        return Optionsform::JaNeinDaneben;
    return Optionsform::Reihe;
}

QLayout* OptionMitBeschriftung(const Anordner& a, std::string_view option, bool dehnbar) {
    QWidget* knopf = a.Widget(option);
    QLabel* beschriftung = a.Beschriftung(option);
    // The button's indicator stands level with the first line of its caption.
    const QMargins rand = beschriftung->contentsMargins();
    const int zeile = beschriftung->fontMetrics().height() + rand.top() + rand.bottom();
    const int hoehe = knopf->sizeHint().height();
    if (zeile > hoehe)
        knopf->setMinimumHeight(zeile);
    else
        beschriftung->setContentsMargins(rand.left(), rand.top() + (hoehe - zeile) / 2, rand.right(), rand.bottom());
    auto* paar = new QHBoxLayout;
    paar->setContentsMargins(0, 0, 0, 0);
    paar->setSpacing(2);
    paar->addWidget(knopf, 0, Qt::AlignTop);
    FuegeLabel(paar, beschriftung, dehnbar ? 1 : 0);
    if (!dehnbar)
        paar->addStretch(0);
    return paar;
}

QWidget* Rahmeninhalt(const Anordner& a, int frage, bool spalten) {
    const auto& eintrag = Frage(frage);
    auto* rahmen = static_cast<QGroupBox*>(a.Widget(FrameName(frage)));
    QWidget* label = a.Widget(eintrag.label);
    const int ersteReihe = a.Eintrag(FrameName(frage)).ersteReihe;
    switch (FormVon(frage, ersteReihe, spalten)) {
    case Optionsform::JaNeinDaneben: {
        auto* zeile = new QHBoxLayout(rahmen);
        FuegeLabel(zeile, label, 1);
        zeile->addSpacing(24);
        for (const auto& o : eintrag.optionen) {
            auto* paar = OptionMitBeschriftung(a, o.name, false);
            paar->setAlignment(Qt::AlignVCenter);
            zeile->addLayout(paar);
            zeile->addSpacing(12);
        }
        break;
    }
    case Optionsform::Reihe:
    case Optionsform::DreiUndEine: {
        auto* spalte = new QVBoxLayout(rahmen);
        FuegeLabel(spalte, label);
        auto* reihe = new QHBoxLayout;
        reihe->setSpacing(16);
        const bool dreiUndEine = ersteReihe > 0;
        const std::size_t inDerReihe =
            dreiUndEine ? std::min<std::size_t>(ersteReihe, eintrag.optionen.size()) : eintrag.optionen.size();
        // A row shares its width out evenly: its options begin at even distances.
        for (std::size_t i = 0; i < inDerReihe; ++i)
            reihe->addLayout(OptionMitBeschriftung(a, eintrag.optionen[i].name, true), 1);
        spalte->addLayout(reihe);
        if (dreiUndEine) {
            spalte->addSpacing(4);
            for (std::size_t i = inDerReihe; i < eintrag.optionen.size(); ++i)
                spalte->addLayout(OptionMitBeschriftung(a, eintrag.optionen[i].name, true));
        }
        break;
    }
    case Optionsform::Untereinander: {
        auto* spalte = new QVBoxLayout(rahmen);
        FuegeLabel(spalte, label);
        spalte->addSpacing(4);
        for (const auto& o : eintrag.optionen)
            spalte->addLayout(OptionMitBeschriftung(a, o.name, true));
        spalte->addStretch(1);
        break;
    }
    }
    return rahmen;
}

void Knopfzeile(const Anordner& a, QBoxLayout* ziel, const Seitenaufbau& aufbau, int breite) {
    // Forward, back and cancel, spread across the questionnaire's column, their outer
    // edges in line with the frames above them.
    auto* zeile = new Knopffluss(12);
    zeile->setContentsMargins(FragebogenRand, 6, FragebogenRand, 6);
    for (const auto& e : aufbau.elemente) {
        if (e.art != Elementart::Knopf || e.ablage)
            continue;
        auto* knopf = a.Widget(e.name);
        knopf->setMinimumWidth(std::min(220, knopf->sizeHint().width() + 24));
        SetzeKnopfhoehe(knopf);
        zeile->addWidget(knopf);
    }
    auto* ablage = a.Ablagezeile();
    ablage->setContentsMargins(FragebogenRand, 6, FragebogenRand, 0);
    ziel->addLayout(Zentriert(ablage, breite));
    ziel->addLayout(Zentriert(zeile, breite));
}

}  // namespace

void OrdneFragebogenAn(const Anordner& a, int fragebogen) {
    const auto& daten = FragebogenDaten(fragebogen);
    const auto& aufbau = Aufbau(a.Art());
    const bool spalten = !aufbau.spalten.empty();

    // The room above, between and below the frames gives way first where the window is
    // a little too low for the page: no scroll bar for a few pixels.
    auto* inhalt = new Nachgiebig;
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(FragebogenRand, 4, FragebogenRand, 4);
    spalte->setSpacing(2);
    Luft(spalte, 8);
    FuegeLabel(spalte, a.Widget(daten.ueberschriftName));
    Luft(spalte, 14);

    if (spalten) {
        // The columns and the lines between them in the order of the page's make-up;
        // a column at least as wide as about two dozen characters.
        const int lesbar = 24 * a.seite.fontMetrics().horizontalAdvance(QLatin1Char('x'));
        auto* fluss = new Spaltenfluss(lesbar, 4);
        std::vector<QWidget*> linien;
        for (const auto& e : aufbau.elemente)
            if (e.art == Elementart::Linie)
                linien.push_back(a.Widget(e.name));
        std::size_t linie = 0;
        for (const auto& [frage, anteil] : aufbau.spalten) {
            if (frage != aufbau.spalten.front().frage && linie < linien.size())
                fluss->Linie(linien[linie++]);
            auto* zelle = new Zelle;
            auto* zellLayout = new QVBoxLayout(zelle);
            zellLayout->setContentsMargins(0, 0, 0, 0);
            zellLayout->addWidget(Rahmeninhalt(a, frage, true));
            fluss->Spalte(zelle, anteil);
        }
        // Lines the columns do not use stand hidden.
        for (; linie < linien.size(); ++linie)
            linien[linie]->hide();
        spalte->addLayout(fluss);
    } else {
        for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q) {
            if (q > daten.ersteFrage)
                Luft(spalte, 8);
            spalte->addWidget(Rahmeninhalt(a, q, false));
        }
    }
    Luft(spalte, 8);
    spalte->addStretch(1);

    auto* seitenLayout = new QVBoxLayout(&a.seite);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->setSpacing(0);
    // Content and buttons share one column of readable width.
    const int breite = Pixel(a.seite, FragebogenBreite);
    seitenLayout->addWidget(a.Rollbereich(inhalt, breite), 1);
    Knopfzeile(a, seitenLayout, aufbau, breite);
}

}  // namespace quellwart
