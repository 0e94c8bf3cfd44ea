#include "app/scenario/Szenario.h"

#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dialogue/Dialog.h"
#include "dialogue/Seitenaufbau.h"
#include "evaluation/AuswertungSeite.h"
#include "evaluation/Druckablauf.h"
#include "summary/UebersichtSeite.h"
#include "toolkit/memory/AufzeichnenderDrucker.h"
#include "toolkit/memory/AufzeichnendesDrucksystem.h"

namespace quellwart {

std::string JsonText(std::string_view text) {
    std::string aus = "\"";
    for (char c : text) {
        switch (c) {
        case '"': aus += "\\\""; break;
        case '\\': aus += "\\\\"; break;
        case '\n': aus += "\\n"; break;
        case '\r': aus += "\\r"; break;
        case '\t': aus += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(c));
                aus += puffer;
            } else {
                aus += c;
            }
        }
    }
    aus += '"';
    return aus;
}

namespace {

struct Schritt {
    int zeile;
    std::vector<std::string> worte;
};

std::string Trimme(const std::string& s) {
    const auto anfang = s.find_first_not_of(" \t\r\n\f\v");
    if (anfang == std::string::npos) return {};
    const auto ende = s.find_last_not_of(" \t\r\n\f\v");
    return s.substr(anfang, ende - anfang + 1);
}

// Reads the steps of a file; false (with a message) for an unknown step keyword.
bool LeseSchritte(std::istream& ein, const std::string& datei, std::vector<Schritt>& schritte,
                  std::ostream& fehler) {
    std::string zeile;
    int nummer = 0;
    while (std::getline(ein, zeile)) {
        ++nummer;
        const std::string t = Trimme(zeile);
        if (t.empty() || t[0] == '#') continue;
        std::istringstream worte(t);
        Schritt s{nummer, {}};
        for (std::string w; worte >> w;) s.worte.push_back(w);
        const std::string& k = s.worte[0];
        const bool bekannt = (k == "click" && s.worte.size() == 3) || (k == "close" && s.worte.size() == 2) ||
                             (k == "dump" && s.worte.size() == 1) ||
                             (k == "reply" && s.worte.size() == 2 && (s.worte[1] == "yes" || s.worte[1] == "no"));
        if (!bekannt) {
            fehler << datei << ":" << nummer << ": unknown step: " << t << "\n";
            return false;
        }
        schritte.push_back(std::move(s));
    }
    return true;
}

class Lauf : public Bedienung::Boxbeantworter {
public:
    Lauf(Oberflaeche& ui, std::ostream& aus) : ui_(ui), bedienung_(dynamic_cast<Bedienung&>(ui)), aus_(aus) {
        drucker_.beiVorgang = [this](const AufzeichnenderDrucker::Vorgang& v) { Druckvorgang(v); };
        drucker_.weiter = &ablauf_;
        drucksystem_.beiPdf = [this](const AufzeichnendesDrucksystem::Pdf& pdf) {
            aus_ << "{\"event\":\"pdf\",\"file\":" << JsonText(pdf.datei) << ",\"documents\":" << pdf.dokumente.size()
                 << "}\n";
        };
        bedienung_.SetzeBoxbeantworter(this);
        dialog_ = std::make_unique<Dialog>(erhebung_, ui_, drucker_);
    }
    ~Lauf() override {
        bedienung_.SetzeBoxbeantworter(nullptr);
        dialog_.reset();
    }

    void Spiele(const std::vector<Schritt>& schritte) {
        dialog_->ProgrammStart();
        bedienung_.Aufraeumen();
        for (const auto& s : schritte) {
            const std::string& k = s.worte[0];
            if (k == "reply") {
                antworten_.push_back(s.worte[1] == "yes");
            } else if (k == "dump") {
                Zustand();
            } else if (k == "click") {
                Klick(s);
            } else if (k == "close") {
                Schliessen(s);
            }
        }
        Zustand();
    }

    void MeldungGesehen(std::string_view titel, std::string_view text) override {
        aus_ << "{\"event\":\"message\",\"title\":" << JsonText(titel) << ",\"text\":" << JsonText(text)
             << "}\n";
    }

    bool FrageBeantworten(std::string_view titel, std::string_view text) override {
        bool ja = true;  // the default button
        if (!antworten_.empty()) {
            ja = antworten_.front();
            antworten_.pop_front();
        }
        aus_ << "{\"event\":\"question\",\"title\":" << JsonText(titel) << ",\"text\":" << JsonText(text)
             << ",\"reply\":\"" << (ja ? "yes" : "no") << "\"}\n";
        return ja;
    }

private:
    void Abgelehnt(const Schritt& s) { aus_ << "{\"event\":\"rejected\",\"step\":" << s.zeile << "}\n"; }

    // A user action happens only on the front page of a running program.
    std::optional<Seite> Vorderseite(const Schritt& s) {
        if (dialog_->Beendet()) return std::nullopt;
        const auto seite = SeiteAusName(s.worte[1]);
        if (!seite || dialog_->VordersteSeite() != seite) return std::nullopt;
        return seite;
    }

    void NachAktion() {
        bedienung_.Aufraeumen();
        if (dialog_->Beendet() && !endeGemeldet_) {
            endeGemeldet_ = true;
            aus_ << "{\"event\":\"end\"}\n";
        }
    }

