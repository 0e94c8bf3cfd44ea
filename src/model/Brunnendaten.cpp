// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Brunnendaten.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace quellwart {

namespace {

// Checks and formats the date of a survey, supplies today's, and builds the line that names the
// well. IstIsoDatum decides what counts as a date: AnzeigeDatum returns an empty text for what it
// refuses, and Brunnenzeile then leaves the date out, separator included. Ziffern reads a fixed
// run of digits without a bounds check, so its caller must have checked the length.
bool Ziffern(std::string_view text, std::size_t von, std::size_t anzahl, int& wert) {
    wert = 0;
    for (std::size_t i = von; i < von + anzahl; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        wert = wert * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

bool IstIsoDatum(std::string_view text) {
    int jahr = 0, monat = 0, tag = 0;
    // The length is tested first because the fixed positions after it read up to index 9.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !Ziffern(text, 0, 4, jahr) ||
        !Ziffern(text, 5, 2, monat) || !Ziffern(text, 8, 2, tag) || jahr < 1)
        return false;
    const std::chrono::year_month_day datum{std::chrono::year(jahr),
                                            std::chrono::month(static_cast<unsigned>(monat)),
                                            std::chrono::day(static_cast<unsigned>(tag))};
    // Month lengths and leap years are settled here: 2024-02-29 passes, 2025-02-29 does not.
    return datum.ok();
}

std::string AnzeigeDatum(std::string_view iso) {
    if (!IstIsoDatum(iso))
        return {};
    std::string anzeige;
    anzeige.reserve(10);
    anzeige.append(iso.substr(8, 2)).append(".").append(iso.substr(5, 2)).append(".").append(iso.substr(0, 4));
    return anzeige;
}

std::string HeutigesDatum() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    localtime_r(&jetzt, &ortszeit);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0; the zero padding gives the ten characters
    // IstIsoDatum expects.
    std::snprintf(
        text, sizeof text, "%04d-%02d-%02d", (ortszeit.tm_year + 1900) % 10000, ortszeit.tm_mon + 1, ortszeit.tm_mday);
    return text;
}

Brunnendaten NeueBrunnendaten(std::string_view heute) { return {{}, {}, {}, std::string(heute)}; }

std::string Brunnenzeile(const Brunnendaten& brunnen) {
    std::string zeile;
    if (!brunnen.bezeichnung.empty())
        zeile.append("Brunnen: ").append(brunnen.bezeichnung);
    if (const std::string datum = AnzeigeDatum(brunnen.datum); !datum.empty())
        zeile.append(zeile.empty() ? "" : " – ").append("Datum: ").append(datum);
    return zeile;
}

}  // namespace quellwart
