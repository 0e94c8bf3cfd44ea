// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print service of the test's own: a cupsd with its configuration, spool and unix
// socket in a temporary folder, CUPS_SERVER pointing there, and one queue "Pruefdrucker"
// whose device is a file in that folder (the PDF printer's driver, so it has paper sizes,
// without its backend, which would write into the system's folders), or a device that
// fails as a printer out of paper does. The system's cupsd and printer set-up are never
// used. Stopped and removed with the object.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace quellwart::testhilfe {

class PrivaterCupsd {
public:
    static constexpr const char* Warteschlange = "Pruefdrucker";

    // The cupsd binary; empty when cupsd is not installed.
    static QString Programm() {
        return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                              {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }

    PrivaterCupsd() {
        if (!ordner_.isValid())
            return;
        ordner_.setAutoRemove(true);
        // Filters run as an unprivileged user: they must reach the folder and its tmp.
        QFile::setPermissions(ordner_.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                  QFileDevice::ExeGroup);
        for (const char* unter : {"etc/ppd", "spool", "cache", "state", "tmp", "log", "home", "bin/backend"})
            QDir(ordner_.path()).mkpath(QString::fromLatin1(unter));
        QFile::setPermissions(Pfad("tmp"), QFileDevice::Permissions(0x7777));
        // The system's filters and helpers, and one backend of the test's own: a printer
        // that reports it is out of paper and fails every job, so that CUPS stops it.
        for (const QString& teil : QDir(QStringLiteral("/usr/lib/cups")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (teil != QLatin1String("backend"))
                QFile::link(QStringLiteral("/usr/lib/cups/") + teil, Pfad("bin/") + teil);
        Schreibe("bin/backend/stoerung",
                 QStringLiteral("#!/bin/sh\n[ $# -eq 0 ] && exit 0\ncat >/dev/null\n"
                                "echo 'STATE: +media-empty-error' >&2\necho 'ERROR: Out of paper' >&2\nexit 1\n"));
        QFile::setPermissions(Pfad("bin/backend/stoerung"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
        Schreibe("etc/cupsd.conf",
                 QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                                "DefaultAuthType None\nPreserveJobFiles Yes\n"
                                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n"
                                // For a queue on which no one may print.
                                "<Policy gesperrt>\n<Limit Create-Job Print-Job Send-Document>\n"
                                "AuthType Basic\nRequire user kein-solcher-nutzer\nOrder deny,allow\n</Limit>\n"
                                "<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                     .arg(Socket()));
        Schreibe("etc/cups-files.conf",
                 QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                "PageLog %1/log/page_log\nServerBin %1/bin\nFileDevice Yes\nSandboxing Relaxed\n")
                     .arg(ordner_.path()));
        Schreibe("etc/client.conf", QStringLiteral("ServerName %1\n").arg(Socket()));
        // The client side reads only this folder: no user or system lpoptions.
        qputenv("CUPS_SERVER", Socket().toLocal8Bit());
        qputenv("CUPS_SERVERROOT", Pfad("etc").toLocal8Bit());
        qputenv("HOME", Pfad("home").toLocal8Bit());
        bereit_ = Starte();
    }

    ~PrivaterCupsd() { Beende(); }
    PrivaterCupsd(const PrivaterCupsd&) = delete;
    PrivaterCupsd& operator=(const PrivaterCupsd&) = delete;

    bool Bereit() const { return bereit_; }
    QString Pfad(const char* unter) const { return ordner_.filePath(QString::fromLatin1(unter)); }
    QString Socket() const { return ordner_.filePath(QStringLiteral("cups.sock")); }

    bool Starte() {
        QFile::remove(Socket());
        cupsd_.setProgram(Programm());
        cupsd_.setArguments({QStringLiteral("-f"),
                             QStringLiteral("-c"),
                             Pfad("etc/cupsd.conf"),
                             QStringLiteral("-s"),
                             Pfad("etc/cups-files.conf")});
        cupsd_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        cupsd_.start();
        if (!cupsd_.waitForStarted(10000))
            return false;
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 20000) {
            if (QFileInfo::exists(Socket()) && Befehl("lpstat", {QStringLiteral("-r")}).contains("is running"))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // Ends the print service at once, as a crash would.
    void Beende() {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
        Signal(SIGCONT);
        cupsd_.kill();
        cupsd_.waitForFinished(10000);
    }
    void Halte() { Signal(SIGSTOP); }
    void LassWeiter() { Signal(SIGCONT); }

    // The device of a printer out of paper.
    static constexpr const char* OhnePapier = "stoerung://ohne-papier";

    // The queue, the default printer, with `papier` as its default paper; its device a
    // file, or `geraet`.
    bool RichteEin(const QString& papier = QStringLiteral("A4"), bool standard = true, const QString& geraet = {}) {
        Befehl("lpadmin",
               {QStringLiteral("-p"),
                QString::fromLatin1(Warteschlange),
                QStringLiteral("-E"),
                QStringLiteral("-v"),
                geraet.isEmpty() ? QStringLiteral("file://") + Pfad("ausgabe") : geraet,
                QStringLiteral("-P"),
                QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"),
                QStringLiteral("-o"),
                QStringLiteral("PageSize=") + papier});
        if (standard)
            Befehl("lpadmin", {QStringLiteral("-d"), QString::fromLatin1(Warteschlange)});
        return Befehl("lpstat", {QStringLiteral("-p"), QString::fromLatin1(Warteschlange)}).contains(Warteschlange);
    }

    // A CUPS tool by its path: from PATH, else from /usr/sbin or /sbin, where Debian keeps
    // lpadmin, cupsenable, cupsdisable and cupsreject, outside a normal user's PATH.
    static QString Werkzeug(const char* programm) {
        const QString name = QString::fromLatin1(programm);
        QString pfad = QStandardPaths::findExecutable(name);
        if (pfad.isEmpty())
            pfad = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        return pfad.isEmpty() ? name : pfad;
    }

    // Runs a CUPS client command against this print service; its standard output.
    static QString Befehl(const char* programm, const QStringList& argumente) {
        QProcess befehl;
        befehl.start(Werkzeug(programm), argumente);
        if (!befehl.waitForFinished(30000))
            return {};
        return QString::fromUtf8(befehl.readAllStandardOutput());
    }

    // The job ids of the queue that CUPS reports, all or only the completed ones.
    QStringList Auftraege(const char* welche = "all") const {
        QStringList ids;
        const QString liste = Befehl("lpstat",
                                     {QStringLiteral("-W"),
                                      QString::fromLatin1(welche),
                                      QStringLiteral("-o"),
                                      QString::fromLatin1(Warteschlange)});
        for (const QString& zeile : liste.split(u'\n'))
            if (zeile.startsWith(QString::fromLatin1(Warteschlange) + u'-'))
                ids << zeile.section(u' ', 0, 0);
        return ids;
    }

private:
    // To this cupsd only: without a process, a pid of 0 would signal the whole process
    // group, the test runner and the other tests' print services with it.
    void Signal(int signal) {
        if (const qint64 pid = cupsd_.processId(); pid > 0)
            ::kill(static_cast<pid_t>(pid), signal);
    }

    void Schreibe(const char* datei, const QString& inhalt) {
        QFile f(Pfad(datei));
        if (f.open(QIODevice::WriteOnly))
            f.write(inhalt.toUtf8());
    }

    QTemporaryDir ordner_{QDir::tempPath() + QStringLiteral("/quellwart-cupsd-XXXXXX")};
    QProcess cupsd_;
    bool bereit_ = false;
};

}  // namespace quellwart::testhilfe
