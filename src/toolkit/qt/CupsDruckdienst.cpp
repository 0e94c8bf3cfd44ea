// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/CupsDruckdienst.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <chrono>

#include "evaluation/Druckablauf.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart {

namespace {

using cupsmodul::Fehlerart;

// Sende fills these in: %1 is the printer's name, %2 the print service's own words.
constexpr std::string_view NimmtNichtAn = "Der Drucker „%1“ nimmt zurzeit keine Aufträge an.";
constexpr std::string_view NichtGefunden = "Der Drucker „%1“ ist beim Druckdienst nicht bekannt.";
constexpr std::string_view NichtBerechtigt = "Sie sind nicht berechtigt, auf dem Drucker „%1“ zu drucken.";
constexpr std::string_view DienstWeg = "Die Verbindung zum Druckdienst ist abgebrochen.";
constexpr std::string_view ZeitUeberschritten = "Der Druckdienst hat nicht rechtzeitig geantwortet.";
constexpr std::string_view Abgelehnt = "Der Drucker „%1“ hat den Auftrag nicht angenommen (%2).";
constexpr std::string_view AbgelehntOhneGrund = "Der Drucker „%1“ hat den Auftrag nicht angenommen.";

// How often a follow asks where the jobs stand.
constexpr std::chrono::milliseconds Takt(500);

}  // namespace

CupsDruckdienst::CupsDruckdienst(int zeitlimitMs, QString modul)
    : zeitlimitMs_(zeitlimitMs), modul_(modul.isEmpty() ? InstalliertesModul() : std::move(modul)) {}

CupsDruckdienst::~CupsDruckdienst() {
    // The module stays loaded: the CUPS library keeps state of its own until the end.
    Trenne();
}

// The path is taken from the program's folder, not the working directory; cleanPath folds any ".."
// in it.
QString CupsDruckdienst::InstalliertesModul() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUELLWART_CUPS_MODUL));
}

// Makes the connection object once and keeps it across calls. After Verfolge has given it away,
// the library is still loaded and only a new object is made. False when the file does not load,
// the entry point is not found or it returns null.
bool CupsDruckdienst::LadeModul() {
    if (verbindung_)
        return true;
    if (!bibliothek_.isLoaded()) {
        bibliothek_.setFileName(modul_);
        if (!bibliothek_.load())
            return false;
    }
    const auto erzeuge = reinterpret_cast<QuellwartCupsVerbindung>(bibliothek_.resolve(QUELLWART_CUPS_EINSTIEG));
    if (erzeuge)
        verbindung_.reset(erzeuge(zeitlimitMs_));
    return verbindung_ != nullptr;
}

// Closes the connection but keeps its object, which the next Verbinde uses again. Paper and
// accepted jobs belong to the closed connection and are forgotten with it.
void CupsDruckdienst::Trenne() {
    if (verbindung_)
        verbindung_->Trenne();
    layout_.reset();
    auftraege_.clear();
}

