// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrangers of the pages, one for each kind of page: where the controls of a page
// stand. Every page but the print page keeps its content at a readable width, centred on
// wide screens, and scrolls it as a whole where the screen is too small for it.

#include <string_view>

#include "schnittstellen/Seitenaufbau.h"
#include "toolkit/qt/QtSeite.h"

class QBoxLayout;
class QLabel;
class QScrollArea;
class QWidget;

namespace quellwart {

// What an arranger uses of its page: the controls by name, their make-up, the page's
// scroll area and the row of the save buttons.
struct Anordner {
    QtSeite& seite;

    Seite Art() const;
    QWidget* Widget(std::string_view name) const;
    // The caption beside the option button of that name.
    QLabel* Beschriftung(std::string_view option) const;
    // The make-up of the page's control of that name.
    const Steuerelement& Eintrag(std::string_view name) const;
    // The page's scroll area with the content, at most that wide.
    QScrollArea* Rollbereich(QWidget* inhalt, int maxBreite) const;
    // The buttons that save the survey, in a row of their own, at its right end or at
    // its left one.
    QBoxLayout* Ablagezeile(bool rechts = true) const;
};

void OrdneStartseiteAn(const Anordner& a);
void OrdneFragebogenAn(const Anordner& a, int fragebogen);
void OrdneUebersichtAn(const Anordner& a);
void OrdneAuswertungAn(const Anordner& a);
void OrdneAusdruckAn(const Anordner& a);
// Places the print page's labels; after a text change only that label is measured.
void PasseAusdruckAn(const Anordner& a, std::string_view geaendert = {});

}  // namespace quellwart
