// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/QtOberflaeche.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>

#include "schnittstellen/Seitenaufbau.h"
#include "toolkit/qt/Eingabesperre.h"
#include "toolkit/qt/QtSeite.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart {

namespace {

std::size_t Index(Seite seite) { return static_cast<std::size_t>(seite); }

}  // namespace

QtOberflaeche::QtOberflaeche() : beiProgrammende([] { QCoreApplication::quit(); }) {}

QtOberflaeche::~QtOberflaeche() {
    for (auto*& seite : seiten_) {
        delete seite;
        seite = nullptr;
    }
    for (auto& seite : verworfen_)
        delete seite.data();
}

namespace {

// The native window of a page, created if it has none yet.
QWindow* Fensterhandle(QWidget& fenster) {
    fenster.winId();
    return fenster.windowHandle();
}

}  // namespace

QtSeite* QtOberflaeche::Finde(Seite seite) const { return seiten_[Index(seite)]; }

QtSeite& QtOberflaeche::Vorhanden(Seite seite) const {
    QtSeite* s = Finde(seite);
    if (!s)
        qFatal("page %s does not exist", SeitenName(seite).data());
    return *s;
}

void QtOberflaeche::Erzeugen(Seite seite) {
    if (Finde(seite))
        return;
    auto* fenster = new QtSeite(Aufbau(seite));
    seiten_[Index(seite)] = fenster;
    // The user's input reaches the dialogue only from the front page and only for a
    // control that is visible on it. Anything else is dropped here: a second key or
    // click that Qt delivers to a page the first one has just hidden, input to a page
    // behind another, events of a page discarded meanwhile, and all input while a
    // handler runs. The handler itself runs under the input lock.
    const QPointer<QtSeite> wache(fenster);
    fenster->beiKlick = [this, seite, wache](std::string_view element) {
        if (empfaenger_ && NimmtEingabeAn(seite, wache) && wache->Bedienbar(element))
            Behandle([&] { empfaenger_->Klick(seite, element); });
    };
    fenster->nimmtEingabeAn = [this, seite, wache] { return NimmtEingabeAn(seite, wache); };
    fenster->beiEingabe = [this, seite, wache](std::string_view element, std::string_view text) {
        if (empfaenger_ && NimmtEingabeAn(seite, wache))
            empfaenger_->Eingabe(seite, element, text);
    };
    fenster->beiSchliessen = [this, seite, wache] {
        if (empfaenger_ && NimmtEingabeAn(seite, wache))
            Behandle([&] { empfaenger_->Schliessen(seite); });
    };
    // The window manager may activate a page that is not in front (it stacked it above
    // the front page, or the user clicked it): the front page comes to the front again,
    // so that the page the user sees is always the one that takes input.
    fenster->beiAktivierung = [this, seite, wache] {
        if (Eingabesperre::Aktiv() || !wache || !wache->isVisible() || NimmtEingabeAn(seite, wache))
            return;
        QTimer::singleShot(0, wache, [this] {
            if (QWidget* vorne = Vorderstes(); vorne && !vorne->isActiveWindow() && !Eingabesperre::Aktiv())
                HoleNachVorn();
        });
    };
    if (empfaenger_)
        empfaenger_->Laden(seite);
}

void QtOberflaeche::Zeigen(Seite seite) {
    QtSeite& fenster = Vorhanden(seite);
    if (fenster.testAttribute(Qt::WA_DontShowOnScreen)) {
        // Never on screen (the print page): no place among the windows, no focus.
        fenster.show();
        folge_.Gezeigt(seite);
        return;
    }
    // Where no window manager maximises windows, the page still covers the screen.
    if (!fenster.isVisible() && !fenster.isMaximized())
        fenster.resize(fenster.screen()->availableGeometry().size());
    // A page shown over another that stays on screen (the summary over the evaluation
    // page) is transient for it, so that the window manager keeps it above.
    QWidget* darunter = nullptr;
    const auto& gezeigt = folge_.Folge();
    for (auto it = gezeigt.rbegin(); it != gezeigt.rend() && !darunter; ++it)
        if (QtSeite* f = Finde(*it); f && f != &fenster && f->isVisible())
            darunter = f;
    QWindow* handle = Fensterhandle(fenster);
    if (darunter && darunter->windowHandle()->transientParent() == handle)
        darunter->windowHandle()->setTransientParent(nullptr);  // it was above, now below
    handle->setTransientParent(darunter ? darunter->windowHandle() : nullptr);
    fenster.showMaximized();
    fenster.raise();
    fenster.activateWindow();
    fenster.ZeigeFokus();
    folge_.Gezeigt(seite);
}

void QtOberflaeche::Verbergen(Seite seite) {
    QtSeite& fenster = Vorhanden(seite);
    const bool warVorne = &fenster == Vorderstes();
    fenster.hide();
    folge_.Weg(seite);
    LoeseVon(fenster);
    if (warVorne)
        HoleNachVorn();
}

void QtOberflaeche::HoleNachVorn() {
    // The page in front now is in front on screen too, and takes the keyboard.
    if (QWidget* vorne = Vorderstes()) {
        vorne->raise();
        vorne->activateWindow();
    }
}

