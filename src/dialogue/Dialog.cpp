#include "dialogue/Dialog.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "dialogue/Ablaufmeldungen.h"
#include "dialogue/Eingaberegeln.h"
#include "dialogue/Seitenaufbau.h"
#include "evaluation/Ausdruck.h"
#include "evaluation/Auswertung.h"
#include "evaluation/Auswertungsumfeld.h"
#include "summary/UebersichtSeite.h"
#include "summary/Zusammenfassung.h"

namespace quellwart {

Dialog::Dialog(Erhebung& erhebung, Oberflaeche& oberflaeche, Drucker& drucker)
    : erhebung_(erhebung), ui_(oberflaeche), drucker_(drucker) {
    ui_.SetzeEmpfaenger(this);
}

Dialog::~Dialog() { ui_.SetzeEmpfaenger(nullptr); }

void Dialog::ProgrammStart() { Zeige(Seite::Start); }

// ---- page terms -------------------------------------------------------------------

void Dialog::Benutze(Seite seite) {
    if (!ui_.Existiert(seite))
        ui_.Erzeugen(seite);
}

void Dialog::Zeige(Seite seite) {
    Benutze(seite);
    ui_.Zeigen(seite);
}

void Dialog::Verberge(Seite seite) {
    if (ui_.Existiert(seite))
        ui_.Verbergen(seite);
}

void Dialog::Verwerfe(Seite seite) {
    if (ui_.Existiert(seite))
        ui_.Zerstoeren(seite);
}

// ---- operations of the entry rules ------------------------------------------------

void Dialog::Abwaehlen(std::string_view option) {
    const auto ort = FindeOption(option);
    assert(ort);
    const Seite seite = SeiteVonFragebogen(FragebogenVonFrage(ort->frage->nummer));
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
    ui_.Waehlen(seite, option);
}

void Dialog::Meldung(std::string_view text, std::string_view titel) { ui_.Meldung(text, titel); }

bool Dialog::JaNein(std::string_view text, std::string_view titel) { return ui_.JaNeinFrage(text, titel); }

// ---- events -----------------------------------------------------------------------

namespace {
// What the evaluation and print pages may use of the dialogue.
Auswertungsumfeld UmfeldFuer(Dialog& d) {
    return {d.Bedienoberflaeche(),
            d.Erhebungsdaten(),
            d.Druckausgabe(),
            [&d](Seite s) { d.Benutze(s); },
            [&d](Seite s) { d.Zeige(s); },
            [&d](Seite s) { d.Verwerfe(s); },
            [&d] { d.Abbrechen(); }};
}
}  // namespace

void Dialog::Laden(Seite seite) {
    if (IstFragebogen(seite)) {
        FragebogenLaden(FragebogenNummer(seite));
    } else if (seite == Seite::Antwortenuebersicht) {
        UebersichtLaden();
    } else if (seite == Seite::Auswertung) {
        auto umfeld = UmfeldFuer(*this);
        LadeAuswertung(umfeld);
    } else if (seite == Seite::Ausdruck) {
        auto umfeld = UmfeldFuer(*this);
        LadeAusdruck(umfeld);
    }
}

void Dialog::Klick(Seite seite, std::string_view element) {
    if (beendet_)
        return;
    switch (seite) {
    case Seite::Start:
        if (element == start::KnopfStartName)
            StartAktion();
        if (element == start::KnopfEndeName)
            Ende();
        return;
    case Seite::Auswertung: {
        auto umfeld = UmfeldFuer(*this);
        KlickAuswertung(umfeld, element);
        return;
    }
    case Seite::Antwortenuebersicht:
        if (element == uebersicht::Knopf)
            Verwerfe(Seite::Antwortenuebersicht);
        return;
    case Seite::Ausdruck:
        return;
    default:
        break;
    }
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
    if (const auto ort = FindeOption(element); ort && FragebogenVonFrage(ort->frage->nummer) == p)
        WendeEingaberegelAn(*this, *ort);
}

void Dialog::Schliessen(Seite seite) {
    if (beendet_)
        return;
    if (seite == Seite::Start)
        Ende();
    else if (seite == Seite::Antwortenuebersicht)
        Klick(seite, uebersicht::Knopf);
    else
        Abbrechen();
}

// ---- load actions -----------------------------------------------------------------

void Dialog::FragebogenLaden(int fragebogen) {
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
    Zeige(Seite::Fragebogen1);
    Verberge(Seite::Start);
}

void Dialog::Ende() {
    Verwerfe(Seite::Start);
    beendet_ = true;
    ui_.ProgrammBeenden();
}

int Dialog::PruefeVollstaendigkeit(int erste, int letzte) {
    for (int frage = erste; frage <= letzte; ++frage) {
        if (erhebung_.antworten[frage] == Offen) {
            std::string text(texte::UnbeantwortetVor);
            text += std::to_string(frage);
            text += texte::UnbeantwortetNach;
            Meldung(text, texte::TitelAchtung);
            // The user goes on where the message points.
            ui_.Fokussiere(SeiteVonFragebogen(FragebogenVonFrage(frage)), FrameName(frage));
            return UnvollstaendigErgebnis;
        }
    }
    return 0;
}

void Dialog::Weiter(int p) {
    const auto& daten = FragebogenDaten(p);
    if (PruefeVollstaendigkeit(daten.ersteFrage, daten.letzteFrage) == UnvollstaendigErgebnis)
        return;
    const Antworten& a = erhebung_.antworten;
    if (p == 4 && GrenzwerteOhneUrsacheAus13Bis16(a) && a[18] == Nein) {
        Meldung(texte::GrenzwerteOhneUrsache, texte::TitelWiderspruch);
        return;
    }
    if (p == 7 && HydraulikUndHydrochemieUnauffaellig(a)) {
        erhebung_.antworten[38] = Nein;
        Erzwingen(OptionMitCode(38, Nein));
    }
    Zeige(SeiteVonFragebogen(p + 1));
    Verberge(SeiteVonFragebogen(p));
}

void Dialog::Zurueck(int p) {
    Zeige(SeiteVonFragebogen(p - 1));
    Verberge(SeiteVonFragebogen(p));
}

void Dialog::ZurueckVon8() {
    const auto& daten = FragebogenDaten(8);
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
        FrageAbwaehlen(q);
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
        erhebung_.antworten[q] = Offen;
    Zeige(Seite::Fragebogen7);
    Verberge(Seite::Fragebogen8);
}

void Dialog::AuswertungOeffnen() {
    const auto& daten = FragebogenDaten(8);
    if (PruefeVollstaendigkeit(daten.ersteFrage, daten.letzteFrage) == UnvollstaendigErgebnis)
        return;
    Zeige(Seite::Auswertung);
    Zeige(Seite::Antwortenuebersicht);
    Verberge(Seite::Fragebogen8);
}

void Dialog::Abbrechen() {
    if (!JaNein(texte::WirklichAbbrechen, texte::TitelFrage))
        return;
    for (int p = 1; p <= 8; ++p)
        Verwerfe(SeiteVonFragebogen(p));
    Verwerfe(Seite::Auswertung);
    Verwerfe(Seite::Antwortenuebersicht);
    Verwerfe(Seite::Ausdruck);
    Zeige(Seite::Start);
}

}  // namespace quellwart
