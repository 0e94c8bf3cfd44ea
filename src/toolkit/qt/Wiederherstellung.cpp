// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/Wiederherstellung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace quellwart {

namespace {

constexpr const char* Endung = ".quellwart";

std::shared_ptr<QLockFile> Lock(const QString& datei) {
    auto lock = std::make_shared<QLockFile>(datei + QStringLiteral(".lock"));
    // Held as long as its program runs, however long that is: only a program that no
    // longer runs leaves a stale lock.
    lock->setStaleLockTime(0);
    return lock;
}

std::string Pfad(const QString& datei) { return QFile::encodeName(datei).toStdString(); }

}  // namespace

QString Wiederherstellung::StandardOrdner() {
    // Qt 6.4's QStandardPaths has no state location: the variable is read directly.
    QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    if (basis.isEmpty() || QDir::isRelativePath(basis))
        basis = QDir::homePath() + QStringLiteral("/.local/state");
    return basis + QStringLiteral("/quellwart");
}

Wiederherstellung::Wiederherstellung(Jsondateien& dateien, const QString& ordner) : dateien_(dateien), ordner_(ordner) {
    const QString name = QStringLiteral("sitzung-%1-%2")
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(QCoreApplication::applicationPid());
    datei_ = QDir(ordner_).filePath(name + QLatin1String(Endung));
    if (!QDir().mkpath(ordner_)) {
        Abschalten(QStringLiteral("Der Ordner „%1“ kann nicht angelegt werden").arg(ordner_));
        return;
    }
    // The folder must be writable; this program's own lock is taken by the writing
    // thread before it first writes the file (taking a lock writes it to the disk,
    // which the start need not wait for): until then there is no file to guard.
    if (!QFileInfo(ordner_).isWritable()) {
        Abschalten(QStringLiteral("In den Ordner „%1“ kann nicht geschrieben werden").arg(ordner_));
        return;
    }
    lock_ = Lock(datei_);
    ziel_ = Pfad(datei_);
    zielLock_ = lock_;
}

Wiederherstellung::~Wiederherstellung() {
    {
        const std::lock_guard halt(sperre_);
        ende_ = true;
    }
    signal_.notify_all();
    if (schreiber_.joinable())
        schreiber_.join();  // what is due is written first
    if (lock_ && !laeuft_)
        QFile::remove(datei_);
}

void Wiederherstellung::Abschalten(const QString& grund) {
    lock_.reset();
    {
        const std::lock_guard halt(sperre_);
        faellig_.reset();
        zielLock_.reset();
        aus_ = true;
    }
    grund_ = grund;
    if (!gesagt_ && beiAbschaltung) {
        gesagt_ = true;
        beiAbschaltung(WiederherstellungAus(grund.toStdString()));
    }
}

std::optional<Wiederherstellung::Angebot> Wiederherstellung::Angebotene() {
    if (!lock_)
        return std::nullopt;
    // The folder read once, without name filters (each would be a regular expression to
    // build) and unsorted: only the survey files are sorted, newest first.
    const QString eigene = QFileInfo(datei_).absoluteFilePath();
    QFileInfoList dateien;
    for (const QFileInfo& info : QDir(ordner_).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted))
        if (info.fileName().endsWith(QLatin1String(Endung)) && info.absoluteFilePath() != eigene)
            dateien.append(info);
    std::sort(dateien.begin(), dateien.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime zeitA = a.lastModified(), zeitB = b.lastModified();
        return zeitA != zeitB ? zeitA > zeitB : a.fileName() < b.fileName();
    });
    for (const QFileInfo& info : dateien) {  // newest first
        const QString datei = info.absoluteFilePath();
        auto lock = Lock(datei);
        if (!lock->tryLock(0))
            continue;  // its program still runs
        Bewertungsstand stand;
        if (!OeffneBewertung(dateien_, Pfad(datei), stand).empty())
            continue;  // not a survey this program can take; left as it is
        return Angebot{datei, stand, info.lastModified(), std::move(lock)};
    }
    return std::nullopt;
}

void Wiederherstellung::Uebernimm(Angebot angebot) {
    if (!lock_)
        return;
    Warte();
    QFile::remove(datei_);
    lock_ = std::move(angebot.lock);
    datei_ = angebot.datei;
    const std::lock_guard halt(sperre_);
    ziel_ = Pfad(datei_);
    zielLock_ = lock_;
}

void Wiederherstellung::Verwirf(Angebot angebot) {
    QFile::remove(angebot.datei);
    angebot.lock.reset();  // removes its lock file
}

void Wiederherstellung::Geaendert(const Bewertungsstand& stand) {
    if (!lock_)
        return;
    laeuft_ = true;
    {
        const std::lock_guard halt(sperre_);
        if (aus_)
            return;
        faellig_ = stand;
    }
    if (!schreiber_.joinable())
        schreiber_ = std::thread([this] { Schreibe(); });
    signal_.notify_all();
}

void Wiederherstellung::RaeumeAuf() const {
    // A lock without its survey file is left by a program that was killed or crashed
    // before its survey changed: once that program no longer runs, the lock is removed,
    // so that the folder does not fill with them. Taking a lock writes it to the disk,
    // which is why this is done by the writing thread, not while the program starts.
    const QString endung = QLatin1String(Endung);
    const QString lockEndung = endung + QStringLiteral(".lock");
    for (const QFileInfo& info : QDir(ordner_).entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        QString datei = info.absoluteFilePath();
        if (!datei.endsWith(lockEndung))
            continue;
        datei.chop(lockEndung.size() - endung.size());
        // A lock held by a running program, this one's too, is not taken; a stale one is
        // taken and given up, and so removed, at once.
        if (!QFileInfo::exists(datei))
            Lock(datei)->tryLock(0);
    }
}

void Wiederherstellung::Schreibe() {
    RaeumeAuf();
    std::unique_lock halt(sperre_);
    for (;;) {
        signal_.wait(halt, [this] { return ende_ || faellig_; });
        if (!faellig_)
            return;
        const Bewertungsstand stand = *std::exchange(faellig_, std::nullopt);
        const std::string ziel = ziel_;
        const std::shared_ptr<QLockFile> lock = zielLock_;
        schreibt_ = true;
        halt.unlock();
        // The file is written only under its lock (this program's own is taken before
        // the first write).
        const std::string fehler = lock && !lock->isLocked() && !lock->tryLock(0)
                                       ? std::string("ihre Sperrdatei kann nicht angelegt werden")
                                       : dateien_.Schreibe(ziel, AlsJson(stand));
        halt.lock();
        schreibt_ = false;
        if (!fehler.empty() && !aus_) {
            aus_ = true;
            faellig_.reset();
            // Said on the user-interface thread, once.
            const QString grund = QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden (%2)")
                                      .arg(QString::fromStdString(ziel), QString::fromStdString(fehler));
            QMetaObject::invokeMethod(
                &kontext_, [this, grund] { Abschalten(grund); }, Qt::QueuedConnection);
        }
        signal_.notify_all();
    }
}

void Wiederherstellung::Warte() {
    std::unique_lock halt(sperre_);
    signal_.wait(halt, [this] { return !faellig_ && !schreibt_; });
}

void Wiederherstellung::Beendet() {
    laeuft_ = false;
    {
        // Neither what is due nor a write under way may bring the file back.
        std::unique_lock halt(sperre_);
        faellig_.reset();
        signal_.wait(halt, [this] { return !schreibt_; });
    }
    if (lock_)
        QFile::remove(datei_);
}

}  // namespace quellwart
