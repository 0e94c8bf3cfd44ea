#pragma once
// The print system of the product. Documents are rendered with Qt into PDF, in the
// default font; a print job is such a file handed to the system's print service, on the
// default printer's default paper and printable area; a PDF file the user saves is
// written to a temporary file in the target folder and renamed over the target only
// once it is complete.

#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "dialogue/Drucker.h"
#include "toolkit/qt/CupsDruckdienst.h"

class QPdfWriter;
class QWidget;

namespace quellwart {

class QtOberflaeche;

class QtDrucker : public Drucksystem {
public:
    // Asks for the name of the PDF file; an empty name: the user cancelled.
    using PdfDateiwahl = std::function<QString()>;

    // The page images are rendered from the page widgets of `ui`.
    explicit QtDrucker(QtOberflaeche& ui, int zeitlimitMs = 3000);

    // Default: the save dialog (see `PdfOrdner`).
    void SetzePdfDateiwahl(PdfDateiwahl wahl) { pdfDateiwahl_ = std::move(wahl); }

    Druckbereitschaft Bereitschaft() override;
    std::string Sende(const Druckdokument& dokument) override;
    std::string WaehlePdfDatei() override;
    std::string SpeicherePdf(const std::string& datei, const std::vector<Druckdokument>& dokumente) override;
    void DruckBeendet() override { dienst_.Trenne(); }

    // Where the save dialog opens: the user's documents folder, else the home folder.
    static QString PdfOrdner();

private:
    // Renders the documents, each from a new page; false when the writer failed.
    bool Zeichne(QPdfWriter& schreiber, const std::vector<Druckdokument>& dokumente) const;

    QtOberflaeche& ui_;
    CupsDruckdienst dienst_;
    PdfDateiwahl pdfDateiwahl_;
};

}  // namespace quellwart