void QtOberflaeche::Behandle(const std::function<void()>& handler) {
    {
        const Eingabesperre sperre;
        ++laufendeHandler_;
        struct Ende {
            int& zaehler;
            ~Ende() { --zaehler; }
        } ende{laufendeHandler_};
        handler();
    }
    if (laufendeHandler_ == 0 && tastaturZurueckOffen_) {
        tastaturZurueckOffen_ = false;
        GibTastaturZurueck();
    }
}

void QtOberflaeche::GibTastaturZurueck() {
    // Inside a handler the page takes no input before the handler ends, and another box
    // or dialog may follow at once (the questions before printing, the box that names
    // the PDF file): the keyboard goes back once, when the handler ends, rather than to
    // the page between the boxes, where a screen reader would announce it each time.
    if (laufendeHandler_ > 0) {
        tastaturZurueckOffen_ = true;
        return;
    }
    QWidget* vorne = Vorderstes();
    if (!vorne || !vorne->isVisible() || QApplication::activeModalWidget())
        return;
    if (QWidget* aktiv = QApplication::activeWindow(); aktiv == vorne || (aktiv && aktiv->isVisible()))
        return;
    HoleNachVorn();
}

void QtOberflaeche::LoeseVon(QWidget& verborgen) {
    // A page that was transient for the page now hidden stays above the shown page
    // below it, or stands on its own.
    QWindow* weg = verborgen.windowHandle();
    if (!weg)
        return;
    const auto& gezeigt = folge_.Folge();
    for (QtSeite* s : seiten_) {
        if (!s || !s->windowHandle() || s->windowHandle()->transientParent() != weg)
            continue;
        QWidget* darunter = nullptr;
        const auto platz = std::find_if(gezeigt.begin(), gezeigt.end(), [&](Seite g) { return Finde(g) == s; });
        for (auto it = platz; platz != gezeigt.end() && it != gezeigt.begin();)
            if (QtSeite* f = Finde(*--it); f && f->isVisible()) {
                darunter = f;
                break;
            }
        s->windowHandle()->setTransientParent(darunter ? darunter->windowHandle() : nullptr);
    }
}

void QtOberflaeche::Zerstoeren(Seite seite) {
    // A page may be discarded from inside its own close event, one of its own click
    // handlers or while a message box over it runs: it is gone for the dialogue at once,
    // its window is deleted once no handler and no box runs any more.
    QtSeite* fenster = Finde(seite);
    if (!fenster)
        return;
    const bool warVorne = fenster == Vorderstes();
    seiten_[Index(seite)] = nullptr;
    folge_.Weg(seite);
    fenster->hide();
    LoeseVon(*fenster);
    if (warVorne)
        HoleNachVorn();
    std::erase_if(verworfen_, [](const QPointer<QtSeite>& s) { return s.isNull(); });
    verworfen_.emplace_back(fenster);
    Eingabesperre::NachFreigabeLoeschen(fenster);
}

bool QtOberflaeche::Existiert(Seite seite) const { return Finde(seite) != nullptr; }

bool QtOberflaeche::Sichtbar(Seite seite) const {
    const QtSeite* fenster = Finde(seite);
    return fenster && fenster->isVisible();
}

bool QtOberflaeche::NimmtEingabeAn(Seite seite, const QtSeite* fenster) const {
    return !Eingabesperre::Aktiv() && fenster && Finde(seite) == fenster && folge_.Vorderste() == seite &&
           fenster->isVisible();
}

void QtOberflaeche::Waehlen(Seite seite, std::string_view option) {
    // The program's choice is no user input: it raises its click whichever page holds
    // the option, hidden or not.
    Vorhanden(seite).Waehlen(option);
    if (empfaenger_)
        empfaenger_->Klick(seite, option);
}

void QtOberflaeche::Abwaehlen(Seite seite, std::string_view option) { Vorhanden(seite).Abwaehlen(option); }

void QtOberflaeche::ZeigeGewaehlt(Seite seite, std::string_view option) { Vorhanden(seite).Waehlen(option); }

bool QtOberflaeche::Gewaehlt(Seite seite, std::string_view option) const { return Vorhanden(seite).Gewaehlt(option); }

void QtOberflaeche::SetzeText(Seite seite, std::string_view element, std::string_view text) {
    Vorhanden(seite).SetzeText(element, text);
}

void QtOberflaeche::SetzeZusammenfassung(Seite seite, std::string_view element, const Zusammenfassung& z) {
    Vorhanden(seite).SetzeZusammenfassung(element, z);
}

std::string QtOberflaeche::Text(Seite seite, std::string_view element) const { return Vorhanden(seite).Text(element); }

void QtOberflaeche::SetzeElementSichtbar(Seite seite, std::string_view element, bool sichtbar) {
    Vorhanden(seite).SetzeElementSichtbar(element, sichtbar);
}

bool QtOberflaeche::ElementSichtbar(Seite seite, std::string_view element) const {
    return Vorhanden(seite).ElementSichtbar(element);
}

