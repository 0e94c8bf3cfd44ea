// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recovery after a crash. While a survey runs, its state is written after every change,
// by a thread of its own so that no click waits for the disk (several changes while a
// write is under way: the newest is written next, once), in the format of a saved
// survey and atomically, to a recovery file of this program in
// the user's state folder ($XDG_STATE_HOME/quellwart/, by default
// ~/.local/state/quellwart/). Each running program has a file of its own, guarded by a
// lock file (QLockFile) that names the program's process: a file whose lock is held by a
// running program is never touched by another. The end of the survey removes the file;
// a crash, a kill or a power cut leave it, and the next start offers it. A lock left
// without a file (its program killed before its survey changed) is removed by the
// writing thread of the next program whose survey changes.

#include <QDateTime>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "model/Bewertungsdatei.h"
#include "model/Jsonwert.h"

namespace quellwart {

class Wiederherstellung {
public:
    // The state folder: $XDG_STATE_HOME/quellwart, else ~/.local/state/quellwart.
    static QString StandardOrdner();

    explicit Wiederherstellung(Jsondateien& dateien, const QString& ordner = StandardOrdner());
    // Writes what is still due; the file stays only while a survey runs.
    ~Wiederherstellung();
    Wiederherstellung(const Wiederherstellung&) = delete;
    Wiederherstellung& operator=(const Wiederherstellung&) = delete;

    // Whether recovery works: the folder can be written (and this program's lock is held
    // once its file is written).
    bool Ein() const { return lock_ != nullptr; }
    // What to tell the user once when it is off (the folder and why).
    QString Ausgeschaltet() const { return grund_; }
    // Called once, with the message, when recovery is or goes off.
    std::function<void(const std::string& meldung)> beiAbschaltung;

    // The survey of a program that no longer runs, the newest of them; this program holds
    // its lock until it is taken or removed.
    struct Angebot {
        QString datei;
        Bewertungsstand stand;
        QDateTime geaendert;
        std::shared_ptr<QLockFile> lock;
    };
    std::optional<Angebot> Angebotene();
    // The offer becomes this program's recovery file.
    void Uebernimm(Angebot angebot);
    // The offer's file is removed.
    void Verwirf(Angebot angebot);

    // The survey changed: its state is written by the writing thread.
    void Geaendert(const Bewertungsstand& stand);
    // The survey ended: its file goes.
    void Beendet();

    // This program's recovery file.
    QString Datei() const { return datei_; }
    // Returns once every change reported so far is written.
    void Warte();

private:
    void Abschalten(const QString& grund);
    void Schreibe();         // the writing thread
    void RaeumeAuf() const;  // by the writing thread, when it starts

    Jsondateien& dateien_;
    QString ordner_;
    QString datei_;
    std::shared_ptr<QLockFile> lock_;
    QString grund_;
    bool gesagt_ = false;
    bool laeuft_ = false;  // a survey runs; its file is kept
    QObject kontext_;      // where the writing thread's failure is reported

    // Shared with the writing thread, under `sperre_`.
    std::mutex sperre_;
    std::condition_variable signal_;
    std::optional<Bewertungsstand> faellig_;  // the newest state not yet written
    std::string ziel_;                        // the recovery file, as a path
    std::shared_ptr<QLockFile> zielLock_;     // its lock, taken before it is written
    bool schreibt_ = false;                   // a write is under way
    bool aus_ = false;                        // a write failed: nothing more is written
    bool ende_ = false;
    std::thread schreiber_;
};

}  // namespace quellwart
