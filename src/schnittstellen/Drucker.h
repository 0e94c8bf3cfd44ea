// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing as the dialogue sees it, beside the toolkit:
// - `Drucker`, the printer the print page prints to: print an item (a text that ends its
//   line), end the current document, print the image of a page as a document of its own;
// - `Drucksystem`, the platform's print system that the print flow of the evaluation
//   page asks whether it can print, hands each document to, and saves documents as PDF
//   with.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Katalog.h"

namespace quellwart {

struct Seitenbild {
    Seite seite;
    // The visible labels of the page, in page order: control name and caption.
    std::vector<std::pair<std::string, std::string>> labels;
};

// Where a print goes: to the default printer, or into a PDF file the user chooses.
enum class Druckziel { Standarddrucker, PdfDatei };

class Drucker {
public:
    virtual ~Drucker() = default;
    // Called before the print page is created, with where this print goes.
    virtual void BeginneDruck(Druckziel /*ziel*/) {}
    virtual void DruckeEintrag(std::string_view eintrag) = 0;
    virtual void BeendeDokument() = 0;
    virtual void DruckeSeitenbild(const Seitenbild& bild) = 0;
    // Called once after the print page has handed over all its documents, so that a
    // printer that collects documents can deliver them (or report that it could not).
    virtual void DruckAbgeschlossen() {}
};

// One document of a print, as the print system renders it: the lines of a text, or the
// image of a page (rendered from the page as it is when the print is delivered).
struct Druckdokument {
    std::string name;                 // for the user: a heading, or the page's subject
    std::vector<std::string> zeilen;  // a text document: its lines, without line ends
    bool istSeitenbild = false;
    Seitenbild bild{};  // for a page image
};

// What every printed page names in its margin band.
struct Seitenkopf {
    std::string brunnen;  // the well's name or number; empty when not given
    std::string datum;    // the date of the assessment as dd.mm.yyyy; may be empty
};

enum class Druckbereitschaft { Bereit, KeinDrucker, KeinStandarddrucker, DienstNichtErreichbar };

// Where a sent print job and its printer stand, as the print service reports them: the
// states, the keywords of their reasons (e.g. "media-empty-error") and the printer's own
// message.
struct Auftragslage {
    enum class Auftrag { Unbekannt, Wartend, Gehalten, Laeuft, Angehalten, Abgebrochen, Storniert, Erledigt };
    enum class Drucker { Unbekannt, Bereit, Druckt, Angehalten };
    std::string titel;                     // the job's title: the document's name
    Auftrag auftrag = Auftrag::Unbekannt;  // Unbekannt: the print service did not answer
    std::vector<std::string> auftragsgruende;
    Drucker drucker = Drucker::Unbekannt;
    std::vector<std::string> druckergruende;
    std::string druckermeldung;
};

class Drucksystem {
public:
    virtual ~Drucksystem() = default;
    // Asked once per print, before the first document is sent.
    virtual Druckbereitschaft Bereitschaft() = 0;
    // Sends one document as a print job of its own to the default printer. Empty when the
    // print system accepted it, otherwise the reason, in German.
    virtual std::string Sende(const Druckdokument& dokument) = 0;
    // Asks for the name of a PDF file; empty when the user cancelled.
    virtual std::string WaehlePdfDatei() = 0;
    // Saves the documents into one PDF file, each from a new page. Empty when saved,
    // otherwise the reason, in German; on failure no new file is left behind and a file
    // of that name that existed before is unchanged.
    virtual std::string SpeicherePdf(const std::string& datei, const std::vector<Druckdokument>& dokumente) = 0;
    // After the last document was sent: follows the jobs of this print for a short while
    // in the background and returns at once. When the print service stops a job or the
    // printer, the print system tells the user later, once no other box or handler runs,
    // what the print flow's `BefundDerAuftraege` makes of the jobs' `Auftragslage`.
    virtual void VerfolgeAuftraege() {}
    // The print is over (whatever its outcome): connections may be closed.
    virtual void DruckBeendet() {}
    // Sets what the following prints and PDF files name on every page and in the
    // PDF's document title. The recording print system ignores it (no event).
    virtual void SetzeSeitenkopf(const Seitenkopf& /*kopf*/) {}
};

}  // namespace quellwart
