// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogue/Dialog.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "dialogue/Auswertungsumfeld.h"
#include "dialogue/Eingaberegeln.h"
#include "dialogue/Seitenbehandlung.h"
#include "model/UebersichtSeite.h"
#include "schnittstellen/Ablaufmeldungen.h"
#include "schnittstellen/Seitenaufbau.h"
#include "summary/Zusammenfassung.h"

namespace quellwart {

// Turns the toolkit's events into page changes and changes to the survey. A click passes from
// Klick to Bediene, which picks a save button, a page button, a registered page handler or the
// entry rule of the option. The actions write answers and well data into erhebung_ and create,
// show, hide or discard pages through ui_, so page choices and stored answers are two states that
// must be kept in step. MeldeAenderung compares the survey with the last reported state and tells
// beiAenderung. Handlers must be registered with Behandle before their pages load.
Dialog::Dialog(Erhebung& erhebung, Oberflaeche& oberflaeche, Drucker& drucker)
    : erhebung_(erhebung),
      ui_(oberflaeche),
      drucker_(drucker),
      umfeld_(new Auswertungsumfeld{ui_,
                                    erhebung_,
                                    drucker_,
                                    [this](Seite s) { Benutze(s); },
                                    [this](Seite s) { Zeige(s); },
                                    [this](Seite s) { Verwerfe(s); },
                                    [this] { Abbrechen(); }}) {
    // Comes last because events may arrive from here on and Laden dereferences umfeld_.
    ui_.SetzeEmpfaenger(this);
}

// The toolkit must not keep a pointer to a destroyed dialogue.
Dialog::~Dialog() { ui_.SetzeEmpfaenger(nullptr); }

void Dialog::ProgrammStart() {
    // The well data is set before the page is created, because the page's load action copies it
    // into the fields. An unset heute yields an empty date, since calling an empty std::function
    // throws.
    erhebung_.brunnen = NeueBrunnendaten(heute ? heute() : std::string());
    Zeige(Seite::Start);
}

void Dialog::Behandle(Seite seite, Seitenbehandlung& behandlung) {
    // An earlier handler of the same page is dropped, so the last registration wins and a page has
    // at most one entry.
    std::erase_if(behandlungen_, [seite](const auto& eintrag) { return eintrag.first == seite; });
    behandlungen_.emplace_back(seite, &behandlung);
}

Seitenbehandlung* Dialog::BehandlungVon(Seite seite) const {
    for (const auto& [s, behandlung] : behandlungen_)
        if (s == seite)
            return behandlung;
    return nullptr;
}

// ---- page terms -------------------------------------------------------------------

void Dialog::Benutze(Seite seite) {
    // An existing page is left alone and keeps its choices; creating one runs its load action,
    // which clears a questionnaire's options. That load comes back here through Abwaehlen, so
    // Existiert must already be true while it runs, or creation would recurse.
    if (!ui_.Existiert(seite))
        ui_.Erzeugen(seite);
}

void Dialog::Zeige(Seite seite) {
    Benutze(seite);
    ui_.Zeigen(seite);
}

void Dialog::Verberge(Seite seite) {
    // Unlike Zeige, hiding never creates an absent page.
    if (ui_.Existiert(seite))
        ui_.Verbergen(seite);
}

void Dialog::Verwerfe(Seite seite) {
    if (ui_.Existiert(seite))
        ui_.Zerstoeren(seite);
}

void Dialog::VerwerfeErhebungsseiten() {
    for (int p = 1; p <= 8; ++p)
        Verwerfe(SeiteVonFragebogen(p));
    Verwerfe(Seite::Auswertung);
    Verwerfe(Seite::Antwortenuebersicht);
    Verwerfe(Seite::Ausdruck);
}

// ---- operations of the entry rules ------------------------------------------------

void Dialog::Abwaehlen(std::string_view option) {
    const auto ort = FindeOption(option);
    // The name must be a catalogue option, as ort is dereferenced right after.
    assert(ort);
    const Seite seite = SeiteVonFragebogen(FragebogenVonFrage(ort->frage->nummer));
    // The option may belong to a questionnaire not opened so far, which is then created hidden.
    Benutze(seite);
    ui_.Abwaehlen(seite, option);
}

void Dialog::FrageAbwaehlen(int frage) {
    for (const auto& option : Frage(frage).optionen)
        Abwaehlen(option.name);
}

void Dialog::Erzwingen(std::string_view option) {
    const auto ort = FindeOption(option);
    assert(ort);
    const Seite seite = SeiteVonFragebogen(FragebogenVonFrage(ort->frage->nummer));
    Benutze(seite);
    // Waehlen raises the option's click and so its entry rule, unlike ZeigeGewaehlt in Uebernimm,
    // which only marks the choice.
    ui_.Waehlen(seite, option);
}

void Dialog::Meldung(std::string_view text, std::string_view titel) { ui_.Meldung(text, titel); }

bool Dialog::JaNein(std::string_view text, std::string_view titel) { return ui_.JaNeinFrage(text, titel); }

// ---- events -----------------------------------------------------------------------

void Dialog::Laden(Seite seite) {
    if (IstFragebogen(seite)) {
        FragebogenLaden(FragebogenNummer(seite));
    } else if (seite == Seite::Start) {
        StartseiteFuellen();
    } else if (seite == Seite::Antwortenuebersicht) {
        UebersichtLaden();
        ZeigeBrunnenzeile(seite);
    } else if (Seitenbehandlung* behandlung = BehandlungVon(seite)) {
        // The handler loads first and the well line is filled in afterwards. Without a registered
        // handler neither happens.
        behandlung->Laden(*umfeld_);
        if (seite == Seite::Auswertung)
            ZeigeBrunnenzeile(seite);
    }
}

void Dialog::Klick(Seite seite, std::string_view element) {
    // A rule that chooses an option runs its click nested inside this one: a change is
    // reported once, when the outermost click is done.
    ++klickTiefe_;
    Bediene(seite, element);
    // Example: Weiter on questionnaire 7 raises the depth to 1 and the option it forces raises it
    // to 2. Back at 1 nothing is reported; at 0 a single report carries both changes.
    if (--klickTiefe_ == 0)
        MeldeAenderung();
}

void Dialog::Bediene(Seite seite, std::string_view element) {
    if (beendet_)
        return;
    // Tested ahead of the switch because these buttons are shared by the questionnaires, the
    // evaluation page and the overview.
    if (seite != Seite::Start && seite != Seite::Ausdruck) {
        if (element == SpeichernName(seite) || element == SpeichernUnterName(seite)) {
            Speichern(element == SpeichernUnterName(seite));
            return;
        }
    }
    switch (seite) {
    case Seite::Start:
        if (element == start::KnopfStartName)
            StartAktion();
        if (element == start::KnopfEndeName)
            Ende();
        if (element == start::KnopfOeffnenName)
            OeffnenAktion();
        return;
    case Seite::Antwortenuebersicht:
        if (element == uebersicht::Knopf)
            Verwerfe(Seite::Antwortenuebersicht);
        return;
    case Seite::Auswertung:
    case Seite::Ausdruck:
        if (Seitenbehandlung* behandlung = BehandlungVon(seite))
            behandlung->Klick(*umfeld_, element);
        return;
    default:
        break;
    }
    // Only questionnaires get this far. Button names are tried first, then option names.
    const int p = FragebogenNummer(seite);
    for (const auto& knopf : FragebogenKnoepfe(p)) {
        if (knopf.name != element)
            continue;
        switch (knopf.zweck) {
        case Knopfzweck::Weiter:
            Weiter(p);
            break;
        case Knopfzweck::Auswertung:
            AuswertungOeffnen();
            break;
        case Knopfzweck::Zurueck:
            if (p == 8)
                ZurueckVon8();
            else
                Zurueck(p);
            break;
        case Knopfzweck::Abbrechen:
            Abbrechen();
            break;
        }
        return;
    }
    // An option counts only on the page that holds its question; other element names are ignored.
    if (const auto ort = FindeOption(element); ort && FragebogenVonFrage(ort->frage->nummer) == p)
        WendeEingaberegelAn(*this, *ort);
}

void Dialog::Eingabe(Seite seite, std::string_view element, std::string_view text) {
    if (beendet_ || seite != Seite::Start)
        return;
    Brunnendaten& b = erhebung_.brunnen;
    // Text that is no ISO date, such as one half typed, is stored as an empty date; the other
    // fields are stored as typed.
    if (element == start::BrunnenFeldName)
        b.bezeichnung = text;
    else if (element == start::StandortFeldName)
        b.standort = text;
    else if (element == start::BearbeiterFeldName)
        b.bearbeiter = text;
    else if (element == start::DatumFeldName)
        b.datum = IstIsoDatum(text) ? std::string(text) : std::string();
    MeldeAenderung();
}

void Dialog::Schliessen(Seite seite) {
    if (beendet_)
        return;
    // Closing a window acts like the page's own way out: the start page ends the program, the
    // overview goes through its button's click, and the rest ask before cancelling.
    if (seite == Seite::Start)
        Ende();
    else if (seite == Seite::Antwortenuebersicht)
        Klick(seite, uebersicht::Knopf);
    else
        Abbrechen();
}

// ---- load actions -----------------------------------------------------------------

void Dialog::FragebogenLaden(int fragebogen) {
    // Clears only the choices on the page; the stored answers are not touched here.
    const auto& daten = FragebogenDaten(fragebogen);
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
        FrageAbwaehlen(q);
}

void Dialog::UebersichtLaden() {
    ui_.SetzeZusammenfassung(
        Seite::Antwortenuebersicht, uebersicht::TextLabel, ZusammenfassungVon(erhebung_.antworten));
}

// ---- buttons ------------------------------------------------------------------------

void Dialog::StartAktion() {
    SetzeZurueckFuerStart(erhebung_);
    // The new page is shown before the old one is hidden, so there is a visible page throughout.
    Zeige(Seite::Fragebogen1);
    Verberge(Seite::Start);
    // Without a file the first save asks for a path.
    datei_.clear();
    laeuft_ = true;
    // Forces a report even if the fresh state equals the last one reported. Klick sends it once
    // the start button's click is done.
    ungemeldet_ = true;
}

void Dialog::Ende() {
    // Clears laeuft_ first, so the click that led here reports no change after the end.
    Erhebungsende();
    Verwerfe(Seite::Start);
    // Set before the toolkit is told to quit, so clicks, input and close events raised by quitting
    // are ignored.
    beendet_ = true;
    ui_.ProgrammBeenden();
}

namespace {
// The message about the open question.
std::string Unbeantwortet(int frage) {
    std::string text(texte::UnbeantwortetVor);
    text += std::to_string(frage);
    text += texte::UnbeantwortetNach;
    return text;
}
}  // namespace

Vollstaendigkeit Dialog::PruefeVollstaendigkeit(int erste, int letzte) {
    for (int frage = erste; frage <= letzte; ++frage) {
        // Only Offen blocks; Entfaellt counts as answered.
        if (erhebung_.antworten[frage] == Offen) {
            Meldung(Unbeantwortet(frage), texte::TitelAchtung);
            // The user goes on where the message points.
            ui_.Fokussiere(SeiteVonFragebogen(FragebogenVonFrage(frage)), FrameName(frage));
            return Vollstaendigkeit::OffeneFrage;
        }
    }
    return Vollstaendigkeit::Vollstaendig;
}

void Dialog::Weiter(int p) {
    const auto& daten = FragebogenDaten(p);
    if (PruefeVollstaendigkeit(daten.ersteFrage, daten.letzteFrage) == Vollstaendigkeit::OffeneFrage)
        return;
    const Antworten& a = erhebung_.antworten;
    // The questionnaire stays open until the user changes one of the contradicting answers.
    if (p == 4 && GrenzwerteOhneUrsacheAus13Bis16(a) && a[18] == Nein) {
        Meldung(texte::GrenzwerteOhneUrsache, texte::TitelWiderspruch);
        return;
    }
    if (p == 7 && HydraulikUndHydrochemieUnauffaellig(a)) {
        // Stored directly, so the answer holds whether or not choosing the option raises a click.
        // Erzwingen then brings the page in line with it.
        erhebung_.antworten[38] = Nein;
        Erzwingen(OptionMitCode(38, Nein));
    }
    Zeige(SeiteVonFragebogen(p + 1));
    // Hidden rather than discarded, so the choices are still there when the user comes back.
    Verberge(SeiteVonFragebogen(p));
}

void Dialog::Zurueck(int p) {
    Zeige(SeiteVonFragebogen(p - 1));
    Verberge(SeiteVonFragebogen(p));
}

void Dialog::ZurueckVon8() {
    const auto& daten = FragebogenDaten(8);
    // Leaving questionnaire 8 backwards drops its answers. Clearing the page alone would leave
    // answers stored that nobody sees chosen, and these would pass the completeness check.
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
        FrageAbwaehlen(q);
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
        erhebung_.antworten[q] = Offen;
    Zeige(Seite::Fragebogen7);
    Verberge(Seite::Fragebogen8);
}

void Dialog::AuswertungOeffnen() {
    const auto& daten = FragebogenDaten(8);
    // Checks the range of questionnaire 8 only, as Weiter checked each earlier range on the way.
    // Auswerten has no such path behind it and checks every question.
    if (PruefeVollstaendigkeit(daten.ersteFrage, daten.letzteFrage) == Vollstaendigkeit::OffeneFrage)
        return;
    Zeige(Seite::Auswertung);
    // Shown second so that the overview lies in front of the evaluation page.
    Zeige(Seite::Antwortenuebersicht);
    Verberge(Seite::Fragebogen8);
}

void Dialog::Abbrechen() {
    if (!JaNein(texte::WirklichAbbrechen, texte::TitelFrage))
        return;
    VerwerfeErhebungsseiten();
    // "alle Daten gelöscht": the well's fields too, and the link to the survey's file.
    erhebung_.brunnen = NeueBrunnendaten(heute ? heute() : std::string());
    // An existing start page does not load again when shown, so its fields are refilled here. An
    // absent one is filled by its load action.
    StartseiteFuellen();
    datei_.clear();
    Erhebungsende();
    Zeige(Seite::Start);
}

// ---- keeping a survey ---------------------------------------------------------------

void Dialog::StartseiteFuellen() {
    if (!ui_.Existiert(Seite::Start))
        return;
    const Brunnendaten& b = erhebung_.brunnen;
    ui_.SetzeText(Seite::Start, start::BrunnenFeldName, b.bezeichnung);
    ui_.SetzeText(Seite::Start, start::StandortFeldName, b.standort);
    ui_.SetzeText(Seite::Start, start::BearbeiterFeldName, b.bearbeiter);
    ui_.SetzeText(Seite::Start, start::DatumFeldName, b.datum);
}

void Dialog::ZeigeBrunnenzeile(Seite seite) {
    const std::string zeile = Brunnenzeile(erhebung_.brunnen);
    const std::string name = BrunnenzeileName(seite);
    ui_.SetzeText(seite, name, zeile);
    // An empty well line is hidden instead of leaving a blank element.
    ui_.SetzeElementSichtbar(seite, name, !zeile.empty());
}

void Dialog::MeldeAenderung() {
    // ungemeldet_ stays set when no listener is present, so one attached later receives the state
    // at the next call.
    if (!laeuft_ || !beiAenderung)
        return;
    if (!ungemeldet_ && erhebung_.antworten == gemeldet_.antworten && erhebung_.brunnen == gemeldet_.brunnen)
        return;
    ungemeldet_ = false;
    // Stored before the callback, so a nested call with an unchanged state returns early. The
    // listener gets a pointer to this member, which the next report overwrites, and must copy what
    // it wants to keep.
    gemeldet_ = Stand();
    beiAenderung(&gemeldet_);
}

void Dialog::Erhebungsende() {
    // The flag is cleared before the callback, so ending the program after a cancel does not send
    // a second nullptr.
    const bool lief = laeuft_;
    laeuft_ = false;
    if (lief && beiAenderung)
        beiAenderung(nullptr);
}

void Dialog::Speichern(bool unter) {
    if (!dateien_)
        return;
    // "Speichern unter…" proposes the survey's file where it has one.
    const std::string vorschlag = datei_.empty() ? Dateivorschlag(erhebung_.brunnen) : datei_;
    // Asks for a path on "Speichern unter…" or while the survey has no file; otherwise it writes
    // straight to datei_.
    const std::string pfad = unter || datei_.empty() ? ui_.DateiZumSpeichern(vorschlag) : datei_;
    // No path was chosen, so nothing is written.
    if (pfad.empty())
        return;
    const std::string fehler = SpeichereBewertung(*dateien_, pfad, Stand());
    if (!fehler.empty()) {
        Meldung(fehler, texte::TitelAchtung);
        return;
    }
    // Reached only after a successful write; a failed one keeps the earlier file link.
    datei_ = pfad;
}

void Dialog::OeffnenAktion() {
    if (!dateien_)
        return;
    const std::string pfad = ui_.DateiZumOeffnen();
    if (!pfad.empty())
        Oeffne(pfad);
}

bool Dialog::Oeffne(const std::string& pfad) {
    if (!dateien_)
        return false;
    // Read into a local state first, so a faulty file leaves the running survey as it was.
    Bewertungsstand stand;
    const std::string fehler = OeffneBewertung(*dateien_, pfad, stand);
    if (!fehler.empty()) {
        Meldung(fehler, texte::TitelAchtung);
        return false;
    }
    Uebernimm(stand);
    // Must follow Uebernimm, which clears datei_.
    datei_ = pfad;
    return true;
}

void Dialog::Uebernimm(const Bewertungsstand& stand) {
    // Whatever is left of an earlier survey goes, as at a start after cancelling.
    VerwerfeErhebungsseiten();
    SetzeZurueckFuerStart(erhebung_);
    erhebung_.antworten = stand.antworten;
    erhebung_.brunnen = stand.brunnen;
    StartseiteFuellen();
    // Every saved answer chosen on its page, without its entry rule: the saved state is
    // taken as it is.
    for (int q = ErsteFrage; q <= LetzteFrage; ++q) {
        const Code code = stand.antworten[q];
        // These two codes have no option that could be marked.
        if (code == Offen || code == Entfaellt)
            continue;
        const Seite seite = SeiteVonFragebogen(FragebogenVonFrage(q));
        // The page has to exist before the choice is marked, because its load action would clear
        // the mark again.
        Benutze(seite);
        ui_.ZeigeGewaehlt(seite, OptionMitCode(q, code));
    }
    Zeige(Seite::Fragebogen1);
    Verberge(Seite::Start);
    datei_.clear();
    laeuft_ = true;
    ungemeldet_ = true;
    // Reports here because Uebernimm can also run outside a click. Within the open button's click,
    // the later call from Klick finds the same state and stays silent.
    MeldeAenderung();
}

bool Dialog::Auswerten() {
    for (int frage = ErsteFrage; frage <= LetzteFrage; ++frage) {
        if (erhebung_.antworten[frage] == Offen) {
            Meldung(Unbeantwortet(frage), texte::TitelAchtung);
            return false;
        }
    }
    Zeige(Seite::Auswertung);
    Zeige(Seite::Antwortenuebersicht);
    // A survey taken over may have any of the questionnaires created, and questionnaire 1 is
    // shown; absent pages are skipped.
    for (int p = 1; p <= 8; ++p)
        Verberge(SeiteVonFragebogen(p));
    return true;
}

}  // namespace quellwart
