// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: the program's connection to the system's print service. One
// connection with a time limit on every wait carries the look-up of the default printer,
// its paper, every job with its document and the questions about a job's state (those
// from the thread that follows the jobs, which may give them up at once).

#include <cups/cups.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "toolkit/qt/CupsModul.h"

namespace quellwart::cupsmodul {
namespace {

constexpr std::string_view Ungestoert = "none";

class CupsVerbindung final : public Verbindung {
public:
    explicit CupsVerbindung(int zeitlimitMs) : zeitlimitMs_(zeitlimitMs) {}
    ~CupsVerbindung() override { Trenne(); }
    CupsVerbindung(const CupsVerbindung&) = delete;
    CupsVerbindung& operator=(const CupsVerbindung&) = delete;

    Druckbereitschaft Verbinde() override;
    std::string Druckername() const override { return ziel_ ? ziel_->name : std::string(); }
    const Papier& Standardpapier() const override { return papier_; }
    Ergebnis Sende(const std::string& pdfDatei, const std::string& titel) override;
    Auftragslage Stand(int auftrag) override;
    void Abbrechen() override { abgebrochen_ = true; }
    void Trenne() override;

private:
    // Gives up on a request that has waited for the time set with httpSetTimeout, and
    // notes that it did.
    static int NichtWeiterWarten(http_t*, void* selbst) {
        static_cast<CupsVerbindung*>(selbst)->zeitUeberschritten_ = true;
        return 0;
    }
    // Called every `Augenblick` that a request waits: gives up once the time limit has
    // passed or the connection is given up.
    static int WeiterWarten(http_t*, void* selbst) {
        auto* verbindung = static_cast<CupsVerbindung*>(selbst);
        if (!verbindung->abgebrochen_ && std::chrono::steady_clock::now() < verbindung->frist_)
            return 1;
        verbindung->zeitUeberschritten_ = true;
        return 0;
    }
    static constexpr double Augenblick = 0.1;  // seconds
    void LiesPapier();
    Ergebnis Fehler(ipp_status_t status, int auftrag);
    void SchliesseVerbindung();
    const char* DruckerUri() const {
        return ziel_ ? cupsGetOption("printer-uri-supported", ziel_->num_options, ziel_->options) : nullptr;
    }

