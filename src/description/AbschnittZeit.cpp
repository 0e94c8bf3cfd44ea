// SPDX-License-Identifier: GPL-3.0-or-later
// Section on the changes over time (section 8): how strong the ageing is, how fast it
// develops, which investigations were repeated, and what else shows the changes.

#include "description/Beschreibung.h"
#include "description/Textbausteine.h"
#include "model/Frageoperationen.h"

namespace quellwart {

namespace {

// Builds one German paragraph on how a well's ageing changes over time, by joining ready-made
// sentence pieces from constant tables. Each table row carries a number made from one or more
// answers, and ZeileFuer yields the matching row or null when none fits.
// BeschreibeZeitveraenderlichkeit does the joining: degree of ageing, speed of development, repeat
// investigations with their quality, then further evidence. The pieces bring their own blanks and
// full stops, so the order of joining and the punctuation in the tables must be changed together.
struct Baustein {
    int code;
    const char* text;
};

// By answer 33: how the ageing phenomena appear.
constexpr Baustein Alterungsgrade[] = {
    {1, "beträchtlich"},
    {2, "bereits unübersehbar, jedoch noch nicht außergewöhnlich stark"},
    {3, "nur bei genauer Betrachtung erkennbar"},
};

// By Antwortcode3(answer 37, answer 33, answer 36): how fast the ageing develops. The
// texts beginning with " und" continue the opening sentence, the others end it.
struct Entwicklung {
    // Read as decimal digits: answer 37 gives the hundreds, answer 33 the tens, answer 36 the
    // ones. Answers 1, 2, 1 make 121; with answer 37 at 0 the same other answers make 21.
    int code;
    const char* text;
    bool ohneWiederholung;  // a single inspection: the repeat sentence is left out
};
// Serves codes 11 and 21: with answers 37 = 0 and 36 = 1, degrees 1 and 2 of the ageing read
// alike, while degree 3 has rows of its own (31 to 33).
constexpr const char* NichtWeiterentwickelt =
    ". Zumindest haben sie sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt. ";
constexpr const char* KaumWeiter =
    ". Zumindest haben sie sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt und entwickeln sich wahrscheinlich auch kaum weiter. ";
constexpr const char* NichtWeiter =
    ". Zumindest haben sie sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt und entwickeln sich sehr wahrscheinlich auch nicht weiter. ";
constexpr const char* Langsam = ". Sie entwickeln sich außerdem nur noch langsam weiter. ";
// Stands for codes 10, 20 and 30, where both answer 37 and answer 36 are 0, whatever the degree of
// ageing.
constexpr const char* EineUntersuchung =
    ". Da nur eine Untersuchung stattgefunden hat und deshalb Vergleichsmöglichkeiten fehlen, kann bezüglich der Zeitveränderlichkeit keine Bewertung erfolgen. ";
constexpr Entwicklung Entwicklungen[] = {
    {111, " und entwickeln sich sehr rasch weiter. Handlungsbedarf ist gegeben. ", false},
    {112, ". Sie entwickeln sich aber nur mäßig schnell weiter. ", false},
    {113, Langsam, false},
    {123, Langsam, false},
    {133, Langsam, false},
    {121, ". Sie entwickeln sich aber sehr rasch weiter. ", false},
    {122, " und entwickeln sich auch nur mäßig schnell weiter. ", false},
    {131, ". Sie entwickeln sich vermutlich rasch weiter. ", false},
    {132, ". Sie entwickeln sich wahrscheinlich nur mäßig schnell weiter. ", false},
    {11, NichtWeiterentwickelt, false},
    {21, NichtWeiterentwickelt, false},
    {12, KaumWeiter, false},
    {22, KaumWeiter, false},
    {13, NichtWeiter, false},
    {23, NichtWeiter, false},
    {31, " und entwickeln sich wahrscheinlich nur sehr langsam weiter. ", false},
    {32, " und entwickeln sich wahrscheinlich nicht weiter. ", false},
    {33, " und entwickeln sich sehr wahrscheinlich nicht weiter. ", false},
    {10, EineUntersuchung, true},
    {20, EineUntersuchung, true},
    {30, EineUntersuchung, true},
};

// By Antwortcode2(answer 34, answer 35): which investigations are repeats.
constexpr Baustein Wiederholungen[] = {
    {11, "Sowohl TV-Befahrung als auch geophysikalische Untersuchungskampagne sind Wiederholungsuntersuchungen. "},
    {10, "Die TV-Befahrung ist eine Wiederholungsuntersuchung, die geophysikalische Untersuchungskampagne nicht. "},
    {1, "Die geophysikalische Untersuchungskampagne ist eine Wiederholungsuntersuchung, die TV-Befahrung nicht. "},
    {0, "Sowohl TV-Befahrung als auch geophysikalische Untersuchungskampagne sind keine Wiederholungsuntersuchungen. "},
};

// By Antwortcode2(answer 6, answer 20): which investigation falls short of the standard.
constexpr Baustein Qualitaeten[] = {
    {0, "Beide Untersuchungen besitzen nicht den gewünschten Standard, ihre Aussagekraft ist deshalb zweifelhaft. "},
    {1,
     "Die TV-Befahrung entspricht jedoch nicht dem Stand der Technik. Die Aussagekraft einer solchen Untersuchung ist zweifelhaft. "},
    {10,
     "Die geophysikalische Untersuchungskampagne entspricht jedoch nicht dem Stand der Technik. Die Aussagekraft einer solchen Untersuchung ist zweifelhaft. "},
};

// Joins up to two sentences: which investigations are repeats, then which of them falls short in
// quality. The quality remark hangs on the repeat sentence and is not given without it.
std::string Wiederholungssatz(const Antworten& antworten) {
    const Baustein* wiederholung = ZeileFuer(Wiederholungen, Antwortcode2(antworten[34], antworten[35]));
    if (!wiederholung)
        return {};
    std::string text = wiederholung->text;
    // Code 11, both investigations up to standard, has no row on purpose: there is nothing to add
    // then. With answer 6 = 0 and answer 20 = 1 the code is 1 and the TV inspection is the one
    // named.
    if (const Baustein* qualitaet = ZeileFuer(Qualitaeten, Antwortcode2(antworten[6], antworten[20])))
        text += qualitaet->text;
    return text;
}

// Which values show the changes besides the inspections.
const char* Kennwertart(const Antworten& antworten) {
    // Tested first, so answer 12 = 3 decides the wording before the hydrochemical findings are
    // looked at.
    if (antworten[12] == 3)
        return "hydrochemischer";
    if (KeinHydrochemischerBefund(antworten))
        return "hydraulischer";
    return "hydraulischer und/oder hydrochemischer";
}

}  // namespace

std::string BeschreibeZeitveraenderlichkeit(const Antworten& antworten) {
    // Without TV records there is nothing to compare; this text ends without a line end.
    if (OhneTVAufzeichnungen(antworten))
        return "    Über die Zeitveränderlichkeit des Brunnens kann ohne TV-Untersuchung keine Aussage gemacht werden.";

    std::string text = "    Die festgestellten Alterungserscheinungen sind ";
    if (const Baustein* grad = ZeileFuer(Alterungsgrade, antworten[33]))
        text += grad->text;

    // The row is kept because it supplies both the text and the flag tested below. Answers 37 = 1,
    // 33 = 1, 36 = 1 give 111, whose text runs on from the degree: "beträchtlich und entwickeln
    // sich sehr rasch weiter."
    const Entwicklung* entwicklung =
        ZeileFuer(Entwicklungen, Antwortcode3(antworten[37], antworten[33], antworten[36]));
    if (entwicklung)
        text += entwicklung->text;
    // Only a row with the flag set suppresses the repeat sentence; a code without a row still gets
    // it.
    if (!entwicklung || !entwicklung->ohneWiederholung)
        text += Wiederholungssatz(antworten);

    if (antworten[38] == 1) {
        text += "Außerdem sind die Veränderungen zwischen den beiden letzten Untersuchungen auch anhand ";
        // Kennwertart returns the bare adjective, so the blank before "Kennwerte" has to come from
        // the next piece.
        text += Kennwertart(antworten);
        text += " Kennwerte erkennbar. ";
    }
    if (antworten[39] == 1)
        text +=
            "Im Vergleich zu Brunnen der Umgebung oder solchen mit gleicher Lithologie wird die Situation hier deutlich kritischer angesehen und/oder gemessene Vergrößerungen des Querschnitts übersteigen in den letzten 5 Jahren den 50%-Wert.";
    text += CrLf;
    return text;
}

}  // namespace quellwart
