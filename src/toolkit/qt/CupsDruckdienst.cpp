#include "toolkit/qt/CupsDruckdienst.h"

#include <cups/cups.h>

#include <QPageSize>
#include <QSizeF>

#include "toolkit/qt/Utf8.h"

namespace quellwart {

namespace {

constexpr std::string_view AuftragAbgelehnt = "Der Drucker „%1“ hat den Auftrag nicht angenommen (%2).";

// Gives up on a request that has waited for the time set with httpSetTimeout.
int NichtWeiterWarten(http_t*, void*) { return 0; }

bool Unerreichbar(ipp_status_t status) {
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL ||
           status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

}  // namespace

void CupsDruckdienst::Trenne() {
    if (ziel_)
        cupsFreeDests(1, ziel_);
    ziel_ = nullptr;
    if (http_)
        httpClose(http_);
    http_ = nullptr;
    media_.clear();
    layout_.reset();
}

Druckbereitschaft CupsDruckdienst::Verbinde() {
    Trenne();
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, zeitlimitMs_, nullptr);
    if (!http_)
        return Druckbereitschaft::DienstNichtErreichbar;
    httpSetTimeout(http_, zeitlimitMs_ / 1000.0, NichtWeiterWarten, nullptr);

    // First the printers there are: a print service that does not answer is found out
    // with this one request, after one wait at most.
    ipp_t* anfrage = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t* antwort = cupsDoRequest(http_, anfrage, "/");
    const ipp_status_t status = cupsLastError();
    int drucker = 0;
    for (ipp_attribute_t* a = antwort ? ippFindAttribute(antwort, "printer-name", IPP_TAG_NAME) : nullptr; a;
         a = ippFindNextAttribute(antwort, "printer-name", IPP_TAG_NAME))
        ++drucker;
    ippDelete(antwort);
    if (!antwort && status != IPP_STATUS_ERROR_NOT_FOUND)
        return Druckbereitschaft::DienstNichtErreichbar;
    if (drucker == 0)
        return Druckbereitschaft::KeinDrucker;

    ziel_ = cupsGetNamedDest(http_, nullptr, nullptr);  // the user's or the system's default
    if (!ziel_)
        return Unerreichbar(cupsLastError()) ? Druckbereitschaft::DienstNichtErreichbar
                                             : Druckbereitschaft::KeinStandarddrucker;
    LiesPapier();
    return Druckbereitschaft::Bereit;
}

void CupsDruckdienst::LiesPapier() {
    cups_dinfo_t* info = cupsCopyDestInfo(http_, ziel_);
    if (!info)
        return;
    // The printer's own default paper: its media collection gives the size and the
    // printable area as the driver states them (the media name may be a custom one that
    // the CUPS paper list does not resolve).
    cups_size_t groesse{};
    ipp_attribute_t* medium = cupsFindDestDefault(http_, ziel_, info, "media-col");
    ipp_t* sammlung = medium ? ippGetCollection(medium, 0) : nullptr;
    ipp_attribute_t* masse = sammlung ? ippFindAttribute(sammlung, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr;
    const auto Zahl = [](ipp_t* in, const char* name) {
        ipp_attribute_t* a = in ? ippFindAttribute(in, name, IPP_TAG_INTEGER) : nullptr;
        return a ? ippGetInteger(a, 0) : 0;
    };
    if (masse) {
        ipp_t* m = ippGetCollection(masse, 0);
        groesse.width = Zahl(m, "x-dimension");
        groesse.length = Zahl(m, "y-dimension");
        groesse.left = Zahl(sammlung, "media-left-margin");
        groesse.right = Zahl(sammlung, "media-right-margin");
        groesse.top = Zahl(sammlung, "media-top-margin");
        groesse.bottom = Zahl(sammlung, "media-bottom-margin");
        ipp_attribute_t* name = cupsFindDestDefault(http_, ziel_, info, "media");
        if (const char* text = name ? ippGetString(name, 0, nullptr) : nullptr)
            media_ = text;
        // Without a name of its own, the paper is named by its size.
        if (media_.empty())
            if (const pwg_media_t* pwg = pwgMediaForSize(groesse.width, groesse.length))
                media_ = pwg->pwg;
    } else if (cupsGetDestMediaDefault(http_, ziel_, info, 0, &groesse)) {
        media_ = groesse.media;
    }
    if (groesse.width > 0 && groesse.length > 0 && groesse.left + groesse.right < groesse.width &&
        groesse.top + groesse.bottom < groesse.length) {
        // CUPS gives hundredths of millimetres.
        const QPageSize papier(QSizeF(groesse.width / 100.0, groesse.length / 100.0),
                               QPageSize::Millimeter,
                               QString(),
                               QPageSize::FuzzyMatch);
        const QMarginsF raender(
            groesse.left / 100.0, groesse.top / 100.0, groesse.right / 100.0, groesse.bottom / 100.0);
        layout_ = QPageLayout(papier, QPageLayout::Portrait, raender, QPageLayout::Millimeter);
    } else {
        media_.clear();
    }
    cupsFreeDestInfo(info);
}

QString CupsDruckdienst::Druckername() const { return ziel_ ? QString::fromUtf8(ziel_->name) : QString(); }

std::string CupsDruckdienst::Sende(const QString& pdfDatei, const QString& titel) {
    const QString name = Druckername();
    const auto Fehler = [&name](const QString& grund) { return Q(AuftragAbgelehnt).arg(name, grund).toStdString(); };
    if (!http_ || !ziel_)
        return Fehler(QStringLiteral("keine Verbindung zum Druckdienst"));
    int optionen = 0;
    cups_option_t* option = nullptr;
    if (!media_.empty())
        optionen = cupsAddOption("media", media_.c_str(), optionen, &option);
    const int auftrag = cupsPrintFile2(
        http_, ziel_->name, pdfDatei.toLocal8Bit().constData(), titel.toUtf8().constData(), optionen, option);
    cupsFreeOptions(optionen, option);
    if (auftrag > 0)
        return {};
    QString grund = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (grund.endsWith(u'.'))
        grund.chop(1);
    return Fehler(grund);
}

}  // namespace quellwart