    int zeitlimitMs_;
    bool zeitUeberschritten_ = false;
    std::atomic<bool> abgebrochen_ = false;
    std::chrono::steady_clock::time_point frist_;  // of the request that runs
    http_t* http_ = nullptr;
    cups_dest_t* ziel_ = nullptr;
    cups_dinfo_t* info_ = nullptr;
    Papier papier_;
};

// The program never asks for a password: CUPS's default would prompt on the terminal
// and wait there. A print service that wants one refuses the request instead.
const char* KeinPasswort(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

bool Unerreichbar(ipp_status_t status) {
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL ||
           status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

void CupsVerbindung::SchliesseVerbindung() {
    if (http_)
        httpClose(http_);
    http_ = nullptr;
}

void CupsVerbindung::Trenne() {
    if (info_)
        cupsFreeDestInfo(info_);
    info_ = nullptr;
    if (ziel_)
        cupsFreeDests(1, ziel_);
    ziel_ = nullptr;
    SchliesseVerbindung();
    papier_ = Papier{};
}

Druckbereitschaft CupsVerbindung::Verbinde() {
    Trenne();
    zeitUeberschritten_ = false;
    cupsSetPasswordCB2(KeinPasswort, nullptr);
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, zeitlimitMs_, nullptr);
    if (!http_)
        return Druckbereitschaft::DienstNichtErreichbar;
    httpSetTimeout(http_, zeitlimitMs_ / 1000.0, NichtWeiterWarten, this);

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

    // The user's or the system's default, looked up once, on this connection.
    ziel_ = cupsGetNamedDest(http_, nullptr, nullptr);
    if (!ziel_)
        return Unerreichbar(cupsLastError()) || zeitUeberschritten_ ? Druckbereitschaft::DienstNichtErreichbar
                                                                    : Druckbereitschaft::KeinStandarddrucker;
    info_ = cupsCopyDestInfo(http_, ziel_);
    if (!info_)
        return Druckbereitschaft::DienstNichtErreichbar;
    LiesPapier();
    return Druckbereitschaft::Bereit;
}

void CupsVerbindung::LiesPapier() {
    // The printer's own default paper: its media collection gives the size and the
    // printable area as the driver states them (the media name may be a custom one that
    // the CUPS paper list does not resolve).
    cups_size_t groesse{};
    std::string medium;
    ipp_attribute_t* standard = cupsFindDestDefault(http_, ziel_, info_, "media-col");
    ipp_t* sammlung = standard ? ippGetCollection(standard, 0) : nullptr;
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
        ipp_attribute_t* name = cupsFindDestDefault(http_, ziel_, info_, "media");
        if (const char* text = name ? ippGetString(name, 0, nullptr) : nullptr)
            medium = text;
        // Without a name of its own, the paper is named by its size.
        if (medium.empty())
            if (const pwg_media_t* pwg = pwgMediaForSize(groesse.width, groesse.length))
                medium = pwg->pwg;
    } else if (cupsGetDestMediaDefault(http_, ziel_, info_, 0, &groesse)) {
        medium = groesse.media;
    }
    if (groesse.width > 0 && groesse.length > 0 && groesse.left + groesse.right < groesse.width &&
        groesse.top + groesse.bottom < groesse.length)
        papier_ = Papier{true,
                         groesse.width,
                         groesse.length,
                         groesse.left,
                         groesse.right,
                         groesse.top,
                         groesse.bottom,
                         medium};
}

Ergebnis CupsVerbindung::Fehler(ipp_status_t status, int auftrag) {
    Ergebnis ergebnis;
    ergebnis.cupsText = cupsLastErrorString() ? cupsLastErrorString() : "";
    if (zeitUeberschritten_)
        ergebnis.art = Fehlerart::Zeitueberschreitung;
    else if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        ergebnis.art = Fehlerart::NimmtNichtAn;
    else if (status == IPP_STATUS_ERROR_NOT_FOUND)
        ergebnis.art = Fehlerart::NichtGefunden;
    else if (status == IPP_STATUS_ERROR_FORBIDDEN || status == IPP_STATUS_ERROR_NOT_AUTHENTICATED ||
             status == IPP_STATUS_ERROR_NOT_AUTHORIZED || status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        ergebnis.art = Fehlerart::NichtBerechtigt;
    else if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL ||
             status == IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED)
        ergebnis.art = Fehlerart::DienstWeg;
    else
        ergebnis.art = Fehlerart::Sonstiges;
    if (ergebnis.art == Fehlerart::Zeitueberschreitung || ergebnis.art == Fehlerart::DienstWeg) {
        // The connection is spent; later documents are not sent over it.
        SchliesseVerbindung();
    } else if (auftrag > 0 && http_) {
        // A job without its document is not left waiting in the queue.
        cupsCancelDestJob(http_, ziel_, auftrag);
    }
    return ergebnis;
}

Ergebnis CupsVerbindung::Sende(const std::string& pdfDatei, const std::string& titel) {
    zeitUeberschritten_ = false;
    if (!http_ || !ziel_ || !info_) {
        Ergebnis weg;
        weg.art = Fehlerart::DienstWeg;
        return weg;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> datei(std::fopen(pdfDatei.c_str(), "rb"), &std::fclose);
    if (!datei) {
        Ergebnis fehlt;
        fehlt.art = Fehlerart::Sonstiges;
        fehlt.cupsText = "cannot open the job's file";
        return fehlt;
    }
    int optionen = 0;
    cups_option_t* option = nullptr;
    if (!papier_.medium.empty())
        optionen = cupsAddOption(CUPS_MEDIA, papier_.medium.c_str(), optionen, &option);
    int auftrag = 0;
    const ipp_status_t angelegt = cupsCreateDestJob(http_, ziel_, info_, &auftrag, titel.c_str(), optionen, option);
    cupsFreeOptions(optionen, option);
    if (angelegt > IPP_STATUS_OK_CONFLICTING || auftrag <= 0)
        return Fehler(angelegt, auftrag);

    if (cupsStartDestDocument(http_, ziel_, info_, auftrag, titel.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE)
        return Fehler(cupsLastError(), auftrag);
    char puffer[32768];
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(puffer, 1, sizeof puffer, datei.get())) > 0) {
        if (cupsWriteRequestData(http_, puffer, gelesen) != HTTP_STATUS_CONTINUE) {
            cupsFinishDestDocument(http_, ziel_, info_);
            return Fehler(zeitUeberschritten_ ? IPP_STATUS_ERROR_INTERNAL : cupsLastError(), auftrag);
        }
    }
    const ipp_status_t fertig = cupsFinishDestDocument(http_, ziel_, info_);
    if (fertig > IPP_STATUS_OK_CONFLICTING)
        return Fehler(fertig, auftrag);
    Ergebnis gut;
    gut.auftrag = auftrag;
    return gut;
}

// The keywords of a state-reasons attribute, without "none".
void Gruende(ipp_t* antwort, const char* name, std::vector<std::string>& gruende) {
    ipp_attribute_t* a = antwort ? ippFindAttribute(antwort, name, IPP_TAG_KEYWORD) : nullptr;
    for (int i = 0; a && i < ippGetCount(a); ++i)
        if (const char* grund = ippGetString(a, i, nullptr); grund && grund != Ungestoert)
            gruende.emplace_back(grund);
}

Auftragslage::Auftrag Auftragszustand(ipp_jstate_t zustand) {
    switch (zustand) {
    case IPP_JSTATE_HELD:
        return Auftragslage::Auftrag::Gehalten;
    case IPP_JSTATE_PROCESSING:
        return Auftragslage::Auftrag::Laeuft;
    case IPP_JSTATE_STOPPED:
        return Auftragslage::Auftrag::Angehalten;
    case IPP_JSTATE_CANCELED:
        return Auftragslage::Auftrag::Storniert;
    case IPP_JSTATE_ABORTED:
        return Auftragslage::Auftrag::Abgebrochen;
    case IPP_JSTATE_COMPLETED:
        return Auftragslage::Auftrag::Erledigt;
    default:
        return Auftragslage::Auftrag::Wartend;
    }
}

Auftragslage::Drucker Druckerzustand(ipp_pstate_t zustand) {
    switch (zustand) {
    case IPP_PSTATE_IDLE:
        return Auftragslage::Drucker::Bereit;
    case IPP_PSTATE_PROCESSING:
        return Auftragslage::Drucker::Druckt;
    case IPP_PSTATE_STOPPED:
        return Auftragslage::Drucker::Angehalten;
    default:
        return Auftragslage::Drucker::Unbekannt;
    }
}

Auftragslage CupsVerbindung::Stand(int auftrag) {
    Auftragslage lage;
    const char* uri = DruckerUri();
    if (!http_ || !uri || auftrag <= 0 || abgebrochen_)
        return lage;
    zeitUeberschritten_ = false;
    cupsSetPasswordCB2(KeinPasswort, nullptr);  // set for each thread
    // Meanwhile each wait is looked at every moment, so that Abbrechen ends it at once.
    httpSetTimeout(http_, Augenblick, WeiterWarten, this);

    // One request about the printer (or, with `nummer`, its job): the attributes
    // `felder`; empty when it went unanswered.
    using Antwort = std::unique_ptr<ipp_t, decltype(&ippDelete)>;
    const auto Frage = [&](ipp_op_t operation, std::initializer_list<const char*> felder, int nummer) {
        ipp_t* anfrage = ippNewRequest(operation);
        ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        if (nummer > 0)
            ippAddInteger(anfrage, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", nummer);
        ippAddStrings(anfrage,
                      IPP_TAG_OPERATION,
                      IPP_TAG_KEYWORD,
                      "requested-attributes",
                      static_cast<int>(felder.size()),
                      nullptr,
                      felder.begin());
        frist_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(zeitlimitMs_);
        Antwort antwort(cupsDoRequest(http_, anfrage, "/"), &ippDelete);
        if (zeitUeberschritten_) {
            SchliesseVerbindung();
            antwort.reset();
        }
        return antwort;
    };
    const auto Fertig = [&] {
        if (http_)
            httpSetTimeout(http_, zeitlimitMs_ / 1000.0, NichtWeiterWarten, this);
        return lage;
    };
    const Antwort auftragsantwort = Frage(IPP_OP_GET_JOB_ATTRIBUTES, {"job-state", "job-state-reasons"}, auftrag);
    if (!auftragsantwort)
        return Fertig();
    ipp_attribute_t* zustand = ippFindAttribute(auftragsantwort.get(), "job-state", IPP_TAG_ENUM);
    auto auftragszustand = Auftragslage::Auftrag::Wartend;
    if (zustand)
        auftragszustand = Auftragszustand(static_cast<ipp_jstate_t>(ippGetInteger(zustand, 0)));
    else if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        auftragszustand = Auftragslage::Auftrag::Storniert;  // cancelled and purged
    else if (cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        return Fertig();  // refused: nothing to learn
    Gruende(auftragsantwort.get(), "job-state-reasons", lage.auftragsgruende);

    const Antwort druckerantwort = Frage(
        IPP_OP_GET_PRINTER_ATTRIBUTES, {"printer-state", "printer-state-reasons", "printer-state-message"}, 0);
    if (!druckerantwort || !http_)
        return Fertig();
    ipp_attribute_t* drucker = ippFindAttribute(druckerantwort.get(), "printer-state", IPP_TAG_ENUM);
    lage.drucker = drucker ? Druckerzustand(static_cast<ipp_pstate_t>(ippGetInteger(drucker, 0)))
                           : Auftragslage::Drucker::Unbekannt;
    Gruende(druckerantwort.get(), "printer-state-reasons", lage.druckergruende);
    if (ipp_attribute_t* meldung = ippFindAttribute(druckerantwort.get(), "printer-state-message", IPP_TAG_TEXT))
        if (const char* text = ippGetString(meldung, 0, nullptr))
            lage.druckermeldung = text;
    lage.auftrag = auftragszustand;
    return Fertig();
}

}  // namespace
}  // namespace quellwart::cupsmodul

extern "C" __attribute__((visibility("default"))) quellwart::cupsmodul::Verbindung* quellwart_cups_verbindung(
    int zeitlimitMs) {
    return new quellwart::cupsmodul::CupsVerbindung(zeitlimitMs);
}
