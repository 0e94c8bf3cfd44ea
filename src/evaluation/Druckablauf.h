// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print flow of the evaluation page. It collects the documents that the print page
// hands over (the lines of the two texts, the page image) and, when the print page is
// done, delivers them through the platform's print system: to the default printer, one
// job per document, or into a PDF file the user chooses. No document is lost silently:
// when nothing can be printed, or a document is refused, the user is told which documents
// were not printed and is offered to save them as PDF. The program goes on either way.

#include <string>
#include <string_view>
#include <vector>

#include "schnittstellen/Drucker.h"
#include "schnittstellen/Oberflaeche.h"

namespace quellwart {

// What following the jobs of a print has found so far.
struct Auftragsbefund {
    // Nothing more to learn: every job is printed or cancelled, one is to be reported, or
    // the print service no longer answers.
    bool abgeschlossen = false;
    std::string bericht;  // for the user, in German; empty: nothing to report
};

// Decides from where the jobs of a print stand (in the order they were sent) whether to
// follow them further and what to tell the user: a job the print service aborted was
// not printed; the first job that is stopped, or whose printer is stopped by a fault or
// reports an error, waits in the queue, with what the printer reports. A queue that is
// only paused holds its jobs on purpose and is no fault. `drucker` names the printer.
Auftragsbefund BefundDerAuftraege(std::string_view drucker, const std::vector<Auftragslage>& lagen);

class Druckablauf : public Drucker {
public:
    // `boxen` shows the questions and messages.
    Druckablauf(Drucksystem& system, Oberflaeche& boxen) : system_(system), boxen_(boxen) {}

    void BeginneDruck(Druckziel ziel) override { ziel_ = ziel; }
    void DruckeEintrag(std::string_view eintrag) override { eintraege_.emplace_back(eintrag); }
    void BeendeDokument() override { SchliesseTextdokument(); }
    void DruckeSeitenbild(const Seitenbild& bild) override;
    void DruckAbgeschlossen() override;

    // The lines of a text document from its print items. Each item ends its line; a CR LF
    // inside an item starts a new line. The empty lines after the last line of text are
    // left out, so that they never start a page of their own.
    static std::vector<std::string> Textzeilen(const std::vector<std::string>& eintraege);

private:
    void SchliesseTextdokument();
    void Drucke();
    // Offers to save the documents from `ab` on as PDF, after `frage`.
    void BietePdfAn(const std::string& frage, std::size_t ab);
    void SpeicherePdf(const std::vector<Druckdokument>& dokumente);

    Drucksystem& system_;
    Oberflaeche& boxen_;
    Druckziel ziel_ = Druckziel::Standarddrucker;
    std::vector<std::string> eintraege_;  // items of the open text document
    std::vector<Druckdokument> dokumente_;
};

}  // namespace quellwart
