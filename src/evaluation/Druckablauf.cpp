#include "evaluation/Druckablauf.h"

#include <initializer_list>

#include "model/AuswertungSeite.h"
#include "model/Zeichen.h"
#include "schnittstellen/Ablaufmeldungen.h"

namespace quellwart {

namespace {

constexpr std::string_view KeinDrucker =
    "Es ist kein Drucker eingerichtet. Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?";
constexpr std::string_view KeinStandarddrucker =
    "Es ist kein Standarddrucker festgelegt. Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?";
constexpr std::string_view DienstNichtErreichbar =
    "Der Druckdienst ist nicht erreichbar, die Ergebnisse wurden nicht gedruckt. Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?";
constexpr std::string_view DruckFehlgeschlagen = "Der Ausdruck ist fehlgeschlagen: ";
constexpr std::string_view NichtGedruckt = "Nicht gedruckt wurden:";
constexpr std::string_view RestAlsPdf =
    "Möchten Sie die nicht gedruckten Dokumente stattdessen als PDF-Datei speichern?";
constexpr std::string_view PdfFehlgeschlagen = "Die PDF-Datei wurde nicht gespeichert: ";
constexpr std::string_view PdfGespeichertVor = "Die Ergebnisse wurden in der Datei „";
constexpr std::string_view PdfGespeichertNach = "“ gespeichert.";
// A saved file is good news, not a warning: its box has a title of its own.
constexpr std::string_view TitelGespeichert = "PDF-Datei gespeichert";

std::string Verbunden(std::initializer_list<std::string_view> teile) {
    std::string text;
    for (auto teil : teile)
        text += teil;
    return text;
}

}  // namespace

std::vector<std::string> Druckablauf::Textzeilen(const std::vector<std::string>& eintraege) {
    std::vector<std::string> zeilen;
    for (const auto& eintrag : eintraege) {
        std::string_view text = eintrag;
        if (text.ends_with(CrLf))
            text.remove_suffix(2);  // the end of the item's line
        for (;;) {
            const auto ende = text.find(CrLf);
            std::string zeile(text.substr(0, ende));
            std::erase(zeile, '\r');
            std::erase(zeile, '\n');
            zeilen.push_back(std::move(zeile));
            if (ende == std::string_view::npos)
                break;
            text.remove_prefix(ende + 2);
        }
    }
    while (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    return zeilen;
}

void Druckablauf::SchliesseTextdokument() {
    if (eintraege_.empty())
        return;
    Druckdokument dokument;
    dokument.zeilen = Textzeilen(eintraege_);
    for (const auto& zeile : dokument.zeilen) {
        if (zeile.empty())
            continue;
        dokument.name = zeile;  // the heading
        break;
    }
    dokumente_.push_back(std::move(dokument));
    eintraege_.clear();
}

void Druckablauf::DruckeSeitenbild(const Seitenbild& bild) {
    SchliesseTextdokument();
    Druckdokument dokument;
    dokument.name = ausdruck::UebersichtVorspann;
    dokument.istSeitenbild = true;
    dokument.bild = bild;
    dokumente_.push_back(std::move(dokument));
}

void Druckablauf::DruckAbgeschlossen() {
    SchliesseTextdokument();
    if (!dokumente_.empty()) {
        if (ziel_ == Druckziel::PdfDatei)
            SpeicherePdf(dokumente_);
        else
            Drucke();
    }
    system_.DruckBeendet();
    dokumente_.clear();
    ziel_ = Druckziel::Standarddrucker;
}

void Druckablauf::Drucke() {
    switch (system_.Bereitschaft()) {
    case Druckbereitschaft::KeinDrucker:
        return BietePdfAn(std::string(KeinDrucker), 0);
    case Druckbereitschaft::KeinStandarddrucker:
        return BietePdfAn(std::string(KeinStandarddrucker), 0);
    case Druckbereitschaft::DienstNichtErreichbar:
        return BietePdfAn(std::string(DienstNichtErreichbar), 0);
    case Druckbereitschaft::Bereit:
        break;
    }
    for (std::size_t i = 0; i < dokumente_.size(); ++i) {
        const std::string fehler = system_.Sende(dokumente_[i]);
        if (fehler.empty())
            continue;
        // Once a document is refused, the later ones are not sent either: the user gets
        // them all, in order, in one PDF file.
        std::string frage = Verbunden({DruckFehlgeschlagen, fehler, "\n\n", NichtGedruckt});
        for (std::size_t j = i; j < dokumente_.size(); ++j)
            frage += Verbunden({"\n– ", dokumente_[j].name});
        frage += Verbunden({"\n\n", RestAlsPdf});
        return BietePdfAn(frage, i);
    }
    // Sent does not yet mean printed: a job the printer stops waits in the queue.
    const std::string bericht = system_.VerfolgeAuftraege();
    if (!bericht.empty())
        boxen_.Meldung(bericht, texte::TitelAchtung);
}

void Druckablauf::BietePdfAn(const std::string& frage, std::size_t ab) {
    if (!boxen_.JaNeinFrage(frage, texte::TitelFrage))
        return;
    const std::vector<Druckdokument> rest(dokumente_.begin() + static_cast<std::ptrdiff_t>(ab), dokumente_.end());
    SpeicherePdf(rest);
}

void Druckablauf::SpeicherePdf(const std::vector<Druckdokument>& dokumente) {
    const std::string datei = system_.WaehlePdfDatei();
    if (datei.empty())
        return;
    const std::string fehler = system_.SpeicherePdf(datei, dokumente);
    if (fehler.empty())
        boxen_.Meldung(Verbunden({PdfGespeichertVor, datei, PdfGespeichertNach}), TitelGespeichert);
    else
        boxen_.Meldung(Verbunden({PdfFehlgeschlagen, fehler}), texte::TitelAchtung);
}

}  // namespace quellwart
