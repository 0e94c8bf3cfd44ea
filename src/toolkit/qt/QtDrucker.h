#pragma once
// The print system of the product. Documents are rendered with Qt into PDF, in the
// default font, inside a page frame: margins of at least 15 mm, or the printer's larger
// hardware margin, with the well, the date and "Seite N von M" in the margin band. A text
// document has one font size, made smaller only as far as its longest line needs to fit
// the frame. A print job is such a file handed to the system's print service, on the
// default printer's default paper; a PDF file is on the paper of the user's locale (A4,
// Letter in the US) and is written to a temporary file in the target folder and renamed
// over the target only once it is complete.

#include <QLocale>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "schnittstellen/Drucker.h"
#include "toolkit/qt/CupsDruckdienst.h"

class QPainter;
class QPdfWriter;
class QWidget;

namespace quellwart {

class QtOberflaeche;

class QtDrucker : public Drucksystem {
public:
    // Asks for the name of the PDF file; an empty name: the user cancelled.
    using PdfDateiwahl = std::function<QString()>;

    // The page images are rendered from the page widgets of `ui`.
    // `cupsModul`: the print module's file; empty: the one installed with the program.
    explicit QtDrucker(QtOberflaeche& ui, int zeitlimitMs = 3000, const QString& cupsModul = {});

    // Default: the save dialog (see `PdfOrdner`).
    void SetzePdfDateiwahl(PdfDateiwahl wahl) { pdfDateiwahl_ = std::move(wahl); }

    Druckbereitschaft Bereitschaft() override;
    std::string Sende(const Druckdokument& dokument) override;
    std::string WaehlePdfDatei() override;
    std::string SpeicherePdf(const std::string& datei, const std::vector<Druckdokument>& dokumente) override;
    std::string VerfolgeAuftraege() override;
    void DruckBeendet() override { dienst_.Trenne(); }
    void SetzeSeitenkopf(const Seitenkopf& kopf) override { kopf_ = kopf; }

    // The paper of PDF files for a locale's measurement system.
    static QPageSize PdfPapier(QLocale::MeasurementSystem masse);
    // The page frame on `papier` whose printable area is `geraeteraender` (mm).
    static QPageLayout Seitenrahmen(const QPageSize& papier, const QMarginsF& geraeteraender = {});

    // Where the save dialog opens: the user's documents folder, else the home folder.
    static QString PdfOrdner();

private:
    // Renders the documents, each from a new page; false when the writer failed.
    bool Zeichne(QPdfWriter& schreiber, const std::vector<Druckdokument>& dokumente) const;
    void ZeichneRand(QPainter& maler, const QRectF& seite, const QRectF& rahmen, int nummer, int seiten) const;

    QtOberflaeche& ui_;
    CupsDruckdienst dienst_;
    PdfDateiwahl pdfDateiwahl_;
    Seitenkopf kopf_;
    int verfolgungMs_;
};

}  // namespace quellwart
