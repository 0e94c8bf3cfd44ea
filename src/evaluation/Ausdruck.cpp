// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluation/Ausdruck.h"

#include <algorithm>

#include "dialogue/Auswertungsumfeld.h"
#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "model/Zeichen.h"
#include "schnittstellen/Drucker.h"
#include "schnittstellen/Seitenaufbau.h"
#include "summary/Zusammenfassung.h"

namespace quellwart {

namespace {

// Estimated characters per line, extra lines per estimated line block, chunk length
// (the two added) and the window in which a blank is looked for.
constexpr std::size_t ZeichenProZeile = 105;
constexpr std::size_t Zusatzzeilen = 15;
constexpr std::size_t Stueck = ZeichenProZeile + Zusatzzeilen;  // 120
constexpr std::size_t Suchfenster = 20;

std::string Ueberschriftseintrag(std::string_view caption) {
    std::string eintrag(CrLf);
    eintrag += caption;
    eintrag += CrLf;
    return eintrag;
}

}  // namespace

std::vector<std::string> DruckzeilenVon(std::string_view text) {
    // Positions count characters; the lines are taken from the text's bytes. A text that is
    // no clean UTF-8 is cut as the characters it decodes to.
    std::vector<std::size_t> anfang;  // byte offset of each character, and the text's length
    std::string sauber;
    if (!Zeichenanfaenge(text, anfang)) {
        sauber = ZuUtf8(ZuUtf32(text));
        text = sauber;
        Zeichenanfaenge(text, anfang);
    }
    const std::size_t l = anfang.size() - 1;
    const std::size_t n = l / ZeichenProZeile;
    const std::size_t geplant = n + (Zusatzzeilen * n + Zusatzzeilen) / ZeichenProZeile + 2;

    std::vector<std::string> zeilen;
    std::size_t start = 0;  // position of the next chunk, counted from 0
    for (std::size_t durchgang = 0; durchgang <= geplant || start < l; ++durchgang) {
        const std::size_t ende = start < l ? std::min(start + Stueck, l) : start;  // the chunk, in characters
        const std::size_t laenge = ende - start;
        std::size_t zeile = laenge;
        std::size_t vorschub = laenge;
        const std::string_view stueck =
            laenge ? text.substr(anfang[start], anfang[ende] - anfang[start]) : std::string_view();
        if (const auto cr = stueck.find(CrLf); cr != std::string_view::npos) {
            // The line ends with the CR; its LF begins the next chunk. CR is one byte, so
            // its character is the one that begins at that byte.
            const auto bei = std::lower_bound(anfang.begin() + static_cast<std::ptrdiff_t>(start),
                                              anfang.begin() + static_cast<std::ptrdiff_t>(ende),
                                              anfang[start] + cr);
            zeile = static_cast<std::size_t>(bei - anfang.begin()) - start + 1;
            vorschub = zeile;
        } else {
            const std::size_t fenster = std::min(Suchfenster, laenge);
            for (std::size_t k = 1; k <= fenster; ++k) {
                if (text[anfang[ende - k]] == ' ') {
                    // The cut is counted from a full chunk, also for a shorter last one.
                    vorschub = Stueck - k;
                    zeile = std::min(vorschub, laenge);
                    break;
                }
            }
        }
        std::string eintrag(laenge ? text.substr(anfang[start], anfang[start + zeile] - anfang[start])
                                   : std::string_view());
        eintrag += CrLf;
        zeilen.push_back(std::move(eintrag));
        start += vorschub;
    }
    return zeilen;
}

void DruckeDokument(Drucker& drucker, std::string_view text) {
    for (const auto& zeile : DruckzeilenVon(text))
        drucker.DruckeEintrag(zeile);
}

void LadeAusdruck(Auswertungsumfeld& u) {
    auto& ui = u.ui;
    auto& drucker = u.drucker;
    constexpr Seite s = Seite::Ausdruck;

    drucker.DruckeEintrag(Ueberschriftseintrag(ui.Text(s, ausdruck::Ueberschrift)));
    DruckeDokument(drucker, u.erhebung.beschreibung);
    drucker.BeendeDokument();

    ui.SetzeText(s, ausdruck::Ueberschrift, auswertung::UeberschriftMassnahmen);
    drucker.DruckeEintrag(Ueberschriftseintrag(ui.Text(s, ausdruck::Ueberschrift)));
    DruckeDokument(drucker, u.erhebung.massnahmen);
    drucker.BeendeDokument();

    ui.SetzeElementSichtbar(s, ausdruck::Ueberschrift, false);
    ui.SetzeElementSichtbar(s, ausdruck::Text, false);

    u.benutze(Seite::Antwortenuebersicht);
    std::string uebersicht(ausdruck::UebersichtVorspann);
    uebersicht += ui.Text(Seite::Antwortenuebersicht, quellwart::uebersicht::TextLabel);
    // The summary's rows go along where they are those of the text the summary page shows.
    const Zusammenfassung zeilen =
        ZusammenfassungVon(u.erhebung.antworten).MitUeberschrift(ausdruck::UebersichtVorspann);
    if (zeilen.text == uebersicht)
        ui.SetzeZusammenfassung(s, ausdruck::Uebersicht, zeilen);
    else
        ui.SetzeText(s, ausdruck::Uebersicht, uebersicht);

    Seitenbild bild{s, {}};
    for (const auto& element : Aufbau(s).elemente)
        if (element.art == Elementart::Label && ui.ElementSichtbar(s, element.name))
            bild.labels.emplace_back(element.name, ui.Text(s, element.name));
    drucker.DruckeSeitenbild(bild);
    drucker.DruckAbgeschlossen();
}

}  // namespace quellwart
