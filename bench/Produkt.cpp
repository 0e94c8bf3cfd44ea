// SPDX-License-Identifier: GPL-3.0-or-later
#include "Produkt.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include "dialogue/Dialog.h"
#include "evaluation/Auswertungsseiten.h"
#include "model/Antworten.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Wiederherstellung.h"
#include "toolkit/qt/datei/QtJsondateien.h"

// Where the print flow is a part of its own in front of the Qt print system, the program
// is put together with it, as its main function does.
#if __has_include("evaluation/Druckablauf.h")
#include "evaluation/Druckablauf.h"
#define QUELLWART_BENCH_DRUCKABLAUF 1
#endif

namespace bench {

namespace {

// The PDF file named in advance instead of the save dialog. The benchmark points the print
// service at a socket that does not exist, so the program finds no printer and offers to
// save a PDF file; that question is answered like every other box. Checked at compile
// time, so that a printer without this setting still builds the benchmark (which then
// skips printing).
template <class D>
bool DruckeInDatei(D& drucker, const QString& datei) {
    if constexpr (requires { drucker.SetzePdfDateiwahl([datei] { return datei; }); }) {
        drucker.SetzePdfDateiwahl([datei] { return datei; });
        return true;
    } else {
        return false;
    }
}

}  // namespace

struct Produkt::Teile {
    quellwart::Erhebung erhebung;
    quellwart::QtOberflaeche ui;
    quellwart::QtDrucker drucksystem{ui};
#ifdef QUELLWART_BENCH_DRUCKABLAUF
    quellwart::Druckablauf drucker{drucksystem, ui};
#else
    quellwart::QtDrucker& drucker = drucksystem;
#endif
    quellwart::Dialog dialog{erhebung, ui, drucker};
    quellwart::Auswertungsseiten auswertung{dialog};
    // Recovery after a crash as the program has it, written into a folder of its own.
    QTemporaryDir zustand;
    quellwart::QtJsondateien dateien;
    quellwart::Wiederherstellung sicherung{dateien, zustand.path()};
};

Produkt::Produkt(const QString& pdfDatei) : teile_(std::make_unique<Teile>()) {
    druckbar_ = DruckeInDatei(teile_->drucksystem, pdfDatei);
    teile_->dialog.beiAenderung = [t = teile_.get()](const quellwart::Bewertungsstand* stand) {
        if (stand)
            t->sicherung.Geaendert(*stand);
        else
            t->sicherung.Beendet();
    };
}

Produkt::~Produkt() = default;

void Produkt::Starten() { teile_->dialog.ProgrammStart(); }

QWidget* Produkt::Fenster(const QString& seite) const {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == seite && w->isVisible() && !w->property(ReinMarke).toBool())
            return w;
    return nullptr;
}

}  // namespace bench
