// SPDX-License-Identifier: GPL-3.0-or-later
// The widget tests need one QApplication for the whole run (offscreen platform unless
// another one is set), with the German translation the program installs.

#include <QApplication>

#include <gtest/gtest.h>

#include "toolkit/qt/Uebersetzung.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    quellwart::LadeDeutscheUebersetzung(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
