#pragma once
// The system's print service (CUPS) as the product's printer uses it: whether a default
// printer is there, its default paper and printable area, and handing it a PDF file as a
// print job. Every request waits at most a few seconds, so a print service that hangs
// never freezes the window for long; it is then reported as not reachable.

#include <QPageLayout>
#include <QString>

#include <optional>
#include <string>

#include "dialogue/Drucker.h"

typedef struct _http_s http_t;
typedef struct cups_dest_s cups_dest_t;

namespace quellwart {

class CupsDruckdienst {
public:
    explicit CupsDruckdienst(int zeitlimitMs = 3000) : zeitlimitMs_(zeitlimitMs) {}
    ~CupsDruckdienst() { Trenne(); }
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
    void Trenne();

private:
    void LiesPapier();

    int zeitlimitMs_;
    http_t* http_ = nullptr;
    cups_dest_t* ziel_ = nullptr;
    std::string media_;  // the default media's name, e.g. "iso_a5_148x210mm"
    std::optional<QPageLayout> layout_;
};

}  // namespace quellwart
