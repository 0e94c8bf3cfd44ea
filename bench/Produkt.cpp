#include "Produkt.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QWidget>

#include "dialogue/Dialog.h"
#include "model/Antworten.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace bench {

namespace {

// No printer, and the PDF file named in advance, where the printer offers that; the
// printer then asks its one question (save as PDF?) in a message box, which the
// benchmark answers like every other box. Checked at compile time, so that a printer
// without these settings still builds the benchmark (which then skips printing).
template <class D>
bool DruckeInDatei(D& drucker, const QString& datei) {
    if constexpr (requires {
                      drucker.SetzeDruckersuche([] { return QPrinterInfo(); });
                      drucker.SetzePdfDateiwahl([datei] { return datei; });
                  }) {
        drucker.SetzeDruckersuche([] { return QPrinterInfo(); });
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
    quellwart::QtDrucker drucker{ui};
    quellwart::Dialog dialog{erhebung, ui, drucker};
};

Produkt::Produkt(const QString& pdfDatei) : teile_(std::make_unique<Teile>()) {
    druckbar_ = DruckeInDatei(teile_->drucker, pdfDatei);
}

Produkt::~Produkt() = default;

void Produkt::Starten() { teile_->dialog.ProgrammStart(); }

QWidget* Produkt::Fenster(const QString& seite) const {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == seite && w->isVisible() && !w->property(ReinMarke).toBool()) return w;
    return nullptr;
}

}  // namespace bench
