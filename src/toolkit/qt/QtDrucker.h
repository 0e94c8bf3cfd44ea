// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print system of the product. Documents are rendered with Qt into PDF, in the
// default font, inside a page frame: margins of at least 15 mm, or the printer's larger
// hardware margin, with the well, the date and "Seite N von M" in the margin band. A text
// document has one font size, made smaller only as far as its longest line needs to fit
// the frame. A print job is such a file handed to the system's print service, on the
// default printer's default paper; a PDF file is on the paper of the user's locale (A4,
// Letter in the US) and is written to a temporary file in the target folder and renamed
// over the target only once it is complete. After a print the jobs are followed in the
// background; what the printer reports is shown once the window is free for a box.

#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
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
    // Starts following the jobs just sent, for at most `Verfolgungsdauer`, and returns at
    // once. A report is shown as an "Achtung!" box once a page is shown and no box,
    // dialog or handler runs; a follow that still runs when this print system goes is
    // stopped, its report dropped.
    void VerfolgeAuftraege() override;
    static constexpr std::chrono::seconds Verfolgungsdauer{30};
    // Whether a follow runs or its report waits to be shown; whether a report waits.
    bool VerfolgtAuftraege() const { return !verfolgungen_.empty() || !berichte_.empty(); }
    bool BerichtWartet() const { return !berichte_.empty(); }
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

    // Takes the reports of the follows that have ended and shows the first that waits,
    // if the window is free for it.
    void Pruefe();
    // Whether a box may be shown now: a page is shown, no box or dialog is open, and the
    // event loop that runs is not one a handler waits in (it is at most `ebene` deep, the
    // depth at which the print handler ran).
    bool FensterFrei(int ebene) const;

    QtOberflaeche& ui_;
    CupsDruckdienst dienst_;
    PdfDateiwahl pdfDateiwahl_;
    Seitenkopf kopf_;
    struct Bericht {
        std::string text;
        int ebene;
    };
    std::deque<Bericht> berichte_;  // waiting to be shown, oldest first
    struct Verfolgung {
        std::unique_ptr<Auftragsverfolgung> lauf;
        int ebene;
    };
    std::vector<Verfolgung> verfolgungen_;  // the running follows, ended when this goes
    QTimer pruefer_;                        // while a follow runs or a report waits
};

}  // namespace quellwart
