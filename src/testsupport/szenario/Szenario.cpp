// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/szenario/Szenario.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>

#include "dialogue/Dialog.h"
#include "evaluation/Auswertungsseiten.h"
#include "evaluation/Druckablauf.h"
#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "schnittstellen/Seitenaufbau.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/Stellen.h"
#include "testsupport/speicher/AufzeichnenderDrucker.h"
#include "testsupport/speicher/AufzeichnendesDrucksystem.h"
#include "testsupport/szenario/Dateien.h"
#include "testsupport/szenario/JsonAusgabe.h"
#include "testsupport/szenario/Schritte.h"

namespace quellwart {

namespace {

// The survey files of a run: read and written by the JSON library, noting whether the
// last write succeeded.
class Laufdateien : public Jsondateien {
public:
    explicit Laufdateien(const Dateiquelle& quelle) : quelle_(quelle) {}
    // True when there is a back end for survey files. Speichern and Oeffnen ask this before they
    // click, because Lies and Schreibe use the pointer from Innen() without testing it.
    bool Vorhanden() { return Innen() != nullptr; }
    std::string Lies(const std::string& pfad, std::size_t hoechstens, Jsonwert& wert) override {
        return Innen()->Lies(pfad, hoechstens, wert);
    }
    std::string Schreibe(const std::string& pfad, const Jsonwert& wert) override {
        // An empty text from the inner write means success. The flag therefore describes the
        // latest write alone, and Speichern resets it before its click so that an earlier save
        // cannot count for a later one.
        std::string fehler = Innen()->Schreibe(pfad, wert);
        geschrieben = fehler.empty();
        return fehler;
    }
    bool geschrieben = false;

private:
    // Asks the source at most once and keeps the answer, a nullptr included. An empty source
    // function is not called and leaves innen_ null.
    Jsondateien* Innen() {
        if (!gefragt_ && quelle_)
            innen_ = quelle_();
        gefragt_ = true;
        return innen_;
    }
    // Held by reference, so the source function must outlive this object.
    const Dateiquelle& quelle_;
    Jsondateien* innen_ = nullptr;
    bool gefragt_ = false;
};

// The runner's today: a fixed date, so that a survey saved from a scenario is the same
// file every day.
constexpr std::string_view LaufDatum = "2000-01-01";

// Plays the steps of one scenario on one toolkit. Steps become driver actions on the toolkit; the
// dialogue reacts, and what it prints or asks comes back through the callbacks set in the
// constructor, which write one JSON line each. Survey, print system, replies and dialogue are all
// members, so a new object for each file starts without the state of the file before.
class Lauf {
public:
    Lauf(Oberflaeche& ui, Bedienung& bedienung, std::ostream& aus, const Dateiquelle& dateiquelle)
        : ui_(ui), bedienung_(bedienung), aus_(aus), dateien_(dateiquelle) {
        // The callbacks capture this, and the driver is given the address of boxen_. Both tie the
        // object to its place in memory, which is why copying is deleted below.
        drucker_.beiVorgang = [this](const AufzeichnenderDrucker::Vorgang& v) { Druckvorgang(v); };
        drucker_.weiter = &ablauf_;
        drucksystem_.beiPdf = [this](const AufzeichnendesDrucksystem::Pdf& pdf) {
            aus_ << "{\"event\":\"pdf\",\"file\":" << Json{pdf.datei} << ",\"documents\":" << pdf.dokumente.size()
                 << "}";
            aus_.Zeilenende();
        };
        boxen_.merken = false;
        boxen_.beiBox = [this](const Boxantworten::Box& box) { Box(box); };
        bedienung_.SetzeBoxbeantworter(&boxen_);
        // The dialogue works on erhebung_, the same survey that Zustand and Dateiereignis read, so
        // their lines show what the actions have done to it.
        dialog_ = std::make_unique<Dialog>(erhebung_, ui_, drucker_);
        auswertung_ = std::make_unique<Auswertungsseiten>(*dialog_);
        dialog_->heute = [] { return std::string(LaufDatum); };
        dialog_->SetzeJsondateien(&dateien_);
    }
    ~Lauf() {
        // The driver belongs to the back end and outlives this object, so it must let go of boxen_
        // before that member is destroyed.
        bedienung_.SetzeBoxbeantworter(nullptr);
        // Left to the reverse order of declaration, boxen_ and auswertung_ would be destroyed
        // before dialog_. The reset makes the dialogue go first, while all other members still
        // exist.
        dialog_.reset();
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    void Spiele(const std::vector<Schritt>& schritte) {
        // The program is started before the first step, so even an empty scenario runs the start
        // and then prints one state line.
        dialog_->ProgrammStart();
        bedienung_.Aufraeumen();
        for (const auto& s : schritte) {
            if (aus_.Fehlgeschlagen())
                break;  // nothing more can be told
            switch (s.art) {
            case Schritt::Schrittart::Antwort:
                // Only stores the answer and prints nothing. A reply must therefore stand before
                // the step that raises its question, as in "reply yes" followed by the click.
                boxen_.antworten.push_back(s.ja);
                break;
            case Schritt::Schrittart::Zustand:
                Zustand();
                break;
            case Schritt::Schrittart::Klick:
                Klick(s);
                break;
            case Schritt::Schrittart::Schliessen:
                Schliessen(s);
                break;
            case Schritt::Schrittart::Drucksystem:
                Drucksystem(s);
                break;
            case Schritt::Schrittart::Speichern:
                Speichern(s);
                break;
            case Schritt::Schrittart::Oeffnen:
                Oeffnen(s);
                break;
            }
        }
        // Each scenario ends with a state line, whether or not its last step was a dump.
        Zustand();
    }

private:
    void Box(const Boxantworten::Box& box) {
        aus_ << (box.frage ? "{\"event\":\"question\",\"title\":" : "{\"event\":\"message\",\"title\":")
             << Json{box.titel} << ",\"text\":" << Json{box.text};
        // Only a question has a reply to show; a plain message gets no "reply" key.
        if (box.frage)
            aus_ << ",\"reply\":\"" << (box.ja ? "yes" : "no") << "\"";
        aus_ << "}";
        aus_.Zeilenende();
    }

    void Abgelehnt(const Schritt& s) {
        aus_ << "{\"event\":\"rejected\",\"step\":" << s.zeile << "}";
        aus_.Zeilenende();
    }

    // A user action happens only on the front page of a running program.
    std::optional<Seite> Vorderseite(const Schritt& s) {
        if (dialog_->Beendet() || !s.seite || dialog_->VordersteSeite() != s.seite)
            return std::nullopt;
        return s.seite;
    }

    // Has to follow each action that was carried out; rejected steps skip it. The flag keeps the
    // end event to one per scenario.
    void NachAktion() {
        bedienung_.Aufraeumen();
        if (dialog_->Beendet() && !endeGemeldet_) {
            endeGemeldet_ = true;
            aus_ << "{\"event\":\"end\"}";
            aus_.Zeilenende();
        }
    }

    void Klick(const Schritt& s) {
        const auto seite = Vorderseite(s);
        if (!seite)
            return Abgelehnt(s);
        // The step holds the control by the name in the page's make-up, if it has one.
        const auto stelle = s.element.empty() ? std::nullopt : Stelle(*seite, s.element);
        // The reader accepts a control name that the page does not have and leaves the step's
        // element empty, so the mistake shows up here as a rejected step instead of a malformed
        // file.
        if (!stelle)
            return Abgelehnt(s);
        const Steuerelement& e = Aufbau(*seite).elemente[*stelle];
        // Buttons and options are the only kinds that take a click. A label that exists and is
        // visible is rejected just like a hidden button.
        const bool klickbar = e.art == Elementart::Knopf || e.art == Elementart::Option;
        if (!klickbar || !ui_.ElementSichtbar(*seite, e.name))
            return Abgelehnt(s);
        bedienung_.Klicke(*seite, e.name);
        NachAktion();
    }

    void Schliessen(const Schritt& s) {
        const auto seite = Vorderseite(s);
        if (!seite)
            return Abgelehnt(s);
        bedienung_.Schliesse(*seite);
        NachAktion();
    }

    // The state of the print system for the prints that follow; it prints nothing.
    void Drucksystem(const Schritt& s) {
        // Settings stay in drucksystem_ until a later printer step changes them. The PDF cases
        // touch only the two PDF fields, and the other cases do not set those fields here.
        auto& d = drucksystem_;
        switch (s.druckzustand) {
        case Druckzustand::Bereit:
            d.SetzeBereitschaft(Druckbereitschaft::Bereit);
            break;
        case Druckzustand::KeinDrucker:
            d.SetzeBereitschaft(Druckbereitschaft::KeinDrucker);
            break;
        case Druckzustand::KeinStandard:
            d.SetzeBereitschaft(Druckbereitschaft::KeinStandarddrucker);
            break;
        case Druckzustand::NichtErreichbar:
            d.SetzeBereitschaft(Druckbereitschaft::DienstNichtErreichbar);
            break;
        case Druckzustand::Ablehnen:
            // Zero documents are let through, so the very first one is refused. "gone-after 2"
            // uses the same call with 2 and a different reason.
            d.LehneAbNach(0, AufzeichnendesDrucksystem::Ablehnung::Drucker);
            break;
        case Druckzustand::WegNach:
            d.LehneAbNach(s.anzahl, AufzeichnendesDrucksystem::Ablehnung::DienstWeg);
            break;
        case Druckzustand::PdfGespeichert:
            d.pdfDatei = AufzeichnendesDrucksystem::PdfName;
            // Needed after an earlier pdf-fail, whose error text would otherwise remain set.
            d.pdfFehler.clear();
            break;
        case Druckzustand::PdfAbgebrochen:
            // An empty file name stands for the cancelled choice; pdfFehler is left as it was.
            d.pdfDatei.clear();
            break;
        case Druckzustand::PdfFehlgeschlagen:
            d.pdfDatei = AufzeichnendesDrucksystem::PdfName;
            d.pdfFehler = AufzeichnendesDrucksystem::DatentraegerVoll;
            break;
        }
    }

    // `save FILE`: the user clicks "Speichern unter…" on the front page and names the
    // file in the dialog.
    void Speichern(const Schritt& s) {
        const auto vorne = dialog_->Beendet() ? std::nullopt : dialog_->VordersteSeite();
        const std::string knopf = vorne ? SpeichernUnterName(*vorne) : std::string();
        // The order matters: without a front page knopf is empty, so the first test stops before
        // *vorne is read. The file source comes last and is asked only when the button could
        // really be clicked.
        if (knopf.empty() || !ui_.ElementSichtbar(*vorne, knopf) || !dateien_.Vorhanden())
            return Abgelehnt(s);
        dateien_.geschrieben = false;
        boxen_.dateien.assign(1, std::string(s.element));
        bedienung_.Klicke(*vorne, knopf);
        // A name that the click did not use must not be left for a file dialogue raised by a later
        // step.
        boxen_.dateien.clear();
        // A failed or cancelled save writes no save event. The event comes before NachAktion, so
        // it precedes a possible end event.
        if (dateien_.geschrieben)
            Dateiereignis("save", s.element);
        NachAktion();
    }

    // `open FILE`: the user clicks "Öffnen…" on the start page and names the file.
    void Oeffnen(const Schritt& s) {
        const auto vorne = dialog_->Beendet() ? std::nullopt : dialog_->VordersteSeite();
        // An empty vorne also differs from Seite::Start, so an ended program is rejected here
        // without a test of its own.
        if (vorne != Seite::Start || !dateien_.Vorhanden())
            return Abgelehnt(s);
        boxen_.dateien.assign(1, std::string(s.element));
        bedienung_.Klicke(Seite::Start, start::KnopfOeffnenName);
        boxen_.dateien.clear();
        if (dialog_->Datei() == s.element)
            Dateiereignis("open", s.element);
        NachAktion();
    }

    void Dateiereignis(std::string_view art, std::string_view datei) {
        const Brunnendaten& b = erhebung_.brunnen;
        // The kind is written unescaped because the callers pass only the literals "save" and
        // "open"; the file name and survey texts go through Json.
        aus_ << "{\"event\":\"" << art << "\",\"file\":" << Json{datei}
             << ",\"brunnen\":{\"bezeichnung\":" << Json{b.bezeichnung} << ",\"standort\":" << Json{b.standort}
             << ",\"bearbeiter\":" << Json{b.bearbeiter} << ",\"datum\":" << Json{b.datum} << "}}";
        aus_.Zeilenende();
    }

    void Druckvorgang(const AufzeichnenderDrucker::Vorgang& v) {
        using A = AufzeichnenderDrucker::Vorgang::Vorgangsart;
        if (v.art == A::Eintrag) {
            aus_ << "{\"event\":\"print\",\"item\":" << Json{v.eintrag} << "}";
            aus_.Zeilenende();
        } else if (v.art == A::Dokumentende) {
            aus_ << "{\"event\":\"end-document\"}";
            aus_.Zeilenende();
        } else {
            // Only this kind of event reads v.bild. The labels become one JSON object, with a
            // comma before each entry but the first.
            aus_ << "{\"event\":\"page-image\",\"page\":" << Json{SeitenName(v.bild.seite)} << ",\"labels\":{";
            bool erstes = true;
            for (const auto& [name, text] : v.bild.labels) {
                aus_ << (erstes ? "" : ",") << Json{name} << ":" << Json{text};
                erstes = false;
            }
            aus_ << "}}";
            aus_.Zeilenende();
        }
    }

    void Zustand() {
        const Antworten& a = erhebung_.antworten;
        aus_ << "{\"event\":\"state\",\"answers\":[";
        for (int q = ErsteFrage; q <= LetzteFrage; ++q)
            aus_ << (q > 1 ? "," : "") << static_cast<int>(a[q]);
        aus_ << "],\"beschreibung\":" << Json{erhebung_.beschreibung}
             << ",\"massnahmen\":" << Json{erhebung_.massnahmen} << ",\"front\":";
        const auto vorne = dialog_->Beendet() ? std::nullopt : dialog_->VordersteSeite();
        if (vorne)
            aus_ << Json{SeitenName(*vorne)};
        else
            aus_ << "null";
        aus_ << ",\"pages\":[";
        bool erste = true;
        // Casting the index requires the page values to run from 0 without gaps. Once the program
        // has ended the loop does not start, giving "front":null and "pages":[].
        for (int i = 0; i < SeitenAnzahl && !dialog_->Beendet(); ++i) {
            const auto seite = static_cast<Seite>(i);
            if (!ui_.Existiert(seite))
                continue;
            // Pages that exist but are hidden are listed too, with "visible":false.
            aus_ << (erste ? "" : ",") << "{\"name\":" << Json{SeitenName(seite)}
                 << ",\"visible\":" << (ui_.Sichtbar(seite) ? "true" : "false");
            erste = false;
            if (IstFragebogen(seite)) {
                aus_ << ",\"chosen\":[";
                bool erstesGewaehlt = true;
                for (const auto& e : Aufbau(seite).elemente) {
                    if (e.art != Elementart::Option || !ui_.Gewaehlt(seite, e.name))
                        continue;
                    aus_ << (erstesGewaehlt ? "" : ",") << Json{e.name};
                    erstesGewaehlt = false;
                }
                aus_ << "]";
            } else if (seite == Seite::Auswertung) {
                using namespace auswertung;
                // "switch" names the button on show: KnopfMassnahmen if it is visible, otherwise
                // KnopfBeschreibung without a further check.
                aus_ << ",\"heading\":" << Json{ui_.Text(seite, Ueberschrift)}
                     << ",\"text\":" << Json{ui_.Text(seite, Ergebnis)} << ",\"switch\":"
                     << Json{ui_.ElementSichtbar(seite, KnopfMassnahmen) ? KnopfMassnahmen : KnopfBeschreibung};
            } else if (seite == Seite::Antwortenuebersicht) {
                aus_ << ",\"text\":" << Json{ui_.Text(seite, uebersicht::TextLabel)};
            }
            aus_ << "}";
        }
        aus_ << "]}";
        aus_.Zeilenende();
    }

    Oberflaeche& ui_;
    Bedienung& bedienung_;
    Ausgabe aus_;
    Laufdateien dateien_;
    Erhebung erhebung_;
    AufzeichnendesDrucksystem drucksystem_;
    // Built from drucksystem_, so it must stay declared after it.
    Druckablauf ablauf_{drucksystem_, ui_};
    AufzeichnenderDrucker drucker_;
    std::unique_ptr<Dialog> dialog_;
    std::unique_ptr<Auswertungsseiten> auswertung_;
    Boxantworten boxen_;
    bool endeGemeldet_ = false;
};

}  // namespace

int SpieleSzenarien(const std::vector<std::string>& dateien,
                    const Backend& backend,
                    std::ostream& aus,
                    std::ostream& fehler,
                    const Dateiquelle& dateiquelle) {
    // All files are read and checked first, so that a fault in any of them leaves no
    // output at all rather than the output of the files before it.
    std::vector<std::vector<Schritt>> alle;
    if (!LeseDateien(dateien, alle, fehler))
        return 2;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        // With a single file this heading line is left out.
        if (dateien.size() > 1)
            aus << "{\"event\":\"scenario\",\"file\":" << JsonText(dateien[i]) << "}\n";
        backend([&](Oberflaeche& ui, Bedienung& bedienung) {
            // The run lives inside the callback, so it is destroyed before the back end discards
            // the toolkit and driver it refers to.
            Lauf lauf(ui, bedienung, aus, dateiquelle);
            lauf.Spiele(alle[i]);
        });
        // Frees the played steps at once; clear() would keep the memory allocated.
        std::vector<Schritt>().swap(alle[i]);
        if (aus) {
            // Flushing brings out a write error still hidden by buffering. errno is saved straight
            // away, and only if no earlier error number was recorded.
            aus.flush();
            if (!aus && Schreibfehler() == 0)
                Schreibfehler() = errno;
        }
        if (!aus)
            break;
    }
    if (!aus) {
        const int fehlernummer = Schreibfehler();
        fehler << "standard output: cannot write the output";
        if (fehlernummer != 0)
            fehler << ": " << std::strerror(fehlernummer);
        fehler << "\n";
        // Result 1 means the output could not be written, as opposed to 2 for faulty scenario
        // files. Files after the failure are not played.
        return 1;
    }
    return 0;
}

}  // namespace quellwart
