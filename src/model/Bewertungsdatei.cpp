// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Bewertungsdatei.h"

#include <cmath>
#include <cstdio>

#include "model/Katalog.h"

namespace quellwart {

namespace {

// Converts a `Bewertungsstand`, the well's fields and the answers, to a JSON document and back,
// and checks everything on the way in. `SpeichereBewertung` hands the result of `AlsJson` to
// `Jsondateien`; `OeffneBewertung` reads a document and passes it to `PruefeBewertung`. Errors
// travel as German message strings, and an empty string means success. The functions at the end
// supply a file name and the messages for restoring a survey.
constexpr std::string_view FeldBrunnen = "brunnen";
constexpr std::string_view FeldAntworten = "antworten";

// The fields of "brunnen": name in the file and place in Brunnendaten.
struct Brunnenfeld {
    std::string_view name;
    std::string Brunnendaten::*feld;
};
// Both `AlsJson` and `PruefeBrunnen` run over this table, so a new row is written and read without
// further code. Reading skips names that the file lacks.
constexpr Brunnenfeld Brunnenfelder[] = {
    {"bezeichnung", &Brunnendaten::bezeichnung},
    {"standort", &Brunnendaten::standort},
    {"bearbeiter", &Brunnendaten::bearbeiter},
    {"datum", &Brunnendaten::datum},
};

std::string InAnfuehrung(std::string_view text) { return "„" + std::string(text) + "“"; }

// A whole number held exactly by the double, else nothing.
bool Ganzzahl(double zahl, long long& wert) {
    // The bound of 1e15 lies below 2^53, up to which a double holds every whole number, and keeps
    // the cast below within `long long`. So 3.0 passes and 2.5 does not; on failure `wert` keeps
    // its old value.
    if (!std::isfinite(zahl) || std::trunc(zahl) != zahl || std::fabs(zahl) > 1e15)
        return false;
    wert = static_cast<long long>(zahl);
    return true;
}

// A value as the user may recognise it from the file, for messages.
std::string Darstellung(const Jsonwert& wert) {
    switch (wert.art) {
    case Jsonwert::Art::Null:
        return "null";
    case Jsonwert::Art::Wahrheitswert:
        return wert.wahr ? "true" : "false";
    case Jsonwert::Art::Zahl: {
        long long ganz = 0;
        if (Ganzzahl(wert.zahl, ganz))
            return std::to_string(ganz);
        // Only fractions and numbers beyond the limit of `Ganzzahl` get here. `%g` prints at most
        // six significant digits with an exponent if needed, which fits easily into 32 characters.
        char text[32];
        std::snprintf(text, sizeof text, "%g", wert.zahl);
        return text;
    }
    case Jsonwert::Art::Text:
        return InAnfuehrung(wert.text);
    case Jsonwert::Art::Liste:
        return "eine Liste";
    case Jsonwert::Art::Objekt:
        return "ein Objekt";
    }
    return {};
}

std::string PruefeBrunnen(const Jsonwert* brunnen, Brunnendaten& daten) {
    // The well's data are optional: without them the result is success and `daten` stays as it is.
    if (!brunnen)
        return {};
    if (brunnen->art != Jsonwert::Art::Objekt)
        return InAnfuehrung(FeldBrunnen) + " ist kein Objekt";
    for (const auto& f : Brunnenfelder) {
        const Jsonwert* wert = brunnen->Glied(f.name);
        if (!wert)
            continue;
        const std::string name = std::string(FeldBrunnen) + "." + std::string(f.name);
        if (wert->art != Jsonwert::Art::Text)
            return InAnfuehrung(name) + " ist kein Text, sondern " + Darstellung(*wert);
        // Fields are stored as the loop goes, so an error in a later one leaves `daten` partly
        // filled. The caller therefore passes a state that it drops on failure.
        daten.*f.feld = wert->text;
    }
    if (!daten.datum.empty() && !IstIsoDatum(daten.datum))
        return InAnfuehrung("brunnen.datum") + ": " + InAnfuehrung(daten.datum) +
               " ist kein gültiges Datum der Form JJJJ-MM-TT";
    return {};
}

}  // namespace

// Only these questions may carry Entfaellt. Code 8 for question 33 is accepted, for question 5 it
// is rejected.
bool KannEntfallen(int frage) { return frage == 6 || frage == 7 || (frage >= 20 && frage <= 33); }

// Offen and Entfaellt are decided before the catalogue is asked, so they need no option there. The
// range check comes first so that `Frage` is called only with 1 to 39.
bool IstGueltigeAntwort(int frage, Code code) {
    if (frage < ErsteFrage || frage > LetzteFrage)
        return false;
    if (code == Offen)
        return true;
    if (code == Entfaellt)
        return KannEntfallen(frage);
    for (const auto& option : Frage(frage).optionen)
        if (option.code == code)
            return true;
    return false;
}

Jsonwert AlsJson(const Bewertungsstand& stand) {
    Jsonwert brunnen = Jsonwert::Objektwert();
    for (const auto& f : Brunnenfelder)
        brunnen.objekt.emplace_back(std::string(f.name), Jsonwert::Textwert(stand.brunnen.*f.feld));
    Jsonwert antworten = Jsonwert::Listenwert();
    // The position in the list stands for the question number: the first entry is question 1. Open
    // questions are written too, because reading demands exactly `LetzteFrage` entries.
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        antworten.liste.push_back(Jsonwert::Zahlwert(stand.antworten[q]));
    Jsonwert dokument = Jsonwert::Objektwert();
    dokument.objekt.emplace_back("format", Jsonwert::Textwert(std::string(BewertungFormat)));
    dokument.objekt.emplace_back("version", Jsonwert::Zahlwert(BewertungVersion));
    dokument.objekt.emplace_back(std::string(FeldBrunnen), std::move(brunnen));
    dokument.objekt.emplace_back(std::string(FeldAntworten), std::move(antworten));
    return dokument;
}

// Checks from the outside in: format, version, answers, then the well. The first error ends the
// check, and `stand` changes only when all of them pass.
std::string PruefeBewertung(const Jsonwert& dokument, Bewertungsstand& stand) {
    if (dokument.art != Jsonwert::Art::Objekt)
        return "Die Datei enthält kein JSON-Objekt";
    const Jsonwert* format = dokument.Glied("format");
    if (!format || format->art != Jsonwert::Art::Text)
        return "Die Datei ist keine Brunnenbewertung (die Formatangabe " + InAnfuehrung(BewertungFormat) + " fehlt)";
    if (format->text != BewertungFormat)
        return "Die Datei hat das Format " + InAnfuehrung(format->text) + ", nicht " + InAnfuehrung(BewertungFormat);
    const Jsonwert* version = dokument.Glied("version");
    long long v = 0;
    if (!version || version->art != Jsonwert::Art::Zahl || !Ganzzahl(version->zahl, v) || v < 1)
        return "Die Versionsangabe der Datei fehlt oder ist ungültig";
    if (v > BewertungVersion)
        return "Die Datei wurde von einer neueren Programmversion geschrieben (Dateiversion " + std::to_string(v) +
               "); dieses Programm liest Dateien bis Version " + std::to_string(BewertungVersion);

    Bewertungsstand neu;
    const Jsonwert* antworten = dokument.Glied(FeldAntworten);
    if (!antworten || antworten->art != Jsonwert::Art::Liste)
        return "Die Antworten (" + InAnfuehrung(FeldAntworten) + ") fehlen oder sind keine Liste";
    if (antworten->liste.size() != static_cast<std::size_t>(LetzteFrage))
        return "Die Datei enthält " + std::to_string(antworten->liste.size()) + " Antworten statt " +
               std::to_string(LetzteFrage);
    for (int q = ErsteFrage; q <= LetzteFrage; ++q) {
        const Jsonwert& wert = antworten->liste[static_cast<std::size_t>(q - 1)];
        long long code = -1;
        // The range is checked before the cast to the 8-bit `Code`. Otherwise 265 would wrap to 9
        // and pass as Offen.
        if (wert.art != Jsonwert::Art::Zahl || !Ganzzahl(wert.zahl, code) || code < 0 || code > 255 ||
            !IstGueltigeAntwort(q, static_cast<Code>(code)))
            return "Frage " + std::to_string(q) + ": " + Darstellung(wert) + " ist keine gültige Antwort";
        neu.antworten[q] = static_cast<Code>(code);
    }
    if (std::string fehler = PruefeBrunnen(dokument.Glied(FeldBrunnen), neu.brunnen); !fehler.empty())
        return fehler;
    stand = std::move(neu);
    return {};
}

std::string OeffneBewertung(Jsondateien& dateien, const std::string& pfad, Bewertungsstand& stand) {
    Jsonwert dokument;
    std::string fehler = dateien.Lies(pfad, BewertungHoechstgroesse, dokument);
    // The document is examined only if reading succeeded, so a read error is reported as it is and
    // not hidden by a complaint about an empty document.
    if (fehler.empty())
        fehler = PruefeBewertung(dokument, stand);
    if (fehler.empty())
        return {};
    return "Die Datei " + InAnfuehrung(pfad) + " kann nicht geöffnet werden:\n\n" + fehler;
}

std::string SpeichereBewertung(Jsondateien& dateien, const std::string& pfad, const Bewertungsstand& stand) {
    const std::string fehler = dateien.Schreibe(pfad, AlsJson(stand));
    if (fehler.empty())
        return {};
    return "Die Datei " + InAnfuehrung(pfad) + " wurde nicht gespeichert:\n\n" + fehler;
}

std::string Dateivorschlag(const Brunnendaten& brunnen) {
    std::string name;
    // The cast matters where `char` is signed: bytes from 0x80 up, as in UTF-8 umlauts, would be
    // negative there and turn into underscores.
    for (const char c : brunnen.bezeichnung)
        name += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    // Blanks at the ends and a name of dots only make poor file names.
    const auto anfang = name.find_first_not_of(" .");
    // For example, " ..Brunnen 3/4 " has become " ..Brunnen 3_4 " by now; this cuts the front and
    // the loop below the final blank, leaving "Brunnen 3_4". A name of only blanks and dots
    // becomes empty and gets the default name.
    name = anfang == std::string::npos ? std::string() : name.substr(anfang);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (name.empty())
        name = "Brunnenbewertung";
    return name + std::string(BewertungEndung);
}

int BeantworteteFragen(const Antworten& antworten) {
    int n = 0;
    // Everything but Offen counts, so Entfaellt is included: with 5 questions open the result is
    // 34.
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        n += antworten[q] != Offen;
    return n;
}

std::string Wiederherstellungsfrage(const Bewertungsstand& stand, std::string_view zeitpunkt) {
    std::string text = "Eine Brunnenbewertung wurde nicht ordnungsgemäß beendet (";
    if (!stand.brunnen.bezeichnung.empty())
        text += "Brunnen " + InAnfuehrung(stand.brunnen.bezeichnung) + ", ";
    text += std::to_string(BeantworteteFragen(stand.antworten)) + " von " + std::to_string(LetzteFrage) +
            " Fragen beantwortet, zuletzt geändert am " + std::string(zeitpunkt) +
            "). Möchten Sie sie wiederherstellen? Bei „Nein“ wird sie gelöscht.";
    return text;
}

// `grund` should come without a full stop, as one is added after it.
std::string WiederherstellungAus(std::string_view grund) {
    return "Die Wiederherstellung nach einem Absturz ist ausgeschaltet: " + std::string(grund) +
           ". Das Programm arbeitet sonst wie gewohnt.";
}

}  // namespace quellwart
