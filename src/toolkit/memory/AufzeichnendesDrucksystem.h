#pragma once
// A print system that records what it is given, for tests and the scenario runner. By
// default every document prints and every PDF file is saved; the file choice gives
// "Brunnenbewertung.pdf" without asking. Tests set a state or failures to play faults.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dialogue/Drucker.h"

namespace quellwart {

class AufzeichnendesDrucksystem : public Drucksystem {
public:
    struct Pdf {
        std::string datei;
        std::vector<std::string> dokumente;  // the names, in order
    };

    Druckbereitschaft Bereitschaft() override { return bereitschaft; }
    std::string Sende(const Druckdokument& dokument) override {
        const auto fehler = sendefehler.find(versuche++);
        if (fehler != sendefehler.end())
            return fehler->second;
        gedruckt.push_back(dokument.name);
        return {};
    }
    std::string WaehlePdfDatei() override { return pdfDatei; }
    std::string SpeicherePdf(const std::string& datei, const std::vector<Druckdokument>& dokumente) override {
        Pdf pdf{datei, {}};
        for (const auto& dokument : dokumente)
            pdf.dokumente.push_back(dokument.name);
        if (!pdfFehler.empty())
            return pdfFehler;
        if (beiPdf)
            beiPdf(pdf);
        pdfs.push_back(std::move(pdf));
        return {};
    }

    Druckbereitschaft bereitschaft = Druckbereitschaft::Bereit;
    std::map<int, std::string> sendefehler;  // by the number of the send attempt, from 0
    std::string pdfDatei = "Brunnenbewertung.pdf";
    std::string pdfFehler;
    std::function<void(const Pdf&)> beiPdf;  // called for every file saved (the scenario runner prints it)

    int versuche = 0;
    std::vector<std::string> gedruckt;  // names of the documents printed, in order
    std::vector<Pdf> pdfs;              // the files saved
};

}  // namespace quellwart