void QtOberflaeche::Fokussiere(Seite seite, std::string_view element) { Vorhanden(seite).Fokussiere(element); }

QWidget* QtOberflaeche::Vorderstes() const {
    const auto& gezeigt = folge_.Folge();
    for (auto it = gezeigt.rbegin(); it != gezeigt.rend(); ++it)
        if (QtSeite* fenster = Finde(*it); fenster && fenster->isVisible())
            return fenster;
    return nullptr;
}

namespace {

// The style of the message boxes: the application's, only that each standard icon of a
// box is made once. A style hands out a new icon for every box, and Qt's pixmap cache
// keeps the picture of each under a key of its own, so that it grew with every box.
class Boxstil : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const override {
        if (option || art < SP_MessageBoxInformation || art > SP_MessageBoxQuestion)
            return QProxyStyle::standardIcon(art, option, widget);
        QIcon& symbol = symbole_[static_cast<std::size_t>(art - SP_MessageBoxInformation)];
        if (symbol.isNull())
            symbol = QProxyStyle::standardIcon(art, option, widget);
        return symbol;
    }

private:
    mutable std::array<QIcon, 4> symbole_;
};

QStyle* BoxstilDerAnwendung() {
    static QPointer<Boxstil> stil;
    if (!stil) {
        stil = new Boxstil;
        stil->setParent(QCoreApplication::instance());  // gone with the application
    }
    return stil;
}

}  // namespace

int QtOberflaeche::ZeigeBox(int symbol, std::string_view text, std::string_view titel, int knoepfe) {
    // No page takes input while the box runs, and none is deleted: the box stands over
    // the front page, its child, which it must not lose while its event loop runs.
    const Eingabesperre sperre;
    const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon,
                                                      Q(titel),
                                                      Q(text),
                                                      static_cast<QMessageBox::StandardButtons>(knoepfe),
                                                      Vorderstes());
    box->setStyle(BoxstilDerAnwendung());
    box->setIcon(static_cast<QMessageBox::Icon>(symbol));
    box->setTextFormat(Qt::PlainText);
    if (knoepfe & QMessageBox::Yes)
        box->setDefaultButton(QMessageBox::Yes);
    if (zeigeBox)
        zeigeBox(*box);
    else
        box->exec();
    if (!box)
        return QMessageBox::NoButton;  // deleted meanwhile: no answer
    const int antwort = box->standardButton(box->clickedButton());
    delete box.data();
    GibTastaturZurueck();
    return antwort;
}

void QtOberflaeche::Meldung(std::string_view text, std::string_view titel) {
    ZeigeBox(QMessageBox::Warning, text, titel, QMessageBox::Ok);
}

bool QtOberflaeche::JaNeinFrage(std::string_view text, std::string_view titel) {
    return ZeigeBox(QMessageBox::Question, text, titel, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

namespace {

QString Dateifilter() { return QStringLiteral("Brunnenbewertungen (*.quellwart);;Alle Dateien (*)"); }

// The folder of the survey file chosen last in this run.
QString& LetzterOrdner() {
    static QString ordner;
    return ordner;
}

// Where the file dialogs open: the folder of the last file, else the user's documents
// folder, else the home folder.
QString Dateiordner() {
    if (!LetzterOrdner().isEmpty() && QDir(LetzterOrdner()).exists())
        return LetzterOrdner();
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !dokumente.isEmpty() && QDir(dokumente).exists() ? dokumente : QDir::homePath();
}

void MerkeOrdner(const QString& datei) { LetzterOrdner() = QFileInfo(datei).absolutePath(); }

}  // namespace

std::string QtOberflaeche::Gewaehlt(QFileDialog& dialog) {
    const bool gewaehlt = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    GibTastaturZurueck();
    if (!gewaehlt)
        return {};
    const QString datei = dialog.selectedFiles().constFirst();
    MerkeOrdner(datei);
    return datei.toStdString();
}

std::string QtOberflaeche::DateiZumSpeichern(std::string_view vorschlag) {
    if (waehleDatei)
        return waehleDatei(true, vorschlag);
    QFileDialog dialog(Vorderstes(),
                       QStringLiteral("Brunnenbewertung speichern"),
                       QDir(Dateiordner()).filePath(Q(vorschlag)),
                       Dateifilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("quellwart"));
    return Gewaehlt(dialog);
}

std::string QtOberflaeche::DateiZumOeffnen() {
    if (waehleDatei)
        return waehleDatei(false, {});
    QFileDialog dialog(Vorderstes(), QStringLiteral("Brunnenbewertung öffnen"), Dateiordner(), Dateifilter());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Gewaehlt(dialog);
}

void QtOberflaeche::ProgrammBeenden() {
    if (beiProgrammende)
        beiProgrammende();
}

void QtOberflaeche::Aufraeumen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::erase_if(verworfen_, [](const QPointer<QtSeite>& s) { return s.isNull(); });
}

QWidget* QtOberflaeche::Fenster(Seite seite) const {
    QtSeite* fenster = Finde(seite);
    if (fenster)
        fenster->Baue();  // whoever looks at the window finds its controls
    return fenster;
}

}  // namespace quellwart
