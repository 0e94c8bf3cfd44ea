// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Programm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <cstdio>
#include <optional>
#include <vector>

#include "schnittstellen/Ablaufmeldungen.h"
#include "dialogue/Dialog.h"
#include "evaluation/Auswertungsseiten.h"
#include "model/AuswertungSeite.h"
#include "evaluation/Druckablauf.h"
#include "model/Antworten.h"
#include "toolkit/qt/QtDrucker.h"
#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Uebersetzung.h"
#include "toolkit/qt/Wiederherstellung.h"
#include "toolkit/qt/datei/QtJsondateien.h"

namespace quellwart {

namespace {

// The icon travels inside the program, so the windows carry it also when it is not
// installed.
void SetzeSymbol() {
    QIcon symbol;
    for (const int groesse : {16, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbole/%1x%1/apps/" QUELLWART_ID ".png").arg(groesse));
    QApplication::setWindowIcon(symbol);
}

// Reading the icon loads every image-format plug-in of Qt, which the first page does not
// need: the icon is set once the first window has been painted, and the window manager
// shows it a moment later.
class SymbolNachErstemBild : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && objekt->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &SetzeSymbol, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void RichteProgrammEin(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quellwart"));
    QApplication::setApplicationVersion(QStringLiteral(QUELLWART_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Quellwart"));
    // The desktop entry of the same name: window managers and docks group the windows under
    // its name and icon (Wayland app id, _GTK_APPLICATION_ID on X11).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUELLWART_ID));
    app.installEventFilter(new SymbolNachErstemBild(&app));
    // Pages are hidden and shown all the time; the program ends only through its own
    // end action, never because no window happens to be visible.
    QApplication::setQuitOnLastWindowClosed(false);
    LadeDeutscheUebersetzung(app);
}

const char* Programmversion() { return QUELLWART_VERSION; }

namespace {

// The print system as the print flow sees it: the product's, but a PDF file goes to the
// name given in advance instead of a save dialog when one is set, and the outcome of
// saving it is kept.
class Berichtsdrucksystem : public Drucksystem {
public:
    explicit Berichtsdrucksystem(Drucksystem& innen) : innen_(innen) {}
    Druckbereitschaft Bereitschaft() override { return innen_.Bereitschaft(); }
    std::string Sende(const Druckdokument& dokument) override { return innen_.Sende(dokument); }
    std::string WaehlePdfDatei() override { return pdfDatei.empty() ? innen_.WaehlePdfDatei() : pdfDatei; }
    std::string SpeicherePdf(const std::string& datei, const std::vector<Druckdokument>& dokumente) override {
        std::string fehler = innen_.SpeicherePdf(datei, dokumente);
        gespeichert = fehler.empty();
        return fehler;
    }
    void DruckBeendet() override { innen_.DruckBeendet(); }
    void SetzeSeitenkopf(const Seitenkopf& kopf) override { innen_.SetzeSeitenkopf(kopf); }

    std::string pdfDatei;
    std::optional<bool> gespeichert;

private:
    Drucksystem& innen_;
};

Seitenkopf KopfVon(const Brunnendaten& brunnen) { return {brunnen.bezeichnung, AnzeigeDatum(brunnen.datum)}; }

}  // namespace

struct Programm::Teile {
    Erhebung erhebung;
    QtOberflaeche ui;
    QtDrucker qtDrucker{ui};
    Berichtsdrucksystem drucksystem{qtDrucker};
    Druckablauf drucker{drucksystem, ui};
    QtJsondateien dateien;
    Dialog dialog{erhebung, ui, drucker};
    Auswertungsseiten auswertung{dialog};
    std::unique_ptr<Wiederherstellung> sicherung;
};

Programm::Programm(bool wiederherstellung) : teile_(std::make_unique<Teile>()) {
    Teile& t = *teile_;
    t.ui.beiProgrammende = [] { QCoreApplication::quit(); };
    t.dialog.SetzeJsondateien(&t.dateien);
    if (wiederherstellung)
        t.sicherung = std::make_unique<Wiederherstellung>(t.dateien);
    t.dialog.beiAenderung = [&t](const Bewertungsstand* stand) {
        // Every printed page names the well and the date of the survey printed.
        t.drucksystem.SetzeSeitenkopf(KopfVon(stand ? stand->brunnen : Brunnendaten{}));
        if (!t.sicherung)
            return;
        if (stand)
            t.sicherung->Geaendert(*stand);
        else
            t.sicherung->Beendet();
    };
}

Programm::~Programm() = default;

QtOberflaeche& Programm::Oberflaeche() { return teile_->ui; }
Dialog& Programm::Dialogablauf() { return teile_->dialog; }
Wiederherstellung* Programm::Sicherung() { return teile_->sicherung.get(); }

void Programm::BenennePdf(const std::string& datei) { teile_->drucksystem.pdfDatei = datei; }

bool Programm::PdfGespeichert() const { return teile_->drucksystem.gespeichert.value_or(false); }

void Programm::Starte(const std::string& datei) {
    Teile& t = *teile_;
    t.dialog.ProgrammStart();
    if (t.sicherung) {
        if (!t.sicherung->Ein())
            t.dialog.Meldung(WiederherstellungAus(t.sicherung->Ausgeschaltet().toStdString()), texte::TitelAchtung);
        t.sicherung->beiAbschaltung = [&t](const std::string& meldung) {
            t.dialog.Meldung(meldung, texte::TitelAchtung);
        };
    }
    if (!datei.empty()) {
        t.dialog.Oeffne(datei);
        return;
    }
    if (!t.sicherung)
        return;
    auto angebot = t.sicherung->Angebotene();
    if (!angebot)
        return;
    const QString zeitpunkt = angebot->geaendert.toString(QStringLiteral("dd.MM.yyyy 'um' HH:mm 'Uhr'"));
    if (t.dialog.JaNein(Wiederherstellungsfrage(angebot->stand, zeitpunkt.toStdString()), texte::TitelFrage)) {
        const Bewertungsstand stand = angebot->stand;
        t.sicherung->Uebernimm(std::move(*angebot));
        t.dialog.Uebernimm(stand);
    } else {
        t.sicherung->Verwirf(std::move(*angebot));
    }
}

int SchreibeBericht(const std::string& pdf, const std::string& datei) {
    Programm programm(false);
    // Every message goes to standard error; no box is shown.
    std::vector<std::string> meldungen;
    programm.Oberflaeche().zeigeBox = [&meldungen](QMessageBox& box) {
        meldungen.push_back(box.text().toStdString());
        box.button(box.button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok)->click();
    };
    const auto melde = [&meldungen] {
        for (const auto& m : meldungen)
            std::fprintf(stderr, "quellwart: %s\n", m.c_str());
    };
    programm.Starte();
    Dialog& dialog = programm.Dialogablauf();
    if (!dialog.Oeffne(datei) || !dialog.Auswerten()) {
        melde();
        return BerichtFehlerhaft;
    }
    meldungen.clear();
    programm.BenennePdf(pdf);
    dialog.Klick(Seite::Auswertung, auswertung::KnopfPdf);
    if (!programm.PdfGespeichert()) {
        melde();
        return BerichtNichtGeschrieben;
    }
    return BerichtErfolg;
}

}  // namespace quellwart
