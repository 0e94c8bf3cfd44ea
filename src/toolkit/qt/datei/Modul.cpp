// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON files as a module that the scenario runner's model back end loads only when a
// scenario saves or opens a survey: that back end starts without loading Qt.

#include "toolkit/qt/datei/QtJsondateien.h"

extern "C" __attribute__((visibility("default"))) quellwart::Jsondateien* quellwart_jsondateien() {
    static quellwart::QtJsondateien dateien;
    return &dateien;
}
