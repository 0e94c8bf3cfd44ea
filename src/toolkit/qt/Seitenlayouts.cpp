// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Seitenlayouts.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLayoutItem>

#include <algorithm>

namespace quellwart {

namespace {

// The layout item of a wrapping label: its minimum height for a width is its height for
// that width, answered from the heights the item keeps for the last widths asked. A
// plain item asks the label each time, and the label shapes its whole text for it.
class Umbruchitem : public QWidgetItemV2 {
public:
    using QWidgetItemV2::QWidgetItemV2;
    int minimumHeightForWidth(int breite) const override { return heightForWidth(breite); }
};

// The height of every button of the button rows, in pixels (more where a caption needs it).
constexpr int Knopfhoehe = 36;

}  // namespace

void FuegeLabel(QBoxLayout* ziel, QWidget* label, int dehnung, Qt::Alignment ausrichtung) {
    ziel->addWidget(label, dehnung, ausrichtung);  // takes the label into the layout's widget
    const int stelle = ziel->count() - 1;
    delete ziel->takeAt(stelle);
    auto* item = new Umbruchitem(label);
    item->setAlignment(ausrichtung);
    ziel->insertItem(stelle, item);
    ziel->setStretch(stelle, dehnung);
}

int Pixel(const QWidget& w, int twips) { return twips * w.logicalDpiX() / 1440; }

QHBoxLayout* Zentriert(QWidget* w) {
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addStretch(1);
    zeile->addWidget(w, 1000);
    zeile->addStretch(1);
    return zeile;
}

// A row that holds the layout in a column of at most the width, centred: the buttons
// under a page's content stand in the content's column, not at the window's edges.
QHBoxLayout* Zentriert(QLayout* inhalt, int maxBreite) {
    auto* spalte = new QWidget;
    spalte->setLayout(inhalt);
    spalte->setMaximumWidth(maxBreite);
    return Zentriert(spalte);
}

void Luft(QBoxLayout* spalte, int hoehe) {
    spalte->addItem(new QSpacerItem(0, hoehe, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

void SetzeKnopfhoehe(QWidget* knopf) { knopf->setMinimumHeight(std::max(Knopfhoehe, knopf->sizeHint().height())); }

// The columns' indices split into rows: the fewest rows in which every column has at
// least its minimum width, balanced by their shares.
std::vector<std::vector<std::size_t>> Spaltenfluss::Reihen(int breite) const {
    std::vector<std::size_t> spalten;
    int linie = 2;
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        if (eintraege_[i].linie)
            linie = Dicke(eintraege_[i]);
        else if (!eintraege_[i].item->isEmpty())
            spalten.push_back(i);
    }
    const auto Passt = [&](const std::vector<std::size_t>& reihe) {
        int anteile = 0;
        for (auto i : reihe)
            anteile += eintraege_[i].anteil;
        const int rest = breite - static_cast<int>(reihe.size() - 1) * (2 * spacing() + linie);
        for (auto i : reihe) {
            const int mindest = std::max(mindest_, eintraege_[i].item->minimumSize().width());
            if (double(rest) * eintraege_[i].anteil / anteile < mindest)
                return false;
        }
        return true;
    };
    int summe = 0;
    for (auto i : spalten)
        summe += eintraege_[i].anteil;
    for (std::size_t zahl = 1; zahl <= spalten.size(); ++zahl) {
        std::vector<std::vector<std::size_t>> reihen(1);
        const double ziel = double(summe) / double(zahl);
        double bisher = 0;
        for (std::size_t k = 0; k < spalten.size(); ++k) {
            const int anteil = eintraege_[spalten[k]].anteil;
            const bool voll =
                !reihen.back().empty() && reihen.size() < zahl && bisher + anteil / 2.0 > ziel * double(reihen.size());
            if (voll)
                reihen.emplace_back();
            reihen.back().push_back(spalten[k]);
            bisher += anteil;
        }
        if (std::all_of(reihen.begin(), reihen.end(), Passt) || zahl == spalten.size())
            return reihen;
    }
    return {};
}

int Spaltenfluss::Ordne(const QRect& r, bool setzen) const {
    const QMargins m = contentsMargins();
    const QRect innen = r.marginsRemoved(m);
    const auto reihen = Reihen(innen.width());
    int y = innen.top();
    for (std::size_t n = 0; n < reihen.size(); ++n) {
        const auto& reihe = reihen[n];
        int anteile = 0, linien = 0;
        for (auto i : reihe)
            anteile += eintraege_[i].anteil;
        // The lines between this row's columns, and the one after its last column.
        std::vector<std::size_t> zwischen;
        for (std::size_t k = 0; k + 1 < reihe.size(); ++k)
            for (std::size_t i = reihe[k] + 1; i < reihe[k + 1]; ++i)
                if (eintraege_[i].linie) {
                    zwischen.push_back(i);
                    linien += Dicke(eintraege_[i]) + 2 * spacing();
                }
        const int rest = innen.width() - linien;
        std::vector<int> breiten;
        int vergeben = 0;
        for (std::size_t k = 0; k < reihe.size(); ++k) {
            const int b = k + 1 == reihe.size()
                              ? rest - vergeben
                              : static_cast<int>(double(rest) * eintraege_[reihe[k]].anteil / anteile);
            breiten.push_back(b);
            vergeben += b;
        }
        int hoehe = 0;
        for (std::size_t k = 0; k < reihe.size(); ++k) {
            const QLayoutItem* item = eintraege_[reihe[k]].item;
            hoehe = std::max(hoehe,
                             item->hasHeightForWidth() ? item->heightForWidth(breiten[k]) : item->sizeHint().height());
        }
        if (setzen) {
            int x = innen.left();
            std::size_t z = 0;
            for (std::size_t k = 0; k < reihe.size(); ++k) {
                eintraege_[reihe[k]].item->setGeometry(QRect(x, y, breiten[k], hoehe));
                x += breiten[k];
                if (z < zwischen.size() && k + 1 < reihe.size()) {
                    const Eintrag& linie = eintraege_[zwischen[z++]];
                    Richte(linie, QFrame::VLine);
                    linie.item->setGeometry(QRect(x + spacing(), y, Dicke(linie), hoehe));
                    x += Dicke(linie) + 2 * spacing();
                }
            }
        }
        y += hoehe;
        if (n + 1 < reihen.size()) {
            // The line after the row's last column, across the page.
            for (std::size_t i = reihe.back() + 1; i < reihen[n + 1].front(); ++i)
                if (eintraege_[i].linie && setzen) {
                    Richte(eintraege_[i], QFrame::HLine);
                    eintraege_[i].item->setGeometry(QRect(innen.left(), y + spacing(), innen.width(), 2));
                }
            y += 2 * spacing() + 2;
        }
    }
    return y - innen.top() + m.top() + m.bottom();
}

int Knopffluss::Ordne(const QRect& r, bool setzen) const {
    const QRect innen = r.marginsRemoved(contentsMargins());
    std::vector<QLayoutItem*> sichtbar;
    for (auto* item : items_)
        if (!item->isEmpty())
            sichtbar.push_back(item);
    if (sichtbar.empty())
        return 0;
    // As wide as the widest caption with room to spare; narrower, down to the widest
    // caption itself, where that puts more of them side by side.
    const auto ProReihe = [&](int b) { return std::max(1, (innen.width() + spacing()) / (b + spacing())); };
    int breite = std::min(Knopfbreite(), innen.width());
    const int knapp = std::min(KnappeBreite(), innen.width());
    if (ProReihe(breite) < static_cast<int>(sichtbar.size()) && ProReihe(knapp) > ProReihe(breite)) {
        const int zahl = std::min(ProReihe(knapp), static_cast<int>(sichtbar.size()));
        breite = std::min(breite, (innen.width() - (zahl - 1) * spacing()) / zahl);
    }
    const int proReihe = ProReihe(breite);
    const int reihen = (static_cast<int>(sichtbar.size()) + proReihe - 1) / proReihe;
    // Every row but the last holds as many as fit; the buttons of a row spread across
    // the column, the last row's in the same places as those above.
    const int spalten = std::min(proReihe, static_cast<int>(sichtbar.size()));
    const int luecke = spalten > 1 ? (innen.width() - spalten * breite) / (spalten - 1) : 0;
    const int links = spalten > 1 ? innen.left() : innen.left() + (innen.width() - breite) / 2;
    const int hoehe = Hoehe();
    if (setzen)
        for (std::size_t i = 0; i < sichtbar.size(); ++i) {
            const int zeile = static_cast<int>(i) / proReihe, spalte = static_cast<int>(i) % proReihe;
            sichtbar[i]->setGeometry(
                QRect(links + spalte * (breite + luecke), innen.top() + zeile * (hoehe + spacing()), breite, hoehe));
        }
    const QMargins m = contentsMargins();
    return reihen * hoehe + (reihen - 1) * spacing() + m.top() + m.bottom();
}

}  // namespace quellwart