    void Klick(const Schritt& s) {
        const auto seite = Vorderseite(s);
        if (!seite) return Abgelehnt(s);
        const std::string& name = s.worte[2];
        bool klickbar = false;
        for (const auto& e : Aufbau(*seite).elemente)
            if (e.name == name && (e.art == Art::Knopf || e.art == Art::Option))
                klickbar = ui_.ElementSichtbar(*seite, name);
        if (!klickbar) return Abgelehnt(s);
        bedienung_.Klicke(*seite, name);
        NachAktion();
    }

    void Schliessen(const Schritt& s) {
        const auto seite = Vorderseite(s);
        if (!seite) return Abgelehnt(s);
        bedienung_.Schliesse(*seite);
        NachAktion();
    }

    void Druckvorgang(const AufzeichnenderDrucker::Vorgang& v) {
        using A = AufzeichnenderDrucker::Vorgang::Art;
        if (v.art == A::Eintrag) {
            aus_ << "{\"event\":\"print\",\"item\":" << JsonText(v.eintrag) << "}\n";
        } else if (v.art == A::Dokumentende) {
            aus_ << "{\"event\":\"end-document\"}\n";
        } else {
            aus_ << "{\"event\":\"page-image\",\"page\":" << JsonText(SeitenName(v.bild.seite)) << ",\"labels\":{";
            bool erstes = true;
            for (const auto& [name, text] : v.bild.labels) {
                aus_ << (erstes ? "" : ",") << JsonText(name) << ":" << JsonText(text);
                erstes = false;
            }
            aus_ << "}}\n";
        }
    }

    void Zustand() {
        const Antworten& a = erhebung_.antworten;
        aus_ << "{\"event\":\"state\",\"answers\":[";
        for (int q = ErsteFrage; q <= LetzteFrage; ++q) aus_ << (q > 1 ? "," : "") << static_cast<int>(a[q]);
        aus_ << "],\"beschreibung\":" << JsonText(erhebung_.beschreibung)
             << ",\"massnahmen\":" << JsonText(erhebung_.massnahmen) << ",\"front\":";
        const auto vorne = dialog_->Beendet() ? std::nullopt : dialog_->VordersteSeite();
        aus_ << (vorne ? JsonText(SeitenName(*vorne)) : "null") << ",\"pages\":[";
        bool erste = true;
        for (int i = 0; i < SeitenAnzahl && !dialog_->Beendet(); ++i) {
            const auto seite = static_cast<Seite>(i);
            if (!ui_.Existiert(seite)) continue;
            aus_ << (erste ? "" : ",") << "{\"name\":" << JsonText(SeitenName(seite))
                 << ",\"visible\":" << (ui_.Sichtbar(seite) ? "true" : "false");
            erste = false;
            if (IstFragebogen(seite)) {
                aus_ << ",\"chosen\":[";
                bool erstesGewaehlt = true;
                for (const auto& e : Aufbau(seite).elemente) {
                    if (e.art != Art::Option || !ui_.Gewaehlt(seite, e.name)) continue;
                    aus_ << (erstesGewaehlt ? "" : ",") << JsonText(e.name);
                    erstesGewaehlt = false;
                }
                aus_ << "]";
            } else if (seite == Seite::Auswertung) {
                using namespace auswertung;
                aus_ << ",\"heading\":" << JsonText(ui_.Text(seite, Ueberschrift))
                     << ",\"text\":" << JsonText(ui_.Text(seite, Ergebnis)) << ",\"switch\":"
                     << JsonText(ui_.ElementSichtbar(seite, KnopfMassnahmen) ? KnopfMassnahmen : KnopfBeschreibung);
            } else if (seite == Seite::Antwortenuebersicht) {
                aus_ << ",\"text\":" << JsonText(ui_.Text(seite, uebersicht::TextLabel));
            }
            aus_ << "}";
        }
        aus_ << "]}\n";
    }

    Oberflaeche& ui_;
    Bedienung& bedienung_;
    std::ostream& aus_;
    Erhebung erhebung_;
    AufzeichnendesDrucksystem drucksystem_;
    Druckablauf ablauf_{drucksystem_, ui_};
    AufzeichnenderDrucker drucker_;
    std::unique_ptr<Dialog> dialog_;
    std::deque<bool> antworten_;
    bool endeGemeldet_ = false;
};

}  // namespace

int SpieleSzenarien(const std::vector<std::string>& dateien, const OberflaechenFabrik& fabrik,
                    std::ostream& aus, std::ostream& fehler) {
    for (const auto& datei : dateien) {
        std::vector<Schritt> schritte;
        bool gelesen = false;
        if (datei == "-") {
            gelesen = LeseSchritte(std::cin, datei, schritte, fehler);
        } else {
            std::ifstream ein(datei, std::ios::binary);
            if (!ein) {
                fehler << datei << ": cannot read the file\n";
                return 2;
            }
            gelesen = LeseSchritte(ein, datei, schritte, fehler);
        }
        if (!gelesen) return 2;
        if (dateien.size() > 1) aus << "{\"event\":\"scenario\",\"file\":" << JsonText(datei) << "}\n";
        auto ui = fabrik();
        {
            Lauf lauf(*ui, aus);
            lauf.Spiele(schritte);
        }
        aus.flush();
    }
    return 0;
}

}  // namespace quellwart
