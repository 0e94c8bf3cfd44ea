// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print system that records what it is given, for tests and the scenario runner. By
// default every document prints and every PDF file is saved; the file choice gives
// "Brunnenbewertung.pdf" without asking. Tests and the runner's `printer` step set a
// state or failures to play faults.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "schnittstellen/Drucker.h"

namespace quellwart {

class AufzeichnendesDrucksystem : public Drucksystem {
public:
    struct Pdf {
        std::string datei;
        std::vector<std::string> dokumente;  // the names, in order
    };

    // Why documents are no longer accepted: the printer refuses them, or the print
    // service has gone away (and is unreachable for the prints after).
    enum class Ablehnung { Drucker, DienstWeg };
    static constexpr std::string_view DruckerLehntAb = "Der Drucker hat den Auftrag nicht angenommen.";
    static constexpr std::string_view DienstWeg = "Der Druckdienst ist nicht mehr erreichbar.";
    static constexpr std::string_view DatentraegerVoll = "Auf dem Datenträger ist kein Platz mehr frei.";
    static constexpr std::string_view PdfName = "Brunnenbewertung.pdf";

    // A state for the prints that follow; every document is accepted again.
    void SetzeBereitschaft(Druckbereitschaft neu) {
        bereitschaft = neu;
        annehmen_.reset();
    }
    // The print system is ready; `anzahl` more documents are accepted, every later one
    // is refused for the given reason.
    void LehneAbNach(std::uint32_t anzahl, Ablehnung grund) {
        bereitschaft = Druckbereitschaft::Bereit;
        annehmen_ = anzahl;
        ablehnung_ = grund;
    }

    Druckbereitschaft Bereitschaft() override { return bereitschaft; }
    std::string Sende(const Druckdokument& dokument) override {
        const auto fehler = sendefehler.find(versuche++);
        if (fehler != sendefehler.end())
            return fehler->second;
        if (annehmen_ && *annehmen_ == 0) {
            if (ablehnung_ == Ablehnung::DienstWeg) {
                bereitschaft = Druckbereitschaft::DienstNichtErreichbar;
                return std::string(DienstWeg);
            }
            return std::string(DruckerLehntAb);
        }
        if (annehmen_)
            --*annehmen_;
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
    std::string pdfDatei{PdfName};
    std::string pdfFehler;
    std::function<void(const Pdf&)> beiPdf;  // called for every file saved (the scenario runner prints it)

    int versuche = 0;
    std::vector<std::string> gedruckt;  // names of the documents printed, in order
    std::vector<Pdf> pdfs;              // the files saved

private:
    std::optional<std::uint32_t> annehmen_;  // documents still accepted; none: every one
    Ablehnung ablehnung_ = Ablehnung::Drucker;
};

}  // namespace quellwart
