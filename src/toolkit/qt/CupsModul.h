// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print module offers: the only code of the program that calls into the
// system's print service (CUPS). The module is a shared library of its own that links the
// CUPS library; the program opens it on first use of the printer, so that starting the
// program loads no part of the print system. Neither Qt nor CUPS types cross this line.
//
// Every request waits at most the time limit given to `quellwart_cups_verbindung`; the
// destination is looked up once on that connection, and every job and document goes over
// it, so no call waits longer. A connection is used by one thread at a time; once its
// jobs are sent, it may be handed to another thread that follows them.

#include <string>
#include <vector>

#include "schnittstellen/Drucker.h"

namespace quellwart::cupsmodul {

// The default printer's default paper, in hundredths of millimetres.
struct Papier {
    bool bekannt = false;
    int breite = 0, laenge = 0;
    int links = 0, rechts = 0, oben = 0, unten = 0;  // the printer's hardware margins
    std::string medium;                              // the media's name, e.g. "iso_a5_148x210mm"
};

// Why a request failed, as far as the user can act on it.
enum class Fehlerart {
    Keiner,
    NimmtNichtAn,         // the queue does not accept jobs
    NichtGefunden,        // the printer is not known to the print service
    NichtBerechtigt,      // the print service asks for a permission the user lacks
    DienstWeg,            // the connection to the print service is gone
    Zeitueberschreitung,  // the print service did not answer in time
    Sonstiges,
};

struct Ergebnis {
    Fehlerart art = Fehlerart::Keiner;
    std::string cupsText;  // the print service's own words, English
    int auftrag = 0;       // the job's id when sent
};

class Verbindung {
public:
    virtual ~Verbindung() = default;
    // Connects and looks up the default printer and its paper.
    virtual Druckbereitschaft Verbinde() = 0;
    virtual std::string Druckername() const = 0;
    virtual const Papier& Standardpapier() const = 0;
    // Sends the PDF file as one job of its own, on the default paper.
    virtual Ergebnis Sende(const std::string& pdfDatei, const std::string& titel) = 0;
    // Where the job `auftrag` and its printer stand (without the job's title): a request
    // about each. Auftrag::Unbekannt when the print service did not answer.
    virtual Auftragslage Stand(int auftrag) = 0;
    // May be called from any thread: a question about a job's state that runs on the
    // connection gives up within about a second (as if the time limit had passed), and
    // every later one at once.
    virtual void Abbrechen() = 0;
    virtual void Trenne() = 0;
};

}  // namespace quellwart::cupsmodul

// The module's one entry point, found by name; the caller owns the result.
extern "C" {
using QuellwartCupsVerbindung = quellwart::cupsmodul::Verbindung* (*)(int zeitlimitMs);
}
#define QUELLWART_CUPS_EINSTIEG "quellwart_cups_verbindung"
