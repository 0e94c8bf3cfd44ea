// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/Druckablauf.h"

#include <algorithm>
#include <initializer_list>

#include "model/AuswertungSeite.h"
#include "model/Zeichen.h"
#include "schnittstellen/Ablaufmeldungen.h"

namespace quellwart {

namespace {

// Collects text items and page images as documents, then delivers them in one go and turns the
// outcome into German messages. Items gather in `eintraege_` until their document is closed and
// then move to `dokumente_`; `DruckAbgeschlossen` sends that list to the printer or into a PDF
// file and empties it for the next print. A printer that is not ready and a refused document both
// end in the same offer of a PDF. `BefundDerAuftraege` stands apart: it keeps no state and judges
// sent jobs purely from the states it is given.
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

constexpr std::string_view Meldet = "Der Drucker „";
constexpr std::string_view MeldetNach = "“ meldet: ";
constexpr std::string_view WartetVor = ". Der Auftrag „";
constexpr std::string_view WartetNach = "“ wartet in der Warteschlange.";
constexpr std::string_view AbgebrochenVor = "Der Druckdienst hat den Auftrag „";
constexpr std::string_view AbgebrochenNach = "“ abgebrochen, er wurde nicht gedruckt.";
constexpr std::string_view Stoerung = "eine Störung";

// What a printer reports, in German; the print service's keywords without the
// "-error", "-warning" and "-report" endings.
struct Grundtext {
    std::string_view grund, text;
};
constexpr Grundtext Grundtexte[] = {
    {"media-empty", "kein Papier"},
    {"media-needed", "Papier einlegen"},
    {"media-jam", "Papierstau"},
    {"toner-empty", "Toner leer"},
    {"marker-supply-empty", "Tinte oder Toner leer"},
    {"door-open", "eine Klappe ist offen"},
    {"cover-open", "die Abdeckung ist offen"},
    {"offline", "nicht bereit"},
    {"shutdown", "ausgeschaltet"},
    {"connecting-to-device", "keine Verbindung zum Gerät"},
    {"timed-out", "keine Antwort vom Gerät"},
    {"input-tray-missing", "ein Papierfach fehlt"},
    {"output-area-full", "die Ablage ist voll"},
};

std::string Verbunden(std::initializer_list<std::string_view> teile) {
    std::string text;
    for (auto teil : teile)
        text += teil;
    return text;
}

// The reasons of the job and its printer in German, then the printer's own words in
// parentheses.
std::string Grund(const Auftragslage& lage) {
    // Views are enough here: they point at the constants of `Grundtexte`, which outlive the call.
    std::vector<std::string_view> texte;
    for (const auto* gruende : {&lage.auftragsgruende, &lage.druckergruende}) {
        for (const auto& grund : *gruende) {
            std::string_view wort = grund;
            // Cutting the ending lets one table entry serve all severities: `media-jam-error`
            // becomes `media-jam` and yields "Papierstau". A keyword missing from the table, such
            // as `paused`, adds nothing.
            for (std::string_view ende : {"-error", "-warning", "-report"})
                if (wort.ends_with(ende))
                    wort.remove_suffix(ende.size());
            // The German texts are compared as well, so `media-empty-error` from the job and
            // `media-empty-warning` from the printer give "kein Papier" once.
            for (const auto& [schluessel, text] : Grundtexte)
                if (wort == schluessel && std::find(texte.begin(), texte.end(), text) == texte.end())
                    texte.push_back(text);
        }
    }
    std::string text;
    for (auto teil : texte)
        text += Verbunden({text.empty() ? "" : ", ", teil});
    // Keeps the sentence complete when no keyword was known: the printer then reports "eine
    // Störung".
    if (text.empty())
        text = Stoerung;
    std::string_view meldung = lage.druckermeldung;
    constexpr std::string_view Leer = " \t\r\n";
    // In a blank message the search gives npos, which `min` turns into the full length, so
    // everything is cut.
    meldung.remove_prefix(std::min(meldung.size(), meldung.find_first_not_of(Leer)));
    // For an empty rest, npos plus 1 wraps to 0 and nothing is cut. "Tray 2.\r\n" has 9
    // characters, the last one to keep at index 6, so 9 - 7 = 2 are cut.
    meldung.remove_suffix(meldung.size() - std::min(meldung.size(), meldung.find_last_not_of(Leer) + 1));
    // The report goes on with a full stop of its own after the closing parenthesis.
    if (meldung.ends_with('.'))
        meldung.remove_suffix(1);
    if (!meldung.empty())
        text += Verbunden({" (", meldung, ")"});
    return text;
}

bool Angehalten(const Auftragslage& lage) {
    using A = Auftragslage::Auftrag;
    if (lage.auftrag == A::Angehalten)
        return true;
    // A job in a final state no longer waits, whatever its printer reports.
    if (lage.auftrag == A::Erledigt || lage.auftrag == A::Abgebrochen || lage.auftrag == A::Storniert)
        return false;
    // A printer that reports an error keeps its jobs waiting, stopped or not; a stopped
    // printer holds them by a fault unless it is only paused.
    bool stoerung = false, fehler = false;
    // A stopped printer with just `paused`, or with no reason at all, is no fault; with `paused`
    // and `media-empty-warning` it is one. `media-empty-error` counts even while the printer is
    // running.
    for (const auto& grund : lage.druckergruende) {
        stoerung = stoerung || grund != "paused";
        fehler = fehler || grund.ends_with("-error");
    }
    return fehler || (lage.drucker == Auftragslage::Drucker::Angehalten && stoerung);
}

}  // namespace

// The first job with something to report decides, so at most one report comes out. An empty list
// counts as completed.
Auftragsbefund BefundDerAuftraege(std::string_view drucker, const std::vector<Auftragslage>& lagen) {
    bool alleFertig = true;
    for (const auto& lage : lagen) {
        // `continue` moves on to the next job, while `break` leaves just the switch, so that a job
        // still open reaches the check below it.
        switch (lage.auftrag) {
        case Auftragslage::Auftrag::Unbekannt:
            return {true, {}};
        case Auftragslage::Auftrag::Abgebrochen:
            return {true, Verbunden({AbgebrochenVor, lage.titel, AbgebrochenNach})};
        case Auftragslage::Auftrag::Erledigt:
        case Auftragslage::Auftrag::Storniert:
            continue;
        default:
            break;
        }
        if (Angehalten(lage))
            return {true, Verbunden({Meldet, drucker, MeldetNach, Grund(lage), WartetVor, lage.titel, WartetNach})};
        // An open job without a fault does not end the search, because a later one may have been
        // aborted. The states done, open, done give false and no report, so the jobs are followed
        // further.
        alleFertig = false;
    }
    return {alleFertig, {}};
}

std::vector<std::string> Druckablauf::Textzeilen(const std::vector<std::string>& eintraege) {
    std::vector<std::string> zeilen;
    for (const auto& eintrag : eintraege) {
        std::string_view text = eintrag;
        if (text.ends_with(CrLf))
            text.remove_suffix(2);  // the end of the item's line
        // The body runs at least once, so an empty item still gives one empty line. "A\r\nB\r\n"
        // has lost its last CR LF by now and gives the two lines "A" and "B".
        for (;;) {
            const auto ende = text.find(CrLf);
            std::string zeile(text.substr(0, ende));
            // A CR or LF standing alone does not break the line; it is dropped so that no stored
            // line contains one. "a\nb" becomes "ab".
            std::erase(zeile, '\r');
            std::erase(zeile, '\n');
            zeilen.push_back(std::move(zeile));
            if (ende == std::string_view::npos)
                break;
            text.remove_prefix(ende + 2);
        }
    }
    // This looks at the lines of all items together, so a text made of blank items ends up with no
    // lines.
    while (!zeilen.empty() && zeilen.back().empty())
        zeilen.pop_back();
    return zeilen;
}

void Druckablauf::SchliesseTextdokument() {
    // Callers may close without checking first: closing twice, or with no text open, adds no
    // document.
    if (eintraege_.empty())
        return;
    Druckdokument dokument;
    dokument.zeilen = Textzeilen(eintraege_);
    // The name appears in the list of documents that were not printed, so empty lines before the
    // heading are passed over.
    for (const auto& zeile : dokument.zeilen) {
        if (zeile.empty())
            continue;
        dokument.name = zeile;  // the heading
        break;
    }
    dokumente_.push_back(std::move(dokument));
    // Otherwise these items would turn up again at the start of the next text document.
    eintraege_.clear();
}

void Druckablauf::DruckeSeitenbild(const Seitenbild& bild) {
    // A text still open was handed over before the image and has to be stored before it to keep
    // the order.
    SchliesseTextdokument();
    Druckdokument dokument;
    dokument.name = ausdruck::UebersichtVorspann;
    dokument.istSeitenbild = true;
    dokument.bild = bild;
    dokumente_.push_back(std::move(dokument));
}

void Druckablauf::DruckAbgeschlossen() {
    // Takes in a last text that was not ended by `BeendeDokument`.
    SchliesseTextdokument();
    if (!dokumente_.empty()) {
        if (ziel_ == Druckziel::PdfDatei)
            SpeicherePdf(dokumente_);
        else
            Drucke();
    }
    // Reached on every outcome, also when there was nothing to print or the user declined the PDF.
    system_.DruckBeendet();
    // `BeginneDruck` sets just the target, so documents left here would be delivered again with
    // the next print.
    dokumente_.clear();
    ziel_ = Druckziel::Standarddrucker;
}

void Druckablauf::Drucke() {
    // In the three cases that are not ready nothing has been sent yet, so the offer covers the
    // documents from index 0.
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
        // An empty string means that the document was accepted.
        const std::string fehler = system_.Sende(dokumente_[i]);
        if (fehler.empty())
            continue;
        // Once a document is refused, the later ones are not sent either: the user gets
        // them all, in order, in one PDF file.
        std::string frage = Verbunden({DruckFehlgeschlagen, fehler, "\n\n", NichtGedruckt});
        // With three documents and the second refused, `i` is 1: the question names the second and
        // third, and the PDF receives these two.
        for (std::size_t j = i; j < dokumente_.size(); ++j)
            frage += Verbunden({"\n– ", dokumente_[j].name});
        frage += Verbunden({"\n\n", RestAlsPdf});
        return BietePdfAn(frage, i);
    }
    // Sent does not yet mean printed: a job the printer stops waits in the queue. The
    // print system follows the jobs after this handler has returned.
    system_.VerfolgeAuftraege();
}

void Druckablauf::BietePdfAn(const std::string& frage, std::size_t ab) {
    if (!boxen_.JaNeinFrage(frage, texte::TitelFrage))
        return;
    // `SpeicherePdf` takes a whole vector, so the rest is copied; `dokumente_` itself stays
    // complete until `DruckAbgeschlossen` clears it.
    const std::vector<Druckdokument> rest(dokumente_.begin() + static_cast<std::ptrdiff_t>(ab), dokumente_.end());
    SpeicherePdf(rest);
}

void Druckablauf::SpeicherePdf(const std::vector<Druckdokument>& dokumente) {
    const std::string datei = system_.WaehlePdfDatei();
    // Without a file name the save ends quietly, with neither a file nor a message.
    if (datei.empty())
        return;
    const std::string fehler = system_.SpeicherePdf(datei, dokumente);
    if (fehler.empty())
        boxen_.Meldung(Verbunden({PdfGespeichertVor, datei, PdfGespeichertNach}), TitelGespeichert);
    else
        boxen_.Meldung(Verbunden({PdfFehlgeschlagen, fehler}), texte::TitelAchtung);
}

}  // namespace quellwart
