// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit of the product on Qt Widgets: every page a maximised top-level window,
// every question frame an exclusive group of option buttons, modal message boxes.

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

#include "schnittstellen/Oberflaeche.h"

class QMessageBox;
class QWidget;

class QFileDialog;

namespace quellwart {

class QtSeite;

class QtOberflaeche : public Oberflaeche {
public:
    QtOberflaeche();
    ~QtOberflaeche() override;
    QtOberflaeche(const QtOberflaeche&) = delete;
    QtOberflaeche& operator=(const QtOberflaeche&) = delete;

    void SetzeEmpfaenger(Ereignisse* empfaenger) override { empfaenger_ = empfaenger; }

    void Erzeugen(Seite seite) override;
    void Zeigen(Seite seite) override;
    void Verbergen(Seite seite) override;
    void Zerstoeren(Seite seite) override;
    bool Existiert(Seite seite) const override;
    bool Sichtbar(Seite seite) const override;
    std::optional<Seite> Vorderste() const override { return folge_.Vorderste(); }

    void Waehlen(Seite seite, std::string_view option) override;
    void Abwaehlen(Seite seite, std::string_view option) override;
    bool Gewaehlt(Seite seite, std::string_view option) const override;
    void ZeigeGewaehlt(Seite seite, std::string_view option) override;

    void SetzeText(Seite seite, std::string_view element, std::string_view text) override;
    std::string Text(Seite seite, std::string_view element) const override;
    void SetzeZusammenfassung(Seite seite, std::string_view element, const Zusammenfassung& z) override;
    void SetzeElementSichtbar(Seite seite, std::string_view element, bool sichtbar) override;
    bool ElementSichtbar(Seite seite, std::string_view element) const override;
    void Fokussiere(Seite seite, std::string_view element) override;

    void Meldung(std::string_view text, std::string_view titel) override;
    bool JaNeinFrage(std::string_view text, std::string_view titel) override;
    // When set, shows a message box (plain text, buttons set up) and returns once it
    // has been answered: a test driver answers the boxes so. Unset (the product), the
    // box runs its own modal event loop.
    std::function<void(QMessageBox& box)> zeigeBox;

    // German file dialogs for survey files (".quellwart" added to a name without it;
    // saving asks before replacing a file).
    std::string DateiZumSpeichern(std::string_view vorschlag) override;
    std::string DateiZumOeffnen() override;
    // When set, answers the file dialogs in their place (a test driver, the command line).
    std::function<std::string(bool speichern, std::string_view vorschlag)> waehleDatei;

    // Runs beiProgrammende: the product leaves its event loop (the default), the
    // scenario runner only notes the end.
    void ProgrammBeenden() override;
    std::function<void()> beiProgrammende;

    // Deletes the windows of discarded pages now rather than on the next turn of the
    // event loop.
    void Aufraeumen();

    // The window of an existing page with its controls built (for printing its image);
    // nullptr when absent.
    QWidget* Fenster(Seite seite) const;

    // After a box or dialog has closed: the keyboard goes back to the page in front, when
    // no other window of the program has it (the window manager does not always hand the
    // focus back to the page below a closed dialog); inside a page's handler, once the
    // handler has ended.
    void GibTastaturZurueck();

private:
    QtSeite* Finde(Seite seite) const;
    QtSeite& Vorhanden(Seite seite) const;
    QWidget* Vorderstes() const;
    // Whether a user's click, key or window-close on this window reaches the dialogue:
    // only from the front page, and only while it is shown.
    bool NimmtEingabeAn(Seite seite, const QtSeite* fenster) const;
    // Shows a message box (icon, buttons as QMessageBox's) and returns the standard
    // button it was answered with.
    int ZeigeBox(int symbol, std::string_view text, std::string_view titel, int knoepfe);
    // Pages that were transient for this page, now hidden, are so no longer.
    void LoeseVon(QWidget& verborgen);
    void HoleNachVorn();
    // Runs a page's handler (a click, the window closed) under the input lock, and hands
    // the keyboard back afterwards where a box or dialog inside it asked for that.
    void Behandle(const std::function<void()>& handler);
    // Runs a survey file dialog: the chosen file, empty when cancelled.
    std::string Gewaehlt(QFileDialog& dialog);

    Ereignisse* empfaenger_ = nullptr;
    std::array<QtSeite*, SeitenAnzahl> seiten_{};
    Seitenfolge folge_;                         // shown pages in the order they were shown
    std::vector<QPointer<QtSeite>> verworfen_;  // discarded; deleted once no handler runs
    int laufendeHandler_ = 0;                   // page handlers running now (they nest)
    bool tastaturZurueckOffen_ = false;         // a box inside them closed: keyboard back after
};

}  // namespace quellwart
