/*
 * Reads scenario files and plays each in turn against a fresh dialogue, writing what happens as
 * one JSON object per line. SpieleSzenarien checks the files and has the backend supply a user
 * interface for each; a Lauf then ties survey, dialogue, recording printer and prepared box
 * answers together. Steps act through Bedienung as a user would, while callbacks from boxes and
 * printing write their events in the midst of a step. Both share one Ausgabe, so the lines stand
 * in the order in which things happened.
 */
#include "app/scenario/Szenario.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ostream>

#include "app/scenario/Schritte.h"
#include "app/scenario/Utf8Pruefung.h"
#include "dialogue/Dialog.h"
#include "dialogue/Seitenaufbau.h"
#include "evaluation/AuswertungSeite.h"
#include "evaluation/Druckablauf.h"
#include "summary/UebersichtSeite.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/Stellen.h"
#include "toolkit/memory/AufzeichnenderDrucker.h"
#include "toolkit/memory/AufzeichnendesDrucksystem.h"

namespace quellwart {

namespace {

// The length of the valid UTF-8 character at the start of `text`; 0 when there is none.
std::size_t Zeichenlaenge(std::string_view text) {
    // Fed byte by byte, the checker reports when the character is complete: for "ü" (C3 BC) that
    // is at i = 1, so the result is 2. No UTF-8 character is longer than 4 bytes.
    Utf8Pruefung pruefung;
    for (std::size_t i = 0; i < text.size() && i < 4; ++i) {
        if (!pruefung.Weiter(static_cast<unsigned char>(text[i])))
            return 0;
        if (pruefung.Vollstaendig())
            return i + 1;
    }
    // Reached for an empty text or one that ends inside a character, such as a lone C3; the caller
    // then escapes that first byte by itself.
    return 0;
}

}  // namespace

// Bytes that may stay are only passed over, and copied as one run when an escape or the end is
// reached. For a"b the quote at i = 1 brings out a, then the escaped quote, and the next run
// starts at 2; the last append adds b. `text` must not be a view into `aus`, whose buffer may move
// at the first append.
void HaengeJsonAn(std::string& aus, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    aus += '"';
    std::size_t unveraendert = 0;  // start of the bytes not yet copied
    std::size_t i = 0;
    // Bytes that stand in a JSON string as they are: printable ASCII but the quote and the
    // backslash. One table lookup a byte, as the long result texts pass here often.
    static constexpr auto Unveraendert = [] {
        // Entries from 0x80 on stay false, so those bytes reach the UTF-8 check below. 0x7F counts
        // as unchanged, which JSON permits.
        std::array<bool, 256> tabelle{};
        for (int c = 0x20; c < 0x80; ++c)
            tabelle[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return tabelle;
    }();
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (Unveraendert[c]) {
            ++i;
            continue;
        }
        // A valid character joins the run whole. For an invalid byte n is 0, and it goes on to the
        // default case of the switch.
        if (c >= 0x80) {
            if (const std::size_t n = Zeichenlaenge(text.substr(i))) {
                i += n;
                continue;
            }
        }
        aus.append(text, unveraendert, i - unveraendert);
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        default:
            aus += c < 0x20 ? "\\u00" : "\\\\x";
            aus += Hex[c >> 4];
            aus += Hex[c & 0xF];
        }
        unveraendert = ++i;
    }
    aus.append(text, unveraendert, i - unveraendert);
    aus += '"';
}

std::string JsonText(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + 2);
    HaengeJsonAn(aus, text);
    return aus;
}

namespace {

// A JSON string in the output: the text escaped as HaengeJsonAn does.
struct Json {
    // Only a view: the text must last until the << has copied it into the buffer, as a temporary
    // in the same expression does.
    std::string_view text;
};

// The output of one scenario, collected in memory and handed to the stream in large
// pieces: the events are many short pieces of text, which a stream would take one by
// one, each with its own checks.
class Ausgabe {
public:
    // Twice the piece size, so that a buffer just below Stueck still takes an event of 64 KiB
    // without growing.
    explicit Ausgabe(std::ostream& ziel) : ziel_(ziel) { puffer_.reserve(Stueck * 2); }
    // Hands over the rest that never reached Stueck; the stream must therefore outlive this
    // object.
    ~Ausgabe() { Leere(); }
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    Ausgabe& operator<<(std::string_view text) {
        puffer_ += text;
        return *this;
    }
    Ausgabe& operator<<(const char* text) { return *this << std::string_view(text); }
    Ausgabe& operator<<(Json json) {
        HaengeJsonAn(puffer_, json.text);
        return *this;
    }
    Ausgabe& operator<<(std::size_t zahl) { return Zahl(zahl); }
    Ausgabe& operator<<(int zahl) { return Zahl(zahl); }

