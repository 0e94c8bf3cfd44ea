#pragma once
// The toolkit of the product on Qt Widgets: every page a maximised top-level window,
// every question frame an exclusive group of option buttons, modal message boxes.
// It can also be driven as a user would (Bedienung), for the scenario runner: its
// clicks and closes go through the real widgets, and its message boxes are shown for
// real and answered by the Boxbeantworter.

#include <QPointer>

#include <array>
#include <functional>
#include <vector>

#include "dialogue/Oberflaeche.h"

class QMessageBox;
class QWidget;

namespace quellwart {

class QtSeite;

class QtOberflaeche : public Oberflaeche, public Bedienung {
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

    void SetzeText(Seite seite, std::string_view element, std::string_view text) override;
    std::string Text(Seite seite, std::string_view element) const override;
    void SetzeElementSichtbar(Seite seite, std::string_view element, bool sichtbar) override;
    bool ElementSichtbar(Seite seite, std::string_view element) const override;
    void Fokussiere(Seite seite, std::string_view element) override;

    void Meldung(std::string_view text, std::string_view titel) override;
    bool JaNeinFrage(std::string_view text, std::string_view titel) override;

    // Runs beiProgrammende: the product leaves its event loop (the default), the
    // scenario runner only notes the end.
    void ProgrammBeenden() override;
    std::function<void()> beiProgrammende;

    void SetzeBoxbeantworter(Boxbeantworter* beantworter) override { beantworter_ = beantworter; }
    void Klicke(Seite seite, std::string_view element) override;
    void Schliesse(Seite seite) override;
    // Deletes the windows of discarded pages.
    void Aufraeumen() override;

    // The window of an existing page (for printing its image); nullptr when absent.
    QWidget* Fenster(Seite seite) const;

private:
    QtSeite* Finde(Seite seite) const;
    QtSeite& Vorhanden(Seite seite) const;
    QWidget* Vorderstes() const;
    // Whether a user's click, key or window-close on this window reaches the dialogue:
    // only from the front page, and only while it is shown.
    bool NimmtEingabeAn(Seite seite, const QtSeite* fenster) const;
    // Shows the box modally; with a Boxbeantworter the box is answered as soon as it is up.
    void FuehreAus(QMessageBox& box, bool frage);

    Ereignisse* empfaenger_ = nullptr;
    Boxbeantworter* beantworter_ = nullptr;
    std::array<QtSeite*, SeitenAnzahl> seiten_{};
    Seitenfolge folge_;                         // shown pages in the order they were shown
    std::vector<QPointer<QtSeite>> verworfen_;  // discarded; deleted on the next turn
};

}  // namespace quellwart
