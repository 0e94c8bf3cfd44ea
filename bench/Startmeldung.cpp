// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into each start-up binary of the benchmark: once the start page (the window
// called frmStart) has been painted and the program waits for input with nothing left
// to do, prints "bereit <ms>" (the monotonic clock, so that the benchmark subtracts the
// moment it started the process) and the number of shared objects mapped, then ends the
// process. Hooked in when the application object is made, so the program's own main
// function runs unchanged.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

double JetztMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Shared objects in the process's memory map, each file once.
int GeladeneBibliotheken() {
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> dateien;
    for (const QByteArray& zeile : karte.readAll().split('\n')) {
        const qsizetype pfad = zeile.indexOf('/');
        if (pfad >= 0 && zeile.contains(".so"))
            dateien.insert(zeile.mid(pfad));
    }
    return int(dateien.size());
}

class Startwache : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !gemalt_ && objekt->isWidgetType() &&
            static_cast<QWidget*>(objekt)->window()->objectName() == QLatin1String("frmStart")) {
            gemalt_ = true;
            // The painted image reaches the display when the paint pass ends; the next
            // time the event loop goes to sleep, the start is over.
            QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, [] {
                const double bereit = JetztMs();
                std::printf("bereit %.3f %d\n", bereit, GeladeneBibliotheken());
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool gemalt_ = false;
};

void Wache() { QCoreApplication::instance()->installEventFilter(new Startwache); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Wache)