    // At the end of each event: a large enough piece goes to the stream.
    void Zeilenende() {
        puffer_ += '\n';
        // Tested only between events, so a long event may carry the buffer past Stueck but is not
        // split over two writes.
        if (puffer_.size() >= Stueck)
            Leere();
    }
    void Leere() {
        ziel_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
        puffer_.clear();
    }

private:
    static constexpr std::size_t Stueck = 1 << 16;
    template <typename T>
    Ausgabe& Zahl(T zahl) {
        // Enough for any 64-bit number (at most 20 characters with its sign), which is why the
        // error code of to_chars is not looked at.
        char ziffern[24];
        const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr;
        puffer_.append(ziffern, ende);
        return *this;
    }
    std::ostream& ziel_;
    std::string puffer_;
};

// The survey files of a run: read and written by the JSON library, noting whether the
// last write succeeded.
class Laufdateien : public Jsondateien {
public:
    explicit Laufdateien(const Dateiquelle& quelle) : quelle_(quelle) {}
    // Must be true before Lies or Schreibe, which follow the pointer unchecked; Speichern and
    // Oeffnen reject their step otherwise.
    bool Vorhanden() { return Innen() != nullptr; }
    std::string Lies(const std::string& pfad, std::size_t hoechstens, Jsonwert& wert) override {
        return Innen()->Lies(pfad, hoechstens, wert);
    }
    std::string Schreibe(const std::string& pfad, const Jsonwert& wert) override {
        std::string fehler = Innen()->Schreibe(pfad, wert);
        geschrieben = fehler.empty();
        return fehler;
    }
    bool geschrieben = false;

private:
    Jsondateien* Innen() {
        // The source is asked once, at the first need. gefragt_ remembers that, as innen_ alone
        // could not tell "not asked yet" from "asked, and there is none". The object returned is
        // not owned here.
        if (!gefragt_ && quelle_)
            innen_ = quelle_();
        gefragt_ = true;
        return innen_;
    }
    const Dateiquelle& quelle_;
    Jsondateien* innen_ = nullptr;
    bool gefragt_ = false;
};

// The runner's today: a fixed date, so that a survey saved from a scenario is the same
// file every day.
constexpr std::string_view LaufDatum = "2000-01-01";

// One scenario, from the start of the program to its final state. The callbacks hold `this` and
// others hold addresses of members, so a Lauf can be neither copied nor moved, and it must not
// outlive `ui` and `bedienung`.
class Lauf {
public:
    Lauf(Oberflaeche& ui, Bedienung& bedienung, std::ostream& aus, const Dateiquelle& dateiquelle)
        : ui_(ui), bedienung_(bedienung), aus_(aus), dateien_(dateiquelle) {
        // The callbacks are in place before the dialogue is built and started, so that no event of
        // printing or of a box is missed.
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
        dialog_ = std::make_unique<Dialog>(erhebung_, ui_, drucker_);
        dialog_->heute = [] { return std::string(LaufDatum); };
        dialog_->SetzeJsondateien(&dateien_);
    }
    ~Lauf() {
        // The order matters: bedienung_ outlives this object and must let go of boxen_ first. The
        // dialogue is then destroyed by hand, as boxen_ is declared after it and would otherwise
        // be gone before it.
        bedienung_.SetzeBoxbeantworter(nullptr);
        dialog_.reset();
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    void Spiele(const std::vector<Schritt>& schritte) {
        dialog_->ProgrammStart();
        bedienung_.Aufraeumen();
        for (const auto& s : schritte) {
            switch (s.art) {
            case Schritt::Schrittart::Antwort:
                // Only puts the answer in store for a later question; no event is written for the
                // step itself.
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
            case Schritt::Schrittart::Speichern:
                Speichern(s);
                break;
            case Schritt::Schrittart::Oeffnen:
                Oeffnen(s);
                break;
            }
        }
        // The closing state comes even when there were no steps or the program has ended.
        Zustand();
    }

private:
    void Box(const Boxantworten::Box& box) {
        aus_ << (box.frage ? "{\"event\":\"question\",\"title\":" : "{\"event\":\"message\",\"title\":")
             << Json{box.titel} << ",\"text\":" << Json{box.text};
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
        // The test of s.seite is needed on its own: two empty optionals compare equal, so a step
        // without a page would otherwise match when there is no front page.
        if (dialog_->Beendet() || !s.seite || dialog_->VordersteSeite() != s.seite)
            return std::nullopt;
        return s.seite;
    }

    void NachAktion() {
        bedienung_.Aufraeumen();
        // Comes after the action, so that the events of its boxes and printing stand before "end",
        // which is written once a run.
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
        if (!stelle)
            return Abgelehnt(s);
        const Steuerelement& e = Aufbau(*seite).elemente[*stelle];
        // The make-up also holds controls that cannot be clicked, and ones that are hidden at the
        // moment; a step naming either is rejected.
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

    // `save FILE`: the user clicks "Speichern unter…" on the front page and names the
    // file in the dialog.
    void Speichern(const Schritt& s) {
        const auto vorne = dialog_->Beendet() ? std::nullopt : dialog_->VordersteSeite();
        // An empty name stands for no front page as well as for a page without this button. The
        // test below asks for it first, so *vorne is read only when there is a page.
        const std::string knopf = vorne ? SpeichernUnterName(*vorne) : std::string();
        if (knopf.empty() || !ui_.ElementSichtbar(*vorne, knopf) || !dateien_.Vorhanden())
            return Abgelehnt(s);
        // Forgets an earlier save; if this click writes nothing, no "save" event may follow from
        // the old result.
        dateien_.geschrieben = false;
        // The one name in store for the file dialog. It is cleared after the click, so that a name
        // left unused cannot answer a later dialog.
        boxen_.dateien.assign(1, std::string(s.element));
        bedienung_.Klicke(*vorne, knopf);
        boxen_.dateien.clear();
        if (dateien_.geschrieben)
            Dateiereignis("save", s.element);
        NachAktion();
    }

    // `open FILE`: the user clicks "Öffnen…" on the start page and names the file.
    void Oeffnen(const Schritt& s) {
        const auto vorne = dialog_->Beendet() ? std::nullopt : dialog_->VordersteSeite();
        // An empty `vorne` differs from Start too, so this also rejects the step once the program
        // has ended.
        if (vorne != Seite::Start || !dateien_.Vorhanden())
            return Abgelehnt(s);
        boxen_.dateien.assign(1, std::string(s.element));
        bedienung_.Klicke(Seite::Start, start::KnopfOeffnenName);
        boxen_.dateien.clear();
        // Whether the file was opened is read from the dialogue, which then names it as its
        // current file; otherwise no "open" event is written.
        if (dialog_->Datei() == s.element)
            Dateiereignis("open", s.element);
        NachAktion();
    }

    void Dateiereignis(std::string_view art, std::string_view datei) {
        const Brunnendaten& b = erhebung_.brunnen;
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
            // Every kind other than the two above is written as a page image, so a new kind needs
            // its own branch before this one.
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
        // The comma test relies on ErsteFrage being 1: answers 1, 2, 1 come out as [1,2,1].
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
        // Once the program has ended, no page is asked about: "front" is null and "pages" is an
        // empty list. Otherwise pages stand in the order of the Seite values, hidden ones
        // included.
        for (int i = 0; i < SeitenAnzahl && !dialog_->Beendet(); ++i) {
            const auto seite = static_cast<Seite>(i);
            if (!ui_.Existiert(seite))
                continue;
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
                // "switch" names the button on show: KnopfMassnahmen when visible, or else
                // KnopfBeschreibung, without asking whether that one is visible.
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
    // Declared before the members whose callbacks write to it, so it is destroyed after them and
    // its last flush holds all their events.
    Ausgabe aus_;
    Laufdateien dateien_;
    Erhebung erhebung_;
    AufzeichnendesDrucksystem drucksystem_;
    // Refers to drucksystem_ and so is declared after it.
    Druckablauf ablauf_{drucksystem_, ui_};
    AufzeichnenderDrucker drucker_;
    std::unique_ptr<Dialog> dialog_;
    Boxantworten boxen_;
    bool endeGemeldet_ = false;
};

}  // namespace

// Returns 2 when a file cannot be read or holds a faulty step, or else 0, even if steps were
// rejected while playing.
int SpieleSzenarien(const std::vector<std::string>& dateien,
                    const Backend& backend,
                    std::ostream& aus,
                    std::ostream& fehler,
                    const Dateiquelle& dateiquelle) {
    // All files are read and checked first, so that a fault in any of them leaves no
    // output at all rather than the output of the files before it.
    std::vector<std::vector<Schritt>> alle(dateien.size());
    bool gelesen = true;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        const std::string& datei = dateien[i];
        if (datei == "-") {
            // The call stands left of &&, so a file is checked even after an earlier one failed,
            // and one run reports the faults of all files. Standard input is not closed.
            gelesen = LeseSchritte(stdin, datei, alle[i], fehler) && gelesen;
            continue;
        }
        std::FILE* ein = std::fopen(datei.c_str(), "rb");
        if (!ein) {
            fehler << datei << ": cannot read the file: " << std::strerror(errno) << "\n";
            gelesen = false;
            continue;
        }
        gelesen = LeseSchritte(ein, datei, alle[i], fehler) && gelesen;
        std::fclose(ein);
        alle[i].shrink_to_fit();
    }
    if (!gelesen)
        return 2;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        // Written straight to the stream, which keeps the order, as the Lauf before it has already
        // emptied its buffer on destruction. With a single file this line is left out.
        if (dateien.size() > 1)
            aus << "{\"event\":\"scenario\",\"file\":" << JsonText(dateien[i]) << "}\n";
        backend([&](Oberflaeche& ui, Bedienung& bedienung) {
            // Lives only inside the callback, while ui and bedienung exist. The backend must run
            // the callback before it returns, since the steps are released right afterwards.
            Lauf lauf(ui, bedienung, aus, dateiquelle);
            lauf.Spiele(alle[i]);
        });
        // Swapping with an empty vector gives the memory back at once, which clear() need not do.
        std::vector<Schritt>().swap(alle[i]);
        aus.flush();
    }
    return 0;
}

}  // namespace quellwart
