#include "evaluation/Ausdruck.h"

#include "dialogue/Seitenaufbau.h"
#include "evaluation/AuswertungSeite.h"
#include "evaluation/Auswertungsumfeld.h"
#include "dialogue/Drucker.h"
#include "model/Zeichen.h"
#include "summary/UebersichtSeite.h"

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
    const Utf8Zeichen zerlegt = ZerlegeUtf8(text);
    const std::u32string& t = zerlegt.zeichen;
    const std::size_t l = t.size();
    const std::size_t n = l / ZeichenProZeile;
    const std::size_t geplant = n + (Zusatzzeilen * n + Zusatzzeilen) / ZeichenProZeile + 2;

    std::vector<std::string> zeilen;
    std::size_t start = 0;  // position of the next chunk, counted from 0
    for (std::size_t durchgang = 0; durchgang <= geplant || start < l; ++durchgang) {
        const std::u32string_view stueck =
            start < l ? std::u32string_view(t).substr(start, Stueck) : std::u32string_view();
        std::size_t zeile = stueck.size();
        std::size_t vorschub = stueck.size();
        if (const auto cr = stueck.find(U"\r\n"); cr != std::u32string_view::npos) {
            // The line ends with the CR; its LF begins the next chunk.
            zeile = cr + 1;
            vorschub = cr + 1;
        } else {
            const std::size_t fenster = std::min(Suchfenster, stueck.size());
            for (std::size_t k = 1; k <= fenster; ++k) {
                if (stueck[stueck.size() - k] == U' ') {
                    // The cut is counted from a full chunk, also for a shorter last one.
                    vorschub = Stueck - k;
                    zeile = std::min(vorschub, stueck.size());
                    break;
                }
            }
        }
        // The line's bytes straight from the text, unless invalid bytes stand replaced.
        std::string eintrag;
        if (zerlegt.ersetzt) {
            eintrag = ZuUtf8(stueck.substr(0, zeile));
        } else if (zeile > 0) {
            const std::size_t von = zerlegt.anfang[start];
            eintrag.assign(text.substr(von, zerlegt.anfang[start + zeile] - von));
        }
        eintrag += CrLf;
        zeilen.push_back(std::move(eintrag));
        start += vorschub;
    }
    return zeilen;
}

void DruckeDokument(Drucker& drucker, std::string_view text) {
    for (const auto& zeile : DruckzeilenVon(text)) drucker.DruckeEintrag(zeile);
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
    ui.SetzeText(s, ausdruck::Uebersicht, uebersicht);

    Seitenbild bild{s, {}};
    for (const auto& element : Aufbau(s).elemente)
        if (element.art == Elementart::Label && ui.ElementSichtbar(s, element.name))
            bild.labels.emplace_back(element.name, ui.Text(s, element.name));
    drucker.DruckeSeitenbild(bild);
    drucker.DruckAbgeschlossen();
}

}  // namespace quellwart
