// SPDX-License-Identifier: GPL-3.0-or-later
// The bare side of the start-up: a Qt Widgets program that shows the program's start page
// rebuilt with plain widgets (bench/Rein.cpp) from a file of the benchmark holding only
// that page, and nothing else. Startmeldung.cpp reports when it is painted.
//
//   quellwart-bench-start-rein VORLAGEN.json

#include <QApplication>

#include "Rein.h"
#include "Vorlage.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    bench::Vorlagen vorlagen;
    if (argc < 2 || !vorlagen.Laden(QString::fromLocal8Bit(argv[1])))
        return 1;
    bench::Rein rein(vorlagen, QString());
    rein.Starten();
    return QApplication::exec();
}
