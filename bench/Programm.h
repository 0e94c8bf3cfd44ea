// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One side of the comparison, as the benchmark drives it: started, then used only
// through its windows (found by object name) and their buttons.

#include <QString>

class QWidget;

namespace bench {

class Programm {
public:
    virtual ~Programm() = default;
    virtual QString Name() const = 0;
    // The start page is shown.
    virtual void Starten() = 0;
    // The shown window of that page; nullptr when there is none.
    virtual QWidget* Fenster(const QString& seite) const = 0;
    // False when the program cannot be made to print to a PDF file unasked.
    virtual bool KannDrucken() const { return true; }
};

// Marks the windows of the bare reference program, so that the program's windows of the
// same name are told apart from them.
inline constexpr const char* ReinMarke = "quellwartBenchRein";

}  // namespace bench
