#pragma once
// The system's print service (CUPS) as the product's printer uses it: whether a default
// printer is there, its default paper and printable area, handing it a PDF file as a
// print job, and following the jobs for a short while. The calls into CUPS live in the
// print module (see CupsModul.h), opened on the first use; a module or CUPS library that
// cannot be loaded is a print service that is not reachable. Every request waits at most
// a few seconds, so a print service that hangs never freezes the window for long.

#include <QLibrary>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "schnittstellen/Drucker.h"
#include "toolkit/qt/CupsModul.h"

namespace quellwart {

class CupsDruckdienst {
public:
    // `modul`: the print module's file; empty: the one installed with the program.
    explicit CupsDruckdienst(int zeitlimitMs = 3000, QString modul = {});
    ~CupsDruckdienst();
    CupsDruckdienst(const CupsDruckdienst&) = delete;
    CupsDruckdienst& operator=(const CupsDruckdienst&) = delete;

    // Connects to the print service and looks up the default printer and its paper.
    Druckbereitschaft Verbinde();
    // The default printer's default paper with its printable area; empty when unknown.
    const std::optional<QPageLayout>& Seitenlayout() const { return layout_; }
    QString Druckername() const;
    // Hands the PDF file to the default printer as one job on its default paper. Empty
    // when the job was accepted, otherwise the reason, in German.
    std::string Sende(const QString& pdfDatei, const QString& titel);
    // Follows the jobs accepted since `Verbinde` for at most `dauerMs` (less once all are
    // done), off the window's thread; the window is repainted meanwhile. Empty when no
    // job was stopped, otherwise what the printer reports, in German.
    std::string Verfolge(int dauerMs);
    void Trenne();

    // The print module installed with the program, beside the program's folder.
    static QString InstalliertesModul();

private:
    bool LadeModul();

    int zeitlimitMs_;
    QString modul_;
    QLibrary bibliothek_;
    std::unique_ptr<cupsmodul::Verbindung> verbindung_;
    std::optional<QPageLayout> layout_;
    std::vector<std::pair<int, QString>> auftraege_;  // accepted jobs: id and title
};

}  // namespace quellwart
