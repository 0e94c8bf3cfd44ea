#pragma once
// The dialogue: the life of the pages, the buttons of the start page and the
// questionnaires, the completeness check, the cancel routine, and the dispatch of
// every click and load event to its handler.

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Antworten.h"
#include "model/Frageoperationen.h"
#include "model/Katalog.h"
#include "schnittstellen/Drucker.h"
#include "schnittstellen/Oberflaeche.h"

namespace quellwart {

struct Auswertungsumfeld;
class Seitenbehandlung;

// What `PruefeVollstaendigkeit` found in its range.
enum class Vollstaendigkeit : int {
    Vollstaendig = 0,
    OffeneFrage = 99,  // the user has been told of the first open question
};

class Dialog : public Ereignisse, public Optionszugriff {
public:
    Dialog(Erhebung& erhebung, Oberflaeche& oberflaeche, Drucker& drucker);
    ~Dialog() override;

    // The handler of a page whose events the dialogue does not handle itself (the
    // evaluation page, the print page); it must outlive the dialogue's use of it.
    void Behandle(Seite seite, Seitenbehandlung& behandlung);

    // Program start: the start page is created and shown.
    void ProgrammStart();
    bool Beendet() const { return beendet_; }

    // Events of the toolkit.
    void Laden(Seite seite) override;
    void Klick(Seite seite, std::string_view element) override;
    void Schliessen(Seite seite) override;

    // Page terms. Using an absent page creates it (hidden) with its load action.
    void Benutze(Seite seite);
    void Zeige(Seite seite);
    void Verberge(Seite seite);
    void Verwerfe(Seite seite);
    // The page the user sees: among the shown pages the one shown last (the toolkit
    // keeps that order).
    std::optional<Seite> VordersteSeite() const { return ui_.Vorderste(); }

    // Operations the entry rules use.
    Antworten& Antwortspeicher() { return erhebung_.antworten; }
    void Abwaehlen(std::string_view option) override;  // on the option's page
    void FrageAbwaehlen(int frage);                    // every option of the question
    void Erzwingen(std::string_view option);           // choose it; its rule runs nested
    void Meldung(std::string_view text, std::string_view titel);
    bool JaNein(std::string_view text, std::string_view titel);

    Erhebung& Erhebungsdaten() { return erhebung_; }
    Oberflaeche& Bedienoberflaeche() { return ui_; }
    Drucker& Druckausgabe() { return drucker_; }

    // `PruefeVollstaendigkeit`: `OffeneFrage` after telling the user of the first open
    // question of the range, otherwise `Vollstaendig`.
    Vollstaendigkeit PruefeVollstaendigkeit(int erste, int letzte);
    // `Abbrechen`: after a Yes every page but the start page is discarded and the start
    // page is shown.
    void Abbrechen();

private:
    void StartAktion();
    void Ende();
    void Weiter(int fragebogen);
    void Zurueck(int fragebogen);
    void ZurueckVon8();
    void AuswertungOeffnen();
    void FragebogenLaden(int fragebogen);
    void UebersichtLaden();
    Seitenbehandlung* BehandlungVon(Seite seite) const;

    Erhebung& erhebung_;
    Oberflaeche& ui_;
    Drucker& drucker_;
    bool beendet_ = false;
    // What the evaluation and print pages may use of the dialogue; built once.
    std::unique_ptr<Auswertungsumfeld> umfeld_;
    std::vector<std::pair<Seite, Seitenbehandlung*>> behandlungen_;
};

}  // namespace quellwart
