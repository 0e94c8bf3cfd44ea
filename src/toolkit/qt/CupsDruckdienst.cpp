#include "toolkit/qt/CupsDruckdienst.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QPageSize>
#include <QSizeF>
#include <QThread>

#include <chrono>
#include <thread>

#include "toolkit/qt/Utf8.h"

namespace quellwart {

namespace {

using cupsmodul::Fehlerart;

constexpr std::string_view NimmtNichtAn = "Der Drucker „%1“ nimmt zurzeit keine Aufträge an.";
constexpr std::string_view NichtGefunden = "Der Drucker „%1“ ist beim Druckdienst nicht bekannt.";
constexpr std::string_view NichtBerechtigt = "Sie sind nicht berechtigt, auf dem Drucker „%1“ zu drucken.";
constexpr std::string_view DienstWeg = "Die Verbindung zum Druckdienst ist abgebrochen.";
constexpr std::string_view ZeitUeberschritten = "Der Druckdienst hat nicht rechtzeitig geantwortet.";
constexpr std::string_view Abgelehnt = "Der Drucker „%1“ hat den Auftrag nicht angenommen (%2).";
constexpr std::string_view AbgelehntOhneGrund = "Der Drucker „%1“ hat den Auftrag nicht angenommen.";
constexpr std::string_view Angehalten = "Der Drucker „%1“ meldet: %2. Der Auftrag „%3“ wartet in der Warteschlange.";
constexpr std::string_view Abgebrochen = "Der Druckdienst hat den Auftrag „%1“ abgebrochen, er wurde nicht gedruckt.";
constexpr std::string_view Stoerung = "eine Störung";

// What a printer reports, in German; the print service's keywords without the
// "-error", "-warning" and "-report" endings.
struct Grundtext {
    std::string_view grund, text;
};
constexpr Grundtext Grundtexte[] = {
    {"media-empty", "kein Papier"},
    {"media-needed", "Papier einlegen"},
    {"media-jam", "Papierstau"},
    {"toner-empty", "Toner leer"},
    {"marker-supply-empty", "Tinte oder Toner leer"},
    {"door-open", "eine Klappe ist offen"},
    {"cover-open", "die Abdeckung ist offen"},
    {"offline", "nicht bereit"},
    {"shutdown", "ausgeschaltet"},
    {"connecting-to-device", "keine Verbindung zum Gerät"},
    {"timed-out", "keine Antwort vom Gerät"},
    {"input-tray-missing", "ein Papierfach fehlt"},
    {"output-area-full", "die Ablage ist voll"},
};

QString Grund(const cupsmodul::Auftragsstand& stand) {
    QStringList texte;
    for (const auto& grund : stand.gruende) {
        std::string_view wort = grund;
        for (std::string_view ende : {"-error", "-warning", "-report"})
            if (wort.ends_with(ende))
                wort.remove_suffix(ende.size());
        for (const auto& [schluessel, text] : Grundtexte)
            if (wort == schluessel && !texte.contains(Q(text)))
                texte << Q(text);
    }
    QString text = texte.isEmpty() ? Q(Stoerung) : texte.join(QStringLiteral(", "));
    QString meldung = QString::fromStdString(stand.druckermeldung).trimmed();
    if (meldung.endsWith(u'.'))
        meldung.chop(1);
    if (!meldung.isEmpty())
        text += QStringLiteral(" (") + meldung + u')';
    return text;
}

}  // namespace

CupsDruckdienst::CupsDruckdienst(int zeitlimitMs, QString modul)
    : zeitlimitMs_(zeitlimitMs), modul_(modul.isEmpty() ? InstalliertesModul() : std::move(modul)) {}

CupsDruckdienst::~CupsDruckdienst() {
    // The module stays loaded: the CUPS library keeps state of its own until the end.
    Trenne();
}

QString CupsDruckdienst::InstalliertesModul() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(QUELLWART_CUPS_MODUL));
}

bool CupsDruckdienst::LadeModul() {
    if (verbindung_)
        return true;
    bibliothek_.setFileName(modul_);
    if (!bibliothek_.isLoaded() && !bibliothek_.load())
        return false;
    const auto erzeuge = reinterpret_cast<QuellwartCupsVerbindung>(bibliothek_.resolve(QUELLWART_CUPS_EINSTIEG));
    if (erzeuge)
        verbindung_.reset(erzeuge(zeitlimitMs_));
    return verbindung_ != nullptr;
}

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
    if (bereitschaft == Druckbereitschaft::Bereit && papier.bekannt) {
        // CUPS gives hundredths of millimetres.
        const QPageSize groesse(
            QSizeF(papier.breite / 100.0, papier.laenge / 100.0), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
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
    const cupsmodul::Ergebnis ergebnis =
        verbindung_->Sende(QFile::encodeName(pdfDatei).toStdString(), titel.toUtf8().toStdString());
    const QString name = Druckername();
    QString grund = QString::fromStdString(ergebnis.cupsText).trimmed();
    if (grund.endsWith(u'.'))
        grund.chop(1);
    switch (ergebnis.art) {
    case Fehlerart::Keiner:
        auftraege_.emplace_back(ergebnis.auftrag, titel);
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
    return (grund.isEmpty() ? Q(AbgelehntOhneGrund).arg(name) : Q(Abgelehnt).arg(name, grund)).toStdString();
}

std::string CupsDruckdienst::Verfolge(int dauerMs) {
    if (!verbindung_ || auftraege_.empty())
        return {};
    // The questions go over the module's connection from a thread of their own, one at a
    // time; the window's thread only waits in an event loop until they are answered.
    QString meldung;
    cupsmodul::Verbindung& verbindung = *verbindung_;
    const auto auftraege = auftraege_;
    const QString drucker = Druckername();
    QThread* faden = QThread::create([&] {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(dauerMs);
        std::vector<bool> erledigt(auftraege.size(), false);
        for (;;) {
            bool alleErledigt = true;
            for (std::size_t i = 0; i < auftraege.size(); ++i) {
                if (erledigt[i])
                    continue;
                const cupsmodul::Auftragsstand stand = verbindung.Stand(auftraege[i].first);
                if (!stand.abgefragt)
                    return;  // the print service no longer answers: nothing more to learn
                if (stand.abgebrochen) {
                    meldung = Q(Abgebrochen).arg(auftraege[i].second);
                    return;
                }
                if (stand.angehalten) {
                    meldung = Q(Angehalten).arg(drucker, Grund(stand), auftraege[i].second);
                    return;
                }
                erledigt[i] = stand.erledigt;
                alleErledigt = alleErledigt && stand.erledigt;
            }
            if (alleErledigt || std::chrono::steady_clock::now() >= ende)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    QEventLoop warten;
    QObject::connect(faden, &QThread::finished, &warten, &QEventLoop::quit);
    faden->start();
    // Input meanwhile is the print handler's: the toolkit drops it while the handler runs.
    warten.exec();
    faden->wait();
    delete faden;
    return meldung.toStdString();
}

}  // namespace quellwart
