// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small operations on the answer store shared by the entry rules, the description
// and the measures.

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Antworten.h"

namespace quellwart {

// Access to the option buttons of the questionnaire pages. Unchoosing runs no entry
// rule and stores nothing; a page that does not exist yet is created (hidden) first.
class Optionszugriff {
public:
    virtual ~Optionszugriff() = default;
    virtual void Abwaehlen(std::string_view option) = 0;
};

// a × 10 + b; the first argument gives the higher digit.
std::int16_t Antwortcode2(Code a, Code b);
// a × 100 + b × 10 + c.
std::int16_t Antwortcode3(Code a, Code b, Code c);
// Sum of the answers first to last, both included (8 and 9 count as they are).
int Antwortsumme(const Antworten& antworten, int erste, int letzte);

// Named conditions on the answers, for the rules and texts that ask them.

// Question 5 says there are no TV records of the well.
inline bool OhneTVAufzeichnungen(const Antworten& antworten) { return antworten[5] == Nein; }
// Question 3: the aquifer is fractured magmatite, metamorphite or limestone.
inline bool GeklueftetesGestein(const Antworten& antworten) { return antworten[3] == 1; }
// Question 4: there are statements about anomalies while the well was drilled.
inline bool BohrbefundeVorhanden(const Antworten& antworten) { return antworten[4] == Ja; }
// Question 12: the yield has risen strongly.
inline bool ErgiebigkeitStarkErhoeht(const Antworten& antworten) { return antworten[12] == 1; }
// Question 19 says there are no geophysical measurements.
inline bool OhneGeophysik(const Antworten& antworten) { return antworten[19] == Nein; }
// No hydrochemical finding: questions 13 to 18 are all "nein".
bool KeinHydrochemischerBefund(const Antworten& antworten);
// Drinking-water limits are exceeded (17 "ja") while none of questions 13 to 16 gives a
// cause for it.
bool GrenzwerteOhneUrsacheAus13Bis16(const Antworten& antworten);
// Neither hydraulics nor hydrochemistry show a change: yield hardly changed (12 = 3) and
// no hydrochemical finding.
bool HydraulikUndHydrochemieUnauffaellig(const Antworten& antworten);

// The questions that depend on TV records existing (question 5), ascending: the optical
// questions 6 and 7 on the records' own page, the TV findings 22 to 33, the repeated TV
// inspection 34 and the change between the last two inspections 37.
inline constexpr std::array TVAbhaengigeFragen = {6, 7, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 37};
// Those of them on the records' own page.
inline constexpr std::array TVAbhaengigeFragenDerSeite = {6, 7};
// The questions that depend on geophysical measurements existing (question 19), ascending.
inline constexpr std::array GeophysikAbhaengigeFragen = {20, 21, 35};

// Every TV-dependent answer becomes open; the options of those on the records' own page
// are unchosen.
void SetzeTVFragenZurueck(Antworten& antworten, Optionszugriff& optionen);
// Every answer that depends on geophysical measurements becomes open, its options unchosen.
void SetzeGeophysikFragenZurueck(Antworten& antworten, Optionszugriff& optionen);

// 1 for the most severe findings of questionnaires 6 and 7, 2 for considerable ones, else 0.
std::int16_t Schadensklasse(const Antworten& antworten);
// Number of damage indicators, 0 to 8.
std::uint8_t Schadenszahl(const Antworten& antworten);

}  // namespace quellwart