Druckbereitschaft CupsDruckdienst::Verbinde() {
    Trenne();
    if (!LadeModul())
        return Druckbereitschaft::DienstNichtErreichbar;
    const Druckbereitschaft bereitschaft = verbindung_->Verbinde();
    const cupsmodul::Papier& papier = verbindung_->Standardpapier();
    // Otherwise layout_ stays empty, as Trenne left it. A paper of 14800 by 21000 becomes 148 by
    // 210 mm, which the fuzzy match takes as A5 even if the size is slightly off.
    if (bereitschaft == Druckbereitschaft::Bereit && papier.bekannt) {
        // CUPS gives hundredths of millimetres.
        const QPageSize groesse(
            QSizeF(papier.breite / 100.0, papier.laenge / 100.0), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
        // QMarginsF takes left, top, right, bottom, an order different from that of the fields in
        // Papier.
        const QMarginsF raender(papier.links / 100.0, papier.oben / 100.0, papier.rechts / 100.0, papier.unten / 100.0);
        layout_ = QPageLayout(groesse, QPageLayout::Portrait, raender, QPageLayout::Millimeter);
    }
    return bereitschaft;
}

QString CupsDruckdienst::Druckername() const {
    return verbindung_ ? QString::fromStdString(verbindung_->Druckername()) : QString();
}

std::string CupsDruckdienst::Sende(const QString& pdfDatei, const QString& titel) {
    if (!verbindung_)
        return Q(DienstWeg).toStdString();
    // The file name goes over in the encoding of the file system, the title in UTF-8.
    const cupsmodul::Ergebnis ergebnis =
        verbindung_->Sende(QFile::encodeName(pdfDatei).toStdString(), titel.toUtf8().toStdString());
    const QString name = Druckername();
    // The reason ends up in brackets before the sentence's own full stop, so its final one is
    // dropped: "Out of paper." becomes "(Out of paper).".
    QString grund = QString::fromStdString(ergebnis.cupsText).trimmed();
    if (grund.endsWith(u'.'))
        grund.chop(1);
    switch (ergebnis.art) {
    case Fehlerart::Keiner:
        // Only accepted jobs are noted, in the order they were sent; Verfolge hands on this list.
        auftraege_.emplace_back(ergebnis.auftrag, titel.toStdString());
        return {};
    case Fehlerart::NimmtNichtAn:
        return Q(NimmtNichtAn).arg(name).toStdString();
    case Fehlerart::NichtGefunden:
        return Q(NichtGefunden).arg(name).toStdString();
    case Fehlerart::NichtBerechtigt:
        return Q(NichtBerechtigt).arg(name).toStdString();
    case Fehlerart::DienstWeg:
        return Q(DienstWeg).toStdString();
    case Fehlerart::Zeitueberschreitung:
        return Q(ZeitUeberschritten).toStdString();
    case Fehlerart::Sonstiges:
        break;
    }
    // Both values go in with one call, so a "%2" inside the printer's name is not replaced by the
    // reason.
    return (grund.isEmpty() ? Q(AbgelehntOhneGrund).arg(name) : Q(Abgelehnt).arg(name, grund)).toStdString();
}

std::unique_ptr<Auftragsverfolgung> CupsDruckdienst::Verfolge(std::chrono::milliseconds dauer) {
    if (!verbindung_ || auftraege_.empty())
        return nullptr;
    // Read before the move below: without verbindung_, Druckername gives an empty string.
    const std::string drucker = Druckername().toStdString();
    auto verfolgung =
        std::make_unique<Auftragsverfolgung>(std::move(verbindung_), drucker, std::move(auftraege_), dauer);
    // verbindung_ is null by now, so this does not close the connection the follow uses; it only
    // clears the paper and the moved-from job list.
    Trenne();
    return verfolgung;
}

Auftragsverfolgung::Auftragsverfolgung(std::unique_ptr<cupsmodul::Verbindung> verbindung,
                                       std::string drucker,
                                       std::vector<std::pair<int, std::string>> auftraege,
                                       std::chrono::milliseconds dauer)
    : verbindung_(std::move(verbindung)),
      drucker_(std::move(drucker)),
      auftraege_(std::move(auftraege)),
      dauer_(dauer),
      faden_([this](const std::stop_token& halt) { Folge(halt); }) {}

Auftragsverfolgung::~Auftragsverfolgung() {
    // The thread uses the other members, so it has to be over before they are destroyed.
    faden_.request_stop();
    faden_.join();
}

void Auftragsverfolgung::Folge(const std::stop_token& halt) {
    // A stop also ends the request that waits for the print service.
    const std::stop_callback abbruch(halt, [this] { verbindung_->Abbrechen(); });
    // The time is checked after asking, so at least one round is made unless a stop comes first.
    // With a dauer of 1200 ms and instant answers, the rounds start at 0, 500, 1000 and 1200 ms.
    // When the time runs out, bericht_ stays empty.
    const auto ende = std::chrono::steady_clock::now() + dauer_;
    std::vector<Auftragslage> lagen(auftraege_.size());
    for (;;) {
        for (std::size_t i = 0; i < auftraege_.size() && !halt.stop_requested(); ++i) {
            using A = Auftragslage::Auftrag;
            if (lagen[i].auftrag == A::Erledigt || lagen[i].auftrag == A::Storniert)
                continue;  // over: not asked again
            // The answer replaces the whole entry, so the title must be set again after it.
            lagen[i] = verbindung_->Stand(auftraege_[i].first);
            lagen[i].titel = auftraege_[i].second;
        }
        // A stop may have cut the round short, so no report is drawn from it.
        if (halt.stop_requested())
            break;
        Auftragsbefund befund = BefundDerAuftraege(drucker_, lagen);
        if (befund.abgeschlossen) {
            bericht_ = std::move(befund.bericht);
            break;
        }
        const auto jetzt = std::chrono::steady_clock::now();
        if (jetzt >= ende)
            break;
        // Until the next round; a stop ends the wait at once.
        std::unique_lock sperre(mutex_);
        // Nothing notifies wecker_ of news, so the condition is constantly false: a spurious
        // wake-up goes back to waiting, and only the deadline or a stop ends it.
        wecker_.wait_until(sperre, halt, std::min(ende, jetzt + Takt), [] { return false; });
    }
    // The connection is closed on this thread, the one that used it last.
    verbindung_->Trenne();
    // Must stay the last step: the release pairs with the acquire in Beendet, so whoever sees true
    // there can read the finished bericht_ without a lock.
    beendet_.store(true, std::memory_order_release);
}

}  // namespace quellwart
