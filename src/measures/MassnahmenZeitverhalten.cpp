// SPDX-License-Identifier: GPL-3.0-or-later
// Slots 16, 17, 6 and 18: how strong the ageing is and how fast it develops (with the
// degree word in slot 6 and the monitoring sentence in slot 17), and for a fast-ageing
// well with many damage indicators the verdict that it is no longer stable.

#include "measures/Massnahmentext.h"
#include "model/Codetabelle.h"
#include "model/Frageoperationen.h"
#include "model/Zeichen.h"

namespace quellwart::massnahmen {

namespace {

// By answer 33: how the ageing found in questionnaires 6 and 7 is judged.
struct Alterungsgrad {
    // Builds the ageing part of the measures text by turning a few answer codes into sentences in
    // slots 16, 17, 6 and 18. `ErmittleZeitverhalten` starts slot 16, lets `ErmittleEntwicklung`
    // fill it from the combined code of answers 37, 33 and 36, then appends two optional remarks
    // and decides on slot 18. A code either has a finished text in `Zeittexte` or gets one put
    // together from `Alterungsgrade` and the fragments below. Slot 6 serves as a hand-over on the
    // way: it must hold the degree word before `HaengeGradwortsatzAn` reads it.
    const char* satz;
    // Has to agree with `satz`: `GradwortAnfang`, this word and a full stop give exactly that
    // sentence, so a change in one needs the same change in the other.
    const char* wort;  // placed inside a sentence, no leading blank
    // Starts with a blank because slot 17 is joined after the text of slot 16. Only the codes 113,
    // 123 and 133 use it.
    const char* ueberwachung;
};
// The row order is part of the lookup: the index is answer 33 minus 1, so answer 1 gives the
// strongest degree and answer 3 the weakest.
constexpr Alterungsgrad Alterungsgrade[] = {
    {" Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich.",
     "beträchtlich",
     " Allerdings sollte auch zukünftig eine Überwachung in kürzeren zeitlichen Abständen stattfinden."},
    {" Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark.",
     "bereits unübersehbar, jedoch noch nicht außergewöhnlich stark",
     " Allerdings sollte auch zukünftig eine Überwachung in normalen zeitlichen Abständen aufrecht erhalten werden."},
    {" Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar.",
     "nur bei genauer Betrachtung erkennbar",
     " Eine Überwachung ist vermutlich nicht erforderlich."},
};

// Time codes with a text of their own: Antwortcode3(answer 37, answer 33, answer 36).
struct Zeittext {
    // The decimal digits are answer 37 (hundreds), 33 (tens) and 36 (ones): 121 means 37 = 1, 33 =
    // 2, 36 = 1. With answer 37 at 0 the code has two digits and must be written without a leading
    // zero, since 011 would be an octal literal with the value 9.
    int code;
    const char* text;
};
// These nine codes do not overlap with the twelve that `ErmittleEntwicklung` handles in its
// branches. The table is searched first, so a row added here for one of those twelve would replace
// the text built there.
constexpr Zeittext
    Zeittexte
        [] =
            {
                {111,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich und haben sich zeitlich rasch entwickelt. Deshalb ist die Zeitbeständigkeit des Brunnens gefährdet und die notwendigen Sanierungsmaßnahmen sollten rasch in Angriff genommen werden."},
                {11,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich. Zumindest haben sie sich aber im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt. Der Brunnen sollte zukünftig in regelmäßigen Abständen überwacht werden. Eine Sanierung in überschaubarem Zeitraum ist nicht auszuschließen, aber noch nicht notwendig, sofern obige Ausführungen keine dringenden Handlungen erfordern."},
                {21,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark und haben sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt. Der Brunnen sollte zukünftig in regelmäßigen Abständen überwacht werden. Eine spätere Sanierung ist nicht auszuschließen, sofern obige Ausführungen keine dringenden Handlungen erfordern."},
                {112,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind beträchtlich, entwickeln sich aber nur mäßig schnell weiter. Zumindest sollte der Brunnen zukünftig mit erhöhtem Augenmerk überwacht werden, eine Sanierung in überschaubarem Zeitraum ist nicht auszuschließen, sofern obige Ausführungen keine dringenden Handlungen erfordern."},
                {121,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark. Da sie sich aber rasch weiterentwickeln, ist zumindest eine intensive weitere Kontrolle des Brunnens erforderlich. Deutliche Hinweise auf eine spätere Sanierungserfordernis sind vorhanden, sofern obige Ausführungen keine dringenden Handlungen erfordern."},
                {122,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind bereits unübersehbar, jedoch noch nicht außergewöhnlich stark und entwickeln sich auch nur mäßig schnell weiter. Zwar ist eine spätere Sanierung nicht auszuschließen, derzeit ist allerdings eine verstärkte Überwachung ausreichend, sofern obige Ausführungen keine dringenden Handlungen erfordern."},
                {131,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar, entwickeln sich aber vermutlich rasch weiter. Der Weiterbetrieb des Brunnens scheint im Moment nicht gefährdet, eine regelmäßige Überwachunng wäre jedoch sinnvoll."},
                {31,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar und entwickeln sich wahrscheinlich auch nur sehr langsam weiter. Daher ist zur Zeit der Weiterbetrieb des Brunnens ohne besondere Maßnahmen möglich."},
                {132,
                 " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind nur bei genauer Betrachtung erkennbar und entwickeln sich wahrscheinlich nur mäßig schnell weiter. Der Weiterbetrieb des Brunnens scheint zu Zeit nicht gefährdet, eine Überwachunng in größeren Abständen wäre jedoch sinnvoll."},
};

// No changes seen: after the degree sentence, whether the ageing will go on, and the hint
// on apparent ageing, with or without recorded anomalies during drilling (answer 4).
struct Scheinalterung {
    const char* weiterentwicklung;
    // In both tables this is `ohneBohrbefund` with one more sentence in the middle, the one that
    // names the drilling findings as confirmation. Other wording changes have to be made in both
    // strings.
    const char* mitBohrbefund;
    const char* ohneBohrbefund;
};
// Interval 5 to 10 years (codes 12, 22, 32).
constexpr Scheinalterung MittlererAbstand = {
    " Zumindest haben sie sich im Zeitraum zwischen den letzten beiden optischen Untersuchungen nicht weiterentwickelt und entwickeln sich wahrscheinlich auch kaum bzw. nicht weiter.",
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen könnte es sich eventuell um eine Scheinalterung handeln, d.h. dass die Auffälligkeit bereits beim Bohren entstanden sein könnte und so keine echte Alterungserscheinung ist. Dies wird auch durch die festgestellten Auffälligkeiten beim Bohren bestätigt. Deshalb scheint ein Weiterbetrieb des Brunnens zur Zeit ohne besondere Maßnahmen möglich.",
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen könnte es sich eventuell um eine Scheinalterung handeln, d.h. dass die Auffälligkeit bereits beim Bohren entstanden sein könnte und so keine echte Alterungserscheinung ist. Deshalb scheint ein Weiterbetrieb des Brunnens zur Zeit ohne besondere Maßnahmen möglich.",
};
// Interval over 10 years (codes 13, 23, 33).
constexpr Scheinalterung LangerAbstand = {
    " Sie entwickeln sich sehr wahrscheinlich nicht weiter.",
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen handelt es sich sehr wahrscheinlich um eine Scheinalterung,  d.h. die Auffälligkeit ist bereits beim Bohren entstanden und damit keine echte Alterungserscheinung. Dies wird auch durch die festgestellten Auffälligkeiten beim Bohren bestätigt. Deshalb scheint ein Weiterbetrieb des Brunnens über einen längeren Zeitraum ohne besondere Maßnahmen möglich.",
    " Bei vorhandenen Auffälligkeiten wie Klüften, Schicht- und Bankungsfugen, Kavernen und Auskolkungen oder Bohrlocherweiterungen handelt es sich sehr wahrscheinlich um eine Scheinalterung,  d.h. die Auffälligkeit ist bereits beim Bohren entstanden und damit keine echte Alterungserscheinung. Deshalb scheint ein Weiterbetrieb des Brunnens über einen längeren Zeitraum ohne besondere Maßnahmen möglich.",
};

// The opening of the sentences that carry the degree word; ends with a blank.
constexpr const char* GradwortAnfang = " Die in Fragebogen 6 und 7 festgestellten Alterungserscheinungen sind ";
// Changes seen, interval over 10 years (codes 113, 123, 133).
constexpr const char* LangsameEntwicklung =
    ". Sie entwickeln sich außerdem nur noch langsam weiter oder sind mittlerweile zum Stillstand gekommen. Unmittelbarer Handlungszwang im Hinblick auf eine Sanierung ergibt sich demzufolge nicht, sofern obige Ausführungen keine dringenden Handlungen erfordern.";
// Only one inspection (codes 10, 20, 30).
constexpr const char* EineUntersuchung =
    ". Da nur eine Untersuchung stattgefunden hat und deshalb Vergleichsmöglichkeiten fehlen, kann bezüglich der Zeitveränderlichkeit keine Bewertung erfolgen. Nach einem gewissen Zeitraum sollte eine Wiederholungs-TV-Befahrung gemacht werden, um Aussagen über die Zeitbeständigkeit des Brunnens treffen zu können.";

constexpr const char* AuchHydraulisch =
    " Die Veränderungen während der letzten beiden Untersuchungen sind nicht nur an den Resultaten der optischen Befahrung erkennbar.";
constexpr const char* KritischerAlsUmgebung =
    " Durch die kritischere Einschätzung der Situation im Vergleich mit anderen Brunnen werden die Befunde noch verstärkt.";
// The five leading blanks give the indent a paragraph in slot 16 has, where four come from
// `Absatztrenner` and one from the text itself.
constexpr const char* NichtMehrStandsicher =
    "     Die Zeitbeständigkeit des Brunnens ist in seinem jetzigen Zustand aus mehreren Gründen nicht mehr gegeben. Bevor Sanierungsmaßnahmen in Angriff genommen werden, sollte überprüft werden, ob diese aus technischen, hydrogeologischen und/oder ökonomischen Gesichtspunkten tragbar sind oder eine Aufgabe bzw. Verlagerung des Brunnens als sinnvoller erachtet wird.";

// More damage indicators than this make a fast-ageing well no longer stable.
constexpr int SchadenszahlGrenze = 4;

bool IstEinerVon(int code, int a, int b, int c) { return code == a || code == b || code == c; }

// Puts three complete pieces behind what the slot already holds. It takes the ready sentence from
// `grad`, so slots 6 and 17 are not touched on this path.
void HaengeScheinalterungAn(const Antworten& antworten,
                            const Alterungsgrad& grad,
                            const Scheinalterung& texte,
                            std::string& slot) {
    slot += grad.satz;
    slot += texte.weiterentwicklung;
    // Only code 1 for answer 4 brings in the drilling findings. Nein, Entfaellt and Offen all lead
    // to the text without them.
    slot += antworten[4] == 1 ? texte.mitBohrbefund : texte.ohneBohrbefund;
}

// The sentence with the degree word: its opening, slot 6 and the given closing.
void HaengeGradwortsatzAn(const Massnahmentext& slots, const char* schluss, std::string& slot) {
    slot += GradwortAnfang;
    // The caller must have set slot 6 just before; with an empty slot the sentence would lack its
    // degree. `schluss` follows without a blank because both closings begin with the full stop.
    slot += slots[GradwortSlot];
    slot += schluss;
}

// Appends at most one development text to slot 16, first by table lookup and then by code group.
// Combinations outside both, such as any with answer 37 still at Offen (9), append nothing and
// leave slots 6 and 17 as they were.
void ErmittleEntwicklung(const Antworten& antworten, Massnahmentext& slots) {
    const int code = Antwortcode3(antworten[37], antworten[33], antworten[36]);
    // This reference stays valid while slots 6 and 17 are written, because the slots lie in a
    // fixed array and are separate strings.
    std::string& slot = slots[16];
    // A null pointer means that the code has no row in the table. That is not an error: the code
    // may still belong to one of the groups below.
    if (const Zeittext* zeittext = ZeileFuer(Zeittexte, code)) {
        slot += zeittext->text;
        return;
    }
    // The remaining entries are built from the texts for answer 33.
    if (antworten[33] < 1 || antworten[33] > 3)
        return;
    // The check above keeps the index between 0 and 2. Answer 33 can also be 0, Entfaellt (8) or
    // Offen (9), which would reach outside the three rows.
    const Alterungsgrad& grad = Alterungsgrade[antworten[33] - 1];
    // For example, answers 37 = 0, 33 = 2 and 36 = 2 give code 22: no table row,
    // `Alterungsgrade[1]` for the degree, and the texts of `MittlererAbstand`.
    if (IstEinerVon(code, 12, 22, 32)) {
        HaengeScheinalterungAn(antworten, grad, MittlererAbstand, slot);
    } else if (IstEinerVon(code, 113, 123, 133)) {
        // Slot 6 is written before the call below, which reads it back as the middle of the
        // sentence.
        slots[GradwortSlot] = grad.wort;
        slots[17] = grad.ueberwachung;
        HaengeGradwortsatzAn(slots, LangsameEntwicklung, slot);
    } else if (IstEinerVon(code, 13, 23, 33)) {
        HaengeScheinalterungAn(antworten, grad, LangerAbstand, slot);
    } else if (IstEinerVon(code, 10, 20, 30)) {
        // Slot 17 is left alone here, unlike for 113, 123 and 133: the closing for a single
        // inspection already asks for a repeat inspection.
        slots[GradwortSlot] = grad.wort;
        HaengeGradwortsatzAn(slots, EineUntersuchung, slot);
    }
}

}  // namespace

// Slots 16 and 18 are assigned before anything is appended to them, so earlier content in them is
// replaced. Slot 18 is written only when the verdict applies.
void ErmittleZeitverhalten(const Antworten& antworten, Massnahmentext& slots) {
    // Slot 16 begins a new paragraph; this separator also ends the paragraph of slot 15.
    slots[16] = Absatztrenner;
    // If this appends nothing and answers 38 and 39 are not 1, slot 16 remains exactly one
    // `Absatztrenner`, which the joining step leaves out.
    ErmittleEntwicklung(antworten, slots);
    // Both remarks go to the end of slot 16, so in the joined text they stand before the
    // monitoring sentence of slot 17. They are independent of each other and of whether a
    // development text was found.
    if (antworten[38] == 1)
        slots[16] += AuchHydraulisch;
    if (antworten[39] == 1)
        slots[16] += KritischerAlsUmgebung;

    // Changes seen within less than ten years, and many damage indicators.
    if (antworten[37] == 1 && (antworten[36] == 1 || antworten[36] == 2) &&
        Schadenszahl(antworten) > SchadenszahlGrenze) {
        // The limit is exclusive: a count of 4 gives no verdict, 5 does. Answer 33 plays no part
        // in the condition, so the verdict can appear even where slot 16 received no development
        // text.
        slots[18] = CrLf;
        slots[18] += NichtMehrStandsicher;
    }
}

}  // namespace quellwart::massnahmen
