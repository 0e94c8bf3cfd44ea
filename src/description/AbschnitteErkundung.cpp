// SPDX-License-Identifier: GPL-3.0-or-later
// Sections on the records of the well: strata and drilling (section 1), the optical
// TV inspection (section 2) and the geophysical logging (section 5).

#include "description/Beschreibung.h"
#include "description/Textbausteine.h"
#include "model/Frageoperationen.h"

namespace quellwart {

using beschreibung::Caption;

namespace {

// --- Section 1 ------------------------------------------------------------------------

// By Antwortcode2(answer 2, answer 1): which strata records exist.
struct Aufnahmeart {
    // Answer 2 is the tens digit and answer 1 the ones digit: a core drilling alone is 1, a strata
    // record alone is 10, both together are 11.
    int code;
    const char* methode;
    const char* beleg;
};
constexpr Aufnahmeart Aufnahmearten[] = {
    {0, "nicht", "Ohne Aufzeichnungen kann eigentlich nur vermutet werden"},
    {1, "durch eine Kernbohrung", "Daraus ist ersichtlich"},
    {10, "durch Aufnahme und Darstellung der Schichten gemäß DIN 4022/4023", "Daraus ist ersichtlich"},
    {11,
     "durch eine Kernbohrung und durch Aufnahme und Darstellung der Schichten gemäß DIN 4022/4023",
     "Daraus ist ersichtlich"},
};
constexpr const char* BelegSonst = "Daraus ist ersichtlich";

// By answer 3: the rock of the aquifer (the caption of the option of that code) and what
// it suggests.
struct Gesteinsart {
    // The remark also ends the sentence begun with "dass der Grundwasserleiter aus", so each one
    // starts with its own full stop or comma and closes with a full stop.
    int code;
    const char* bemerkung;
};
constexpr Gesteinsart Gesteinsarten[] = {
    {1, ". Geklüfteter Magmatit, Metamorphit oder Kalkstein kann auf eine erhöhte Zeitbeständigkeit hinweisen."},
    {2, ". Sandstein kann auf eine verringerte Zeitbeständigkeit hinweisen."},
    {3, ", das weder Sandstein noch geklüfteter Magmatit, Metamorphit oder Kalkstein ist."},
};

// By answer 3: how the remark on drilling observations ends.
struct Bohrschluss {
    // Only rocks 1 and 2 have a row; rock 3 and codes without a row fall back to BohrschlussSonst,
    // a plain full stop.
    int code;
    const char* text;
};
constexpr Bohrschluss Bohrschluesse[] = {
    {1,
     ", was vermuten läßt, dass Auffälligkeiten bereits beim Bohren entstanden sein können und sich nicht merklich weiterentwickelt haben."},
    {2,
     ". Zwar können Auffälligkeiten bereits beim Bohren entstanden sein, vermutlich entwickeln sie sich jedoch im Laufe der Zeit weiter."},
};
constexpr const char* BohrschlussSonst = ".";

// --- Sections 2 and 5 -----------------------------------------------------------------

// By the presence answer (5 or 19): how many investigations and how documented.
struct Umfang {
    int code;
    const char* menge;
    // Ending added to the adjective so that it agrees with the quantity: "keine optischen" needs
    // the "n", "ein oder mehrere optische" does not.
    const char* endung;
    const char* dokumentation;
};
constexpr Umfang Umfaenge[] = {
    {0, "keine", "n", "."},
    {1, "ein oder mehrere", "", "."},
    {2, "ein oder mehrere", "", ", die außerdem noch schriftlich fixiert wurden."},
    {3, "ein oder mehrere", "", ", die außerdem noch ausführlich und detailliert schriftlich fixiert wurden."},
};
// Used when the presence answer matches no row. Its code -1 is not looked up; it only fills the
// field.
constexpr Umfang UmfangSonst = {-1, "ein oder mehrere", "", ""};

// The literals in which the TV and the geophysics sections differ.
struct Untersuchungsart {
    // Index into the answers, not an answer value: 5 for TV and 19 for geophysics. The same holds
    // for the quality index below, 6 and 20.
    int vorhanden;  // presence answer
    int qualitaet;  // quality answer
    const char* art;
    const char* untersuchungen;
    const char* standardAnfang;
    const char* standardEnde;
};
constexpr Untersuchungsart TVBefahrung = {5,
                                          6,
                                          " optische",
                                          " Untersuchungen mittels TV-Befahrung gemacht",
                                          " Die TV-Anlage befindet sich ",
                                          " auf dem neusten Stand der Technik."};
constexpr Untersuchungsart Geophysik = {19,
                                        20,
                                        " geophysikalische",
                                        " Untersuchungskampagnen gemacht",
                                        " Die geophysikalischen Untersuchungen entsprechen ",
                                        " dem gewünschten Standard."};

// Opening, quantity, documentation and standard sentence, shared by sections 2 and 5.
std::string Untersuchungsabsatz(const Antworten& antworten, const Untersuchungsart& art) {
    // The two sections share the table of quantities, because their presence answers use the same
    // codes 0 to 3. Presence answer 2 for TV gives "ein oder mehrere optische Untersuchungen
    // mittels TV-Befahrung gemacht, die außerdem noch schriftlich fixiert wurden."
    const Umfang* umfang = ZeileFuer(Umfaenge, antworten[art.vorhanden]);
    if (!umfang)
        umfang = &UmfangSonst;

    std::string text = "    Am untersuchten Brunnen wurden ";
    text += umfang->menge;
    text += art.art;
    text += umfang->endung;
    text += art.untersuchungen;
    text += umfang->dokumentation;

    const Code qualitaet = antworten[art.qualitaet];
    // A quality answer that does not apply (Entfaellt) drops the whole standard sentence, so that
    // no judgement is made on it.
    if (qualitaet != Entfaellt) {
        text += art.standardAnfang;
        // The pieces on either side bring the blanks around "nicht", which is why it has none of
        // its own.
        if (qualitaet == Nein)
            text += "nicht";
        text += art.standardEnde;
    }
    return text;
}

}  // namespace

// Forms one long sentence from two independent lookups, the kind of record and the rock, then adds
// the remark on drilling observations if there are any. Answers 2 = 0, 1 = 1 and 3 = 2 give "durch
// eine Kernbohrung aufgenommen. Daraus ist ersichtlich, dass der Grundwasserleiter aus", then the
// caption of rock 2, "besteht" and the sandstone remark.
std::string BeschreibeSchichtenaufbau(const Antworten& antworten) {
    const Aufnahmeart* aufnahme = ZeileFuer(Aufnahmearten, Antwortcode2(antworten[2], antworten[1]));
    const Gesteinsart* gestein = ZeileFuer(Gesteinsarten, antworten[3]);

    std::string text = "    Der Schichtenaufbau des untersuchten Brunnens wurde ";
    if (aufnahme)
        text += aufnahme->methode;
    text += " aufgenommen. ";
    // The proof clause is needed even without a matching row, as the "dass" clause below depends
    // on it.
    text += aufnahme ? aufnahme->beleg : BelegSonst;
    text += ", dass der Grundwasserleiter aus ";
    // The caption is fetched only for a code found in the table, so the name of the rock and the
    // remark on it belong to the same option.
    if (gestein)
        text += Caption(3, antworten[3]);
    text += " besteht";
    if (gestein)
        text += gestein->bemerkung;

    if (BohrbefundeVorhanden(antworten)) {
        text +=
            " Es existieren Aussagen bzgl. Spülverlust, Kernverlust, besonders guter bzw. schlechter Bohrbarkeit u. ä. während der Ausführung der Bohrarbeiten";
        // The same answer 3 is looked up in a second table: the rock also decides whether
        // observations from drilling are taken as stable (1) or as likely to develop further (2).
        const Bohrschluss* schluss = ZeileFuer(Bohrschluesse, antworten[3]);
        text += schluss ? schluss->text : BohrschlussSonst;
    }
    text += CrLf;
    return text;
}

std::string BeschreibeTVUntersuchung(const Antworten& antworten) {
    std::string text = Untersuchungsabsatz(antworten, TVBefahrung);
    // Only an explicit Ja adds the critical remark; other answers leave the shared paragraph as it
    // is.
    if (antworten[7] == Ja)
        text +=
            " Die Ergebnisse der TV-Untersuchung werden bzgl. Standsicherheit und/oder Zeitbeständigkeit des Brunnens als kritisch erachtet.";
    text += CrLf;
    return text;
}

std::string BeschreibeGeophysik(const Antworten& antworten) {
    std::string text = Untersuchungsabsatz(antworten, Geophysik);
    if (antworten[21] == Ja) {
        text += " Zusammenhänge der Geophysik mit ";
        // Without TV records the TV part is left out and the sentence names the lithology alone.
        // "TV-Befahrung und/oder" has no blank at its end because the next piece starts with one.
        if (!OhneTVAufzeichnungen(antworten))
            text += "TV-Befahrung und/oder";
        text += " der Lithologie sind erkennbar.";
    }
    text += CrLf;
    return text;
}

}  // namespace quellwart
