// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogue: the life of the pages, the buttons of the start page and the
// questionnaires, the completeness check, the cancel routine, and the dispatch of
// every click and load event to its handler.

#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Antworten.h"
#include "model/Bewertungsdatei.h"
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
    void Eingabe(Seite seite, std::string_view element, std::string_view text) override;

    // Page terms. Using an absent page creates it (hidden) with its load action.
    void Benutze(Seite seite);
    void Zeige(Seite seite);
    void Verberge(Seite seite);
    void Verwerfe(Seite seite);
    // Every page of a survey: all but the start page.
    void VerwerfeErhebungsseiten();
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

    // ---- keeping a survey ----------------------------------------------------------
    // Files are read and written through `dateien`; without it nothing is saved or opened.
    void SetzeJsondateien(Jsondateien* dateien) { dateien_ = dateien; }
    // Today's date (yyyy-mm-dd), the date field's default; the local date unless set.
    std::function<std::string()> heute = HeutigesDatum;
    // Called after each change of a running survey (its start, an answer stored, opening)
    // with its state, and with nullptr when the survey ends ("Ja" to cancelling, the end
    // of the program).
    std::function<void(const Bewertungsstand* stand)> beiAenderung;

    // What a file keeps of the survey now.
    Bewertungsstand Stand() const { return {erhebung_.antworten, erhebung_.brunnen}; }
    // Opens the file from the start page: on a fault the user is told and nothing
    // changes; false then.
    bool Oeffne(const std::string& pfad);
    // Takes a saved survey as opening a file does: questionnaire 1 is shown with every
    // saved answer chosen on its page and the fields filled; no entry rule runs.
    void Uebernimm(const Bewertungsstand& stand);
    // The file the survey was last saved to or opened from; empty when none.
    const std::string& Datei() const { return datei_; }
    // Opens the evaluation page for a survey taken over, as the evaluation button of
    // questionnaire 8 does, after checking every question; false (after telling the user
    // of the first open question) when one is open.
    bool Auswerten();

private:
    void Bediene(Seite seite, std::string_view element);
    void StartAktion();
    void Ende();
    void Weiter(int fragebogen);
    void Zurueck(int fragebogen);
    void ZurueckVon8();
    void AuswertungOeffnen();
    void FragebogenLaden(int fragebogen);
    void UebersichtLaden();
    Seitenbehandlung* BehandlungVon(Seite seite) const;
    void StartseiteFuellen();
    void ZeigeBrunnenzeile(Seite seite);
    void Speichern(bool unter);
    void OeffnenAktion();
    // Reports a change of the running survey to beiAenderung.
    void MeldeAenderung();
    void Erhebungsende();

    Erhebung& erhebung_;
    Oberflaeche& ui_;
    Drucker& drucker_;
    bool beendet_ = false;
    // What the evaluation and print pages may use of the dialogue; built once.
    std::unique_ptr<Auswertungsumfeld> umfeld_;
    std::vector<std::pair<Seite, Seitenbehandlung*>> behandlungen_;
    Jsondateien* dateien_ = nullptr;
    std::string datei_;
    bool laeuft_ = false;       // a survey runs: from its start or opening to its end
    Bewertungsstand gemeldet_;  // the state last reported to beiAenderung
    bool ungemeldet_ = false;   // the survey's start or opening is still to be reported
    int klickTiefe_ = 0;        // clicks running, the outermost one included
};

}  // namespace quellwart
