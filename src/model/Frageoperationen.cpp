// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Frageoperationen.h"

#include "model/Katalog.h"

namespace quellwart {

// Derives combined codes, sums, conditions and damage ratings from the answer store, and reopens
// answers whose basis has gone. The functions work on the raw codes, so 8 and 9 enter a sum as
// numbers but match none of the findings the two ratings test for. The reset functions change the
// store and the option buttons separately, since unchoosing a button stores nothing.
std::int16_t Antwortcode2(Code a, Code b) { return static_cast<std::int16_t>(a * 10 + b); }

std::int16_t Antwortcode3(Code a, Code b, Code c) { return static_cast<std::int16_t>(a * 100 + b * 10 + c); }

int Antwortsumme(const Antworten& antworten, int erste, int letzte) {
    int summe = 0;
    for (int frage = erste; frage <= letzte; ++frage)
        summe += antworten[frage];
    return summe;
}

bool KeinHydrochemischerBefund(const Antworten& antworten) {
    // An open answer (9) differs from "nein" too, so the condition holds only once all six
    // questions are answered.
    for (int frage = 13; frage <= 18; ++frage)
        if (antworten[frage] != Nein)
            return false;
    return true;
}

bool GrenzwerteOhneUrsacheAus13Bis16(const Antworten& antworten) {
    if (antworten[17] != Ja)
        return false;
    for (int frage = 13; frage <= 16; ++frage)
        if (antworten[frage] != Nein)
            return false;
    return true;
}

bool HydraulikUndHydrochemieUnauffaellig(const Antworten& antworten) {
    return antworten[12] == 3 && KeinHydrochemischerBefund(antworten);
}

namespace {
void FrageAbwaehlen(Optionszugriff& optionen, int frage) {
    for (const auto& option : Frage(frage).optionen)
        optionen.Abwaehlen(option.name);
}
}  // namespace

void SetzeTVFragenZurueck(Antworten& antworten, Optionszugriff& optionen) {
    for (int frage : TVAbhaengigeFragen)
        antworten[frage] = Offen;
    for (int frage : TVAbhaengigeFragenDerSeite)
        FrageAbwaehlen(optionen, frage);
}

void SetzeGeophysikFragenZurueck(Antworten& antworten, Optionszugriff& optionen) {
    for (int frage : GeophysikAbhaengigeFragen) {
        antworten[frage] = Offen;
        FrageAbwaehlen(optionen, frage);
    }
}

std::int16_t Schadensklasse(const Antworten& a) {
    std::int16_t klasse = 0;
    if (a[22] == 3 || a[22] == 4 || a[24] == 3 || a[26] == 4 || a[26] == 5 || a[27] == 3 || a[27] == 4 || a[28] == 1 ||
        a[29] == 1 || a[32] == 1)
        klasse = 2;
    // Tested last so that it overrides the 2: with 22 = 4 and 23 = 3 the class is 1.
    if (a[22] == 5 || a[23] == 3 || a[25] == 4 || a[26] == 6 || a[27] == 5)
        klasse = 1;
    return klasse;
}

std::uint8_t Schadenszahl(const Antworten& a) {
    std::uint8_t verrohrung = 0;
    std::uint8_t wasser = 0;
    std::uint8_t kluft = 0;
    std::uint8_t sediment = 0;
    std::uint8_t truebe = 0;
    std::uint8_t einschaetzung = 0;
    if (a[22] == 4 || a[22] == 5 || a[23] == 3 || a[24] == 3)
        verrohrung = 1;
    // Question 17 only doubles a finding of 16 or 18; alone it adds nothing.
    if (a[16] == 1 || a[18] == 1)
        wasser = (a[17] == 1) ? 2 : 1;
    if (a[25] == 4 || a[26] == 6 || a[27] == 5)
        kluft = 1;
    // Counted on top of the fracture point, so this part reaches 2 and the total at most 1 + 2 + 2
    // + 1 + 1 + 1 = 8.
    if (a[29] == 1)
        ++kluft;
    if (a[28] == 1 || a[30] == 2 || a[30] == 3)
        sediment = 1;
    if (a[31] == 2 || a[31] == 3)
        truebe = 1;
    if (a[7] == 1)
        einschaetzung = 1;
    return static_cast<std::uint8_t>(verrohrung + wasser + kluft + sediment + truebe + einschaetzung);
}

}  // namespace quellwart
