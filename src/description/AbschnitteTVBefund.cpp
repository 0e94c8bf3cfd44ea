// SPDX-License-Identifier: GPL-3.0-or-later
// Sections on what the TV inspection showed: the casing (section 6) and the findings in
// the borehole (section 7).

#include "description/Beschreibung.h"
#include "description/Textbausteine.h"
#include "model/Frageoperationen.h"

namespace quellwart {

using beschreibung::Caption;
using beschreibung::FragetextOhneSchluss;

namespace {

// --- Section 6 ------------------------------------------------------------------------

// Answer 24 (how the casing sits on the rock; option 4 has a sentence of its own) and
// answer 22 (the cavity at the casing foot) are told by the caption of the chosen option.

// Answer 23: the remark on flow behind the casing.
struct Hinterstroemung {
    // Code 1 has no row: the sentence "Es gibt keine Hinweise" already says everything about it.
    int code;
    const char* bemerkung;
};
constexpr Hinterstroemung Hinterstroemungen[] = {
    {2, "Jedoch ist die Hinterströmung nur gering und schwierig festzustellen. "},
    {3, "Die Hinterströmung ist stark und gut erkennbar. "},
};

// --- Section 7 ------------------------------------------------------------------------

// Answer 25: fractures and fissures. The statement is its text, then the caption of the
// option of that code (if `mitOption`); the washing remark follows for options 2 to 4, and for options 3 and 4 the
// collapse risk from answers 4 and 29 takes the place of the single blank.
struct Kluftbefund {
    int code;
    const char* aussage;
    // False only for option 1, whose statement is a complete sentence; the others hold just the
    // indent and need the caption.
    bool mitOption;
    bool spuelhinweis;
    bool mehrzahl;  // the washing remark speaks of several joints
    // Set for options 3 and 4. Nachfallsatz tests the same two codes, so a change here must be
    // made there as well.
    bool nachfallrisiko;
};
constexpr Kluftbefund Kluftbefunde[] = {
    {1, "    Es gibt keine Klüfte und Spalten.", false, false, false, false},
    {2, "    ", true, true, true, false},
    {3, "    ", true, true, false, true},
    {4, "    ", true, true, false, true},
};

// Answer 26 (bedding joints) and answer 27 (caverns): verb, the caption of the option of
// that code, and what follows.
enum class Nachsatz { Punkt, Herkunft, Gefahr };
// One row type for two tables, as both findings need the same parts. The codes are not parallel,
// though: Gefahr is option 6 for bedding joints but option 5 for caverns.
struct Hohlraumbefund {
    int code;
    const char* verb;
    Nachsatz nachsatz;
};
constexpr Hohlraumbefund Fugenbefunde[] = {
    {1, " sind ", Nachsatz::Punkt},
    {2, " sind ", Nachsatz::Herkunft},
    {3, " gibt es ", Nachsatz::Herkunft},
    {4, " gibt es ", Nachsatz::Herkunft},
    {5, " gibt es ", Nachsatz::Herkunft},
    {6, " gibt es ", Nachsatz::Gefahr},
};
constexpr Hohlraumbefund Kavernenbefunde[] = {
    {1, " sind ", Nachsatz::Punkt},
    {2, " gibt es ", Nachsatz::Herkunft},
    {3, " gibt es ", Nachsatz::Herkunft},
    {4, " gibt es ", Nachsatz::Herkunft},
    {5, " gibt es ", Nachsatz::Gefahr},
};

// Answer 30: deposits at the bottom of the well.
struct Auflandung {
    // The pieces are fragments of words. Row 1 builds "Es hat sich " + "k" + "eine " + "oder eine
    // höchstens un" + "bedeutende Auflandung im Brunnentiefsten " + "gebildet. "; with empty
    // fragments the same frame states a significant deposit.
    int code;
    const char* verneinung;
    const char* grad;
    const char* material;
};
constexpr Auflandung Auflandungen[] = {
    {1, "k", "oder eine höchstens un", "gebildet. "},
    {2, "", "", "von sandigen, grobkörnigen oder stückigen Sedimenten oder Nachfall gebildet. "},
    {3, "", "", "von schluffig-tonigen Feinstkornablagerungen gebildet. "},
};

// Answer 31: turbidity and suspended matter; option 3 is told by its caption.
struct Truebung {
    int code;
    // Null for option 3, where the caption takes its place; Truebungssatz tests for this before
    // appending.
    const char* art;
    bool mitOption;
};
constexpr Truebung Truebungen[] = {
    {1, "nicht ", false},
    {2, "über die ganze Wassersäule stark und gleichmäßig ", false},
    {3, nullptr, true},
};

// Fractured rock makes it more likely that a cavity dates from the drilling, hence the stronger
// adverb. The leading blank lets it follow straight on a full stop.
std::string Adverb(const Antworten& antworten) {
    return GeklueftetesGestein(antworten) ? " Sehr wahrscheinlich" : " Vermutlich";
}

// Collapse danger of the bedding joints (with a trailing blank) or of a cavern (without).
std::string Gefahrenhinweis(const Antworten& antworten, const char* schluss) {
    std::string text = " Es besteht vermutlich Nachbruch- oder sogar Einsturzgefahr";
    // A strongly increased yield is taken as a sign that the water has washed the cavity free,
    // which adds to the danger.
    if (ErgiebigkeitStarkErhoeht(antworten))
        text += ", was durch das Freispülen noch verstärkt wurde";
    text += schluss;
    return text;
}

// Builds the statement in three steps: the finding, the remark on washing out, the risk of
// collapse. In each case with a row it ends in a blank, because the text of question 26 follows
// directly.
std::string Kluftaussage(const Antworten& antworten) {
    const Kluftbefund* befund = ZeileFuer(Kluftbefunde, antworten[25]);
    if (!befund)
        return {};

    std::string text = befund->aussage;
    if (befund->mitOption)
        text += Caption(25, antworten[25]);
    if (befund->spuelhinweis) {
        // Either branch closes the sentence that the caption left open. Option 2 gives "und wurden
        // vermutlich freigespült", options 3 and 4 "und wurde".
        if (ErgiebigkeitStarkErhoeht(antworten)) {
            text += " und wurde";
            if (befund->mehrzahl)
                text += "n";
            text += " vermutlich freigespült, was die erhöhte Ergiebigkeit schließen läßt.";
        } else {
            text += ".";
        }
    }

    if (!befund->nachfallrisiko) {
        // From here the risk is graded for options 3 and 4. Without drilling observations collapse
        // is to be feared; with them it is possible if answer 29 is 1, else unlikely, and only
        // "eher unwahrscheinlich" where the rock is not fractured.
        text += " ";
    } else if (!BohrbefundeVorhanden(antworten)) {
        text += " Allerdings muß Nachfall befürchtet werden. ";
    } else if (antworten[29] == 1) {
        text += " Nachfall ist möglich. ";
    } else {
        text += " Nachfall ist möglich, jedoch ";
        if (!GeklueftetesGestein(antworten))
            text += "eher ";
        text += "unwahrscheinlich. ";
    }
    return text;
}

// Continues the question text that the caller has just written, so it starts with the verb and a
// blank. Each branch of the switch ends in a blank, since question 27 comes next.
std::string Fugenaussage(const Antworten& antworten) {
    const Hohlraumbefund* befund = ZeileFuer(Fugenbefunde, antworten[26]);
    if (!befund)
        return {};
    std::string text = befund->verb;
    text += Caption(26, antworten[26]);
    switch (befund->nachsatz) {
    case Nachsatz::Punkt:
        text += ". ";
        break;
    case Nachsatz::Herkunft:
        text += ".";
        // The origin can be placed at the time of drilling only if observations from the drilling
        // exist.
        if (BohrbefundeVorhanden(antworten))
            text += Adverb(antworten) + " ist diese Situation bereits beim oder kurz nach dem Bohren entstanden. ";
        else
            text += " ";
        break;
    case Nachsatz::Gefahr:
        text += ".";
        text += Gefahrenhinweis(antworten, ". An eine Sanierung ist zu denken! ");
        break;
    }
    return text;
}

// Works like Fugenaussage but ends without a blank, because Absandungsaussage, called next, begins
// with one.
std::string Kavernenaussage(const Antworten& antworten) {
    const Hohlraumbefund* befund = ZeileFuer(Kavernenbefunde, antworten[27]);
    if (!befund)
        return {};
    std::string text = befund->verb;
    text += Caption(27, antworten[27]);
    text += ".";
    switch (befund->nachsatz) {
    case Nachsatz::Punkt:
        break;
    case Nachsatz::Herkunft:
        if (BohrbefundeVorhanden(antworten))
            text += Adverb(antworten) + " ist diese Situation bereits beim oder kurz nach dem Bohren entstanden.";
        break;
    case Nachsatz::Gefahr:
        text += Gefahrenhinweis(antworten, ". An eine Sanierung ist zu denken!");
        break;
    }
    return text;
}

std::string Absandungsaussage(const Antworten& antworten) {
    // Even without a finding a blank is returned, to separate the cavern statement from what
    // follows.
    if (antworten[28] != 1)
        return " ";
    return " " + FragetextOhneSchluss(28) + ". ";
}

// Returns a blank when there was no collapse. Otherwise the leading blank is needed, above all
// after the text for an inconspicuous borehole, which ends in a bare full stop.
std::string Nachfallsatz(const Antworten& antworten) {
    if (antworten[29] != 1)
        return " ";
    const char* einleitung = "";
    const char* verb = "";
    // These codes are the rows that warned of collapse or danger: option 5 for caverns, 6 for
    // bedding joints, 3 and 4 for fractures. Keep the tests in step with those tables, or the text
    // will refer to a fear it has not voiced.
    if (antworten[27] == 5)
        einleitung = "Wie schon befürchtet hat ";
    else if (antworten[26] == 6 || antworten[25] == 3 || antworten[25] == 4)
        einleitung = "Wie schon schon befürchtet hat ";
    else
        verb = "hat ";
    // German word order moves the verb: after an introduction "hat" stands before "Nachfall",
    // without one it stands behind it. Exactly one of the two pieces therefore contains it.
    std::string text = " ";
    text += einleitung;
    text += "Nachfall ";
    text += verb;
    text += "zu einem Teil- oder Vollverschluß im Bohrloch geführt. ";
    return text;
}

// Without a matching row only the frame is left, as each fragment is appended on its own
// condition.
std::string Auflandungssatz(const Antworten& antworten) {
    const Auflandung* auflandung = ZeileFuer(Auflandungen, antworten[30]);
    std::string text = "Es hat sich ";
    if (auflandung)
        text += auflandung->verneinung;
    text += "eine ";
    if (auflandung)
        text += auflandung->grad;
    text += "bedeutende Auflandung im Brunnentiefsten ";
    if (auflandung)
        text += auflandung->material;
    return text;
}

std::string Truebungssatz(const Antworten& antworten) {
    const Truebung* truebung = ZeileFuer(Truebungen, antworten[31]);
    // The wording of the question is the subject of the sentence: option 1 yields it followed by
    // "treten nicht auf. ".
    std::string text = FragetextOhneSchluss(31);
    text += " treten ";
    if (truebung && truebung->art)
        text += truebung->art;
    if (truebung && truebung->mitOption) {
        text += Caption(31, antworten[31]);
        text += " ";
    }
    text += "auf. ";
    return text;
}

}  // namespace

// Has three outcomes: no TV records, a casing without any defect told in one fixed text, or a
// report that goes through pitting, seating, flow behind the casing and the cavity at its foot in
// turn.
std::string BeschreibeSperrrohr(const Antworten& antworten) {
    std::string text;
    if (OhneTVAufzeichnungen(antworten)) {
        text =
            "    Auf Grund fehlender optischer Untersuchungen können keine Aussagen über den Zustand des Sperrrohrs und der Brunnenbohrung gemacht werden.";
    } else if (antworten[22] == 1 && antworten[23] == 1 && antworten[24] == 1 && antworten[32] == 0) {
        text =
            "    Das Sperrrohr befindet sich in gutem Zustand, es sitzt ohne Hinweise auf Hinterströmung noch vollständig auf dem Fels. Eine Sperrrohrfußkaverne ist nicht vorhanden.";
    } else {
        text = "    Am Sperrrohr ist ";
        if (antworten[32] == 0)
            text += "kein ";
        text += "offener Lochfraß feststellbar. ";

        // The caption of option 4 would not fit into "Es sitzt ... auf dem Fels", so this option
        // gets a whole sentence.
        if (antworten[24] == 4) {
            text += "Das Aufsitzen auf dem Fels kann wegen Aufwachsungen o. ä. nicht beurteilt werden. ";
        } else {
            text += "Es sitzt ";
            text += Caption(24, antworten[24]);
            text += " auf dem Fels. ";
        }

        text += "Es gibt ";
        if (antworten[23] == 1)
            text += "keine ";
        text += "Hinweise, die auf eine Sperrrohrhinterströmung deuten. ";
        if (const Hinterstroemung* h = ZeileFuer(Hinterstroemungen, antworten[23]))
            text += h->bemerkung;

        text += "Eine Sperrrohrfußkaverne ist ";
        text += Caption(22, antworten[22]);
        // Options 2 to 5 count as an existing cavity. The remark that it may date from the
        // drilling also needs drilling observations; with option 1 there is no cavity to explain.
        const bool kaverne = antworten[22] >= 2 && antworten[22] <= 5;
        text += kaverne && BohrbefundeVorhanden(antworten)
                    ? ". Diese könnte allerdings bereits beim Bohren entstanden sein. "
                    : ". ";
    }
    text += CrLf;
    return text;
}

std::string BeschreibeBrunnenbohrung(const Antworten& antworten) {
    // Empty on purpose: the section on the casing has already said, for the same condition, that
    // nothing can be stated about casing or borehole.
    if (OhneTVAufzeichnungen(antworten))
        return {};

    // Answer 29 is not part of this test, so a collapse is still reported by Nachfallsatz below,
    // even after the text without findings.
    const bool unauffaellig = antworten[25] == 1 && antworten[26] == 1 && antworten[27] == 1 && antworten[28] == 0;

    std::string text = "    In der Brunnenbohrung wurden ";
    text += unauffaellig ? "keine " : "folgende ";
    text += "Auffälligkeiten festgestellt: ";
    text += CrLf;
    if (unauffaellig) {
        text +=
            "Es gibt weder Klüfte und Spalten noch Schicht- und Bankungsfugen, noch Kavernen und große Auskolkungen, noch nennenswerte Absandungen und Schichtenblätterungen.";
    } else {
        // The order is fixed by the punctuation: each piece relies on the blank or full stop left
        // by the one before, and the question texts 26 and 27 serve as subjects for the verbs that
        // follow them.
        text += Kluftaussage(antworten);
        text += FragetextOhneSchluss(26);
        text += Fugenaussage(antworten);
        text += FragetextOhneSchluss(27);
        text += Kavernenaussage(antworten);
        text += Absandungsaussage(antworten);
    }
    // Collapse, deposits and turbidity are told in both cases, as they do not depend on the
    // findings in the borehole wall.
    text += Nachfallsatz(antworten);
    text += Auflandungssatz(antworten);
    text += Truebungssatz(antworten);
    text += CrLf;
    return text;
}

}  // namespace quellwart
