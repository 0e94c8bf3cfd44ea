// SPDX-License-Identifier: GPL-3.0-or-later
// Sections on pumping tests and yield (section 3) and on the water analyses (section 4).

#include "description/Beschreibung.h"
#include "description/Textbausteine.h"
#include "model/Frageoperationen.h"

namespace quellwart {

using beschreibung::FragetextOhneSchluss;

namespace {

// --- Section 3 ------------------------------------------------------------------------

// A pumping-test code is Antwortcode2(recent test, older test): 1 older only, 10 recent
// only, 11 both, 0 none.
bool IstVersuchscode(int code) { return code == 0 || code == 1 || code == 10 || code == 11; }

// The phrase naming the tests of one kind: article, kind word, its ending, then the age.
struct Versuchsphrase {
    // Code 0 has no row, so Versuchstext returns an empty text for it.
    int code;
    const char* artikel;
    const char* endung;
    // Up to three words in order, unused places being null. Only code 11 fills all three, to give
    // "neueren und älteren".
    const char* alter[3];
};
constexpr Versuchsphrase Versuchsphrasen[] = {
    {1, "eines ", "s ", {"älteren ", nullptr, nullptr}},
    {10, "eines ", "s ", {"neueren ", nullptr, nullptr}},
    {11, "von ", "en ", {"neueren ", "und ", "älteren "}},
};

// The ending follows directly on `art`, so the kind word must be passed as a bare stem with no
// blank. Code 1 with "Leistungspumpversuch" gives "eines Leistungspumpversuchs älteren Datums ";
// code 11 gives "von Leistungspumpversuchen neueren und älteren Datums ".
std::string Versuchstext(int code, const char* art) {
    const Versuchsphrase* phrase = ZeileFuer(Versuchsphrasen, code);
    if (!phrase)
        return {};
    std::string text = phrase->artikel;
    text += art;
    text += phrase->endung;
    for (const char* stueck : phrase->alter)
        if (stueck)
            text += stueck;
    text += "Datums ";
    return text;
}

// By answer 12: how the yield has changed. Without `schluss` the sentence ends there;
// with it the closing piece follows, which depends on whether a comparison is possible.
struct Ergiebigkeit {
    int code;
    const char* richtung;
    const char* grund;
    const char* wirkung;
    // True only in the fallback row, whose last piece has no full stop and relies on the caller to
    // close the sentence.
    bool schluss;
};
constexpr Ergiebigkeit Ergiebigkeiten[] = {
    {1, "verbessert", ", da sich die Ergiebigkeit", " stark erhöht hat.", false},
    {2,
     "verschlechtert",
     ", da sich die Ergiebigkeit",
     " stark verringert hat. Dies ist meistens durch eine Verschlechterung des Porenraums und des Fließweges bedingt, was auf eine Verockerung hinweisen könnte.",
     false},
};
constexpr Ergiebigkeit ErgiebigkeitSonst = {
    -1, "nicht verändert", ", da sich die Ergiebigkeit", " nicht - wenn, dann nur geringfügig - verändert hat", true};

// --- Section 4 ------------------------------------------------------------------------

// Questions whose "ja" is reported with the question's own wording, in this order.
constexpr int BefundFragen[] = {14, 15, 16, 18};

constexpr const char* GrenzwertUeberschritten =
    " Da die Grenzwerte der Trinkwasserverordnung überschritten werden, ist eine Handlung dringend notwendig!";
constexpr const char* GrenzwertEingehalten =
    " Da die Grenzwerte der Trinkwasserverordnung nicht überschritten werden, ist zwar keine direkte Handlung auf Grund der hydrochemischen Situation dringend nötig, es sollte jedoch mindestens zu einer Abklärung der Ursachen und eventuell zu vorbeugenden Handlungen kommen.";

// Chooses the closing sentence on the limits by falling urgency: an answer 17 other than 0 wins
// over everything else, then any finding in 13 to 16 or a Ja to 18 brings the milder text, and
// otherwise nothing is added.
std::string Grenzwertsatz(const Antworten& antworten) {
    if (antworten[17] != 0)
        return GrenzwertUeberschritten;
    // Pairs the answers only to test four of them for a finding at once; which of them it was does
    // not matter here.
    if (Antwortcode2(antworten[13], antworten[14]) != 0 || Antwortcode2(antworten[15], antworten[16]) != 0)
        return GrenzwertEingehalten;
    if (antworten[18] == Ja)
        return GrenzwertEingehalten;
    return {};
}

}  // namespace

std::string BeschreibeHydraulik(const Antworten& antworten) {
    // The recent test goes first and becomes the tens digit: answer 10 = 1 with answer 8 = 0 gives
    // 10, the reverse gives 1. The yield tests below follow the same pattern with answers 11 and
    // 9.
    const int hydrologisch = Antwortcode2(antworten[10], antworten[8]);
    const int leistung = Antwortcode2(antworten[11], antworten[9]);
    const bool keinVersuch = hydrologisch == 0 && leistung == 0;
    // A comparison needs a recent and an older test of the same kind. One recent test of one kind
    // and one older test of the other (10 and 1) do not count.
    const bool vergleichbar =
        hydrologisch == 11 || (leistung == 11 && (hydrologisch == 0 || hydrologisch == 1 || hydrologisch == 10));

    std::string text = "    Die hydraulischen Gegebenheiten des untersuchten Brunnens sind ";
    text += keinVersuch ? "nur durch" : "durch ausgewertete";
    text += " Daten ";
    // Checked before the phrases are built, so an unexpected code in either kind leaves out the
    // data phrase for both.
    if (!IstVersuchscode(hydrologisch) || !IstVersuchscode(leistung)) {
        // unknown combination: no data phrase
    } else if (keinVersuch) {
        text += "von Ruhe- und Betriebswasserspiegel ";
    } else {
        // Each phrase ends in a blank, so "und " and "dokumentiert." can follow directly. Codes 10
        // and 1 give "eines hydrologischen Pumpversuchs neueren Datums und eines
        // Leistungspumpversuchs älteren Datums dokumentiert."
        if (hydrologisch != 0)
            text += Versuchstext(hydrologisch, "hydrologischen Pumpversuch");
        if (hydrologisch != 0 && leistung != 0)
            text += "und ";
        if (leistung != 0)
            text += Versuchstext(leistung, "Leistungspumpversuch");
    }
    text += "dokumentiert.";

    const Ergiebigkeit* ergiebigkeit = ZeileFuer(Ergiebigkeiten, antworten[12]);
    // Answers other than 1 and 2 are told as an unchanged yield.
    if (!ergiebigkeit)
        ergiebigkeit = &ErgiebigkeitSonst;
    text += " Die hydraulische Situation des Brunnens hat sich ";
    text += ergiebigkeit->richtung;
    text += ergiebigkeit->grund;
    text += ergiebigkeit->wirkung;
    // "Nicht verändert" can stand alone only if tests were compared; without a comparison the text
    // admits that no statement may be possible.
    if (ergiebigkeit->schluss)
        text += vergleichbar ? "." : " oder es kann keine Aussage gemacht werden.";

    // Applies to all three yield texts, including a clear rise or fall, since without comparable
    // tests these too rest on impression or water levels.
    if (!vergleichbar)
        text += " Dies wird subjektiv und/oder anhand der Daten von Ruhe- und Betriebswasserspiegel angenommen.";
    text += CrLf;
    return text;
}

std::string BeschreibeHydrochemie(const Antworten& antworten) {
    std::string text;
    if (KeinHydrochemischerBefund(antworten)) {
        text =
            "    Es gibt keine Hinweise auf Probleme bzgl. der Hydrochemie. Diese Situation ist vollkommen unbedenklich!";
    } else {
        text = "    Ein seit langer Zeit gleichmäßiger Trend eines oder mehrerer Analysenparameter ist ";
        // The trend of question 13 is told in both directions here, which is why that question is
        // not repeated in the loop.
        if (antworten[13] == 0)
            text += "nicht ";
        text += "zu beobachten.";
        for (int frage : BefundFragen) {
            // Only a Ja is reported. The wording of the question serves as the statement, and the
            // full stop below replaces its closing mark.
            if (antworten[frage] != Ja)
                continue;
            text += " ";
            text += FragetextOhneSchluss(frage);
            text += ".";
        }
        // Comes last, since it draws the conclusion from the findings listed above; its texts
        // start with their own blank.
        text += Grenzwertsatz(antworten);
    }
    text += CrLf;
    return text;
}

}  // namespace quellwart
