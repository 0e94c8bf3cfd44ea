// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's print service (CUPS) as the product's printer uses it: whether a default
// printer is there, its default paper and printable area, handing it a PDF file as a
// print job, and following the jobs for a short while in the background. The calls into
// CUPS live in the print module (see CupsModul.h), opened on the first use; a module or
// CUPS library that cannot be loaded is a print service that is not reachable. Every
// request waits at most a few seconds, so a print service that hangs never freezes the
// window for long.

#include <QLibrary>
#include <QPageLayout>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "schnittstellen/Drucker.h"
#include "toolkit/qt/CupsModul.h"

namespace quellwart {

// Follows the jobs of one print on a thread of its own, over the connection they were
// sent on: asks where they stand every half second for at most `dauer`, less once
// `BefundDerAuftraege` finds nothing more to learn.
class Auftragsverfolgung {
public:
    // `auftraege`: the jobs' ids and titles, in the order they were sent.
    Auftragsverfolgung(std::unique_ptr<cupsmodul::Verbindung> verbindung,
                       std::string drucker,
                       std::vector<std::pair<int, std::string>> auftraege,
                       std::chrono::milliseconds dauer);
    // Stops the follow: a request that runs gives up within about a second, the thread
    // is joined.
    ~Auftragsverfolgung();
    Auftragsverfolgung(const Auftragsverfolgung&) = delete;
    Auftragsverfolgung& operator=(const Auftragsverfolgung&) = delete;

    bool Beendet() const { return beendet_.load(std::memory_order_acquire); }
    // Once it has ended: what to tell the user, in German; empty: nothing.
    const std::string& Bericht() const { return bericht_; }

private:
    void Folge(const std::stop_token& halt);

    std::unique_ptr<cupsmodul::Verbindung> verbindung_;
    const std::string drucker_;
    const std::vector<std::pair<int, std::string>> auftraege_;
    const std::chrono::milliseconds dauer_;
    std::string bericht_;  // written by the thread before it sets beendet_
    std::atomic<bool> beendet_ = false;
    std::mutex mutex_;
    std::condition_variable_any wecker_;
    std::jthread faden_;  // last, so that it starts once everything else is there
};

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
    // Hands the jobs accepted since `Verbinde`, with the connection they went over, to a
    // follow of their own for at most `dauer`, and returns at once; the next `Verbinde`
    // opens a new connection. Empty when no job was accepted.
    std::unique_ptr<Auftragsverfolgung> Verfolge(std::chrono::milliseconds dauer);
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
    std::vector<std::pair<int, std::string>> auftraege_;  // accepted jobs: id and title
};

}  // namespace quellwart
