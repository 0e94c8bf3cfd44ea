// SPDX-License-Identifier: GPL-3.0-or-later
// The answer labels: every operation over every code 0 to 9, fallbacks included.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/Antworten.h"
#include "summary/Antwortenzuordnung.h"

using namespace quellwart;

namespace {

// The label expected where an operation has no wording for a code. It is not the only fallback: in
// the table below, TextGrundwasserleiter falls back to "sonstigem Material", TextDokumentation and
// TextErgiebigkeit to an empty label, TextZeitabstand to "nein".
constexpr const char* NB = "konnte nicht beantwortet werden";

struct LabelFall {
    const char* name;
    // A std::function, so that plain functions and the capturing lambdas of JaNeinFuer fit into
    // the same table.
    std::function<std::string(Code)> operation;
    // The index is the code. A row needs all ten entries: missing ones would become null pointers,
    // which must not be compared with a std::string.
    std::array<const char*, 10> erwartet;  // label of code 0 to 9
};

// The ja/nein questions; `TextJaNein` must read the question it is given.
constexpr int JaNeinFragen[] = {1,  2,  4,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16,
                                17, 18, 20, 21, 28, 29, 32, 34, 35, 37, 38, 39};

// Adapts TextJaNein, which takes a whole answer store and a question number, to the one-argument
// form of the table.
std::function<std::string(Code)> JaNeinFuer(int frage) {
    // Captures the number by value, because the lambda outlives this call.
    return [frage](Code code) {
        Antworten antworten;
        for (int q = ErsteFrage; q <= LetzteFrage; ++q)
            antworten[q] = Offen;
        // Must follow the loop, which would overwrite it with Offen. As the other questions stay
        // the same for every code, an operation reading one of them could not give both "nein" for
        // 0 and "ja" for 1.
        antworten[frage] = code;
        return TextJaNein(antworten, frage);
    };
}

}  // namespace

// Runs 13 fixed rows and 25 rows for the ja/nein questions, 38 in all, over ten codes each: 380
// comparisons. EXPECT_EQ lets the rest run on after a mismatch.
TEST(Antwortenzuordnung, JedeOperationUeberJedenCode) {
    const char* kalk = "geklüfteten Magmatiten, Metamorphiten oder Kalkstein";
    const char* sonst = "sonstigem Material";
    const char* schicht5 = "erhebliche Felsüberstände und offener Horizontalfuge bzw. Grundwasserzufluß";
    // The wording of schicht5 with the upper half of the well added; the digit in both names is
    // the code in TextSchichtfugen.
    const char* schicht6 =
        "erhebliche Felsüberstände und offener Horizontalfuge bzw. Grundwasserzufluß in oberer Brunnenhälfte";
    // Shared by two operations under different codes: `ohne` and `mit` are 3 and 4 in
    // TextSchichtfugen, but 2 and 3 in TextKavernen.
    const char* ohne = "sehr große Ausspülung ohne Felsüberstände";
    const char* mit = "sehr große Ausspülung mit erheblichen Felsüberständen";
    const char* auflandung2 =
        "bedeutende bzw. mächtige Auflandung, vermutlich sandige, grobkörnige oder stückige Sedimente bzw. Nachfall";
    const char* auflandung3 = "bedeutende bzw. mächtige Auflandung, vermutlich schluffig-tonige Feinstkornablagerungen";

    std::vector<LabelFall> faelle = {
        {"TextGrundwasserleiter",
         TextGrundwasserleiter,
         {sonst, kalk, "Sandstein", sonst, sonst, sonst, sonst, sonst, sonst, sonst}},
        {"TextDokumentation",
         TextDokumentation,
         {"nein",
          "eine oder mehrere",
          "eine oder mehrere mit Kurzdokumentation",
          "eine oder mehrere mit ausführlicher Dokumentation",
          "",
          "",
          "",
          "",
          "",
          ""}},
        {"TextErgiebigkeit",
         TextErgiebigkeit,
         {"", "stark verbessert", "stark verringert", "keine oder kaum", "", "", "", "", "", ""}},
        {"TextSperrrohrfusskaverne",
         TextSperrrohrfusskaverne,
         {NB,
          "nicht vorhanden",
          "ansatzweise vorhanden",
          "eindeutig vorhanden, jedoch klein",
          "groß ausgebildet",
          "sehr groß ausgebildet, vermutlich > 1m3",
          NB,
          NB,
          NB,
          NB}},
        {"TextHinterstroemung",
         TextHinterstroemung,
         {NB,
          "keine Hinterströmung festzustellen",
          "vorhanden, jedoch gering und schwierig festzustellen",
          "stark und gut erkennbar",
          NB,
          NB,
          NB,
          NB,
          NB,
          NB}},
        {"TextAufsitzen",
         TextAufsitzen,
         {NB,
          "vollständig über den ganzen Umfang",
          "nur noch teilweise",
          "gar nicht mehr",
          "wegen Aufwachsungen o. ä. nicht mehr beurteilbar",
          NB,
          NB,
          NB,
          NB,
          NB}},
        {"TextKluefte",
         TextKluefte,
         {NB,
          "fehlend",
          "Mehrere Klüfte stehen eng nebeneinander oder kreuzen sich",
          "Die Kluft steht nicht steil (< 80 Grad Einfallswinkel)",
          "in der ober Brunnenhälfte klaffend durchschlagend und mit Ausbrüchen",
          NB,
          NB,
          NB,
          NB,
          NB}},
        {"TextSchichtfugen",
         TextSchichtfugen,
         {NB,
          "nicht vorhanden oder sehr schwach ausgebildet",
          "größere Zahl in nicht allzu starker Ausprägung",
          ohne,
          mit,
          schicht5,
          schicht6,
          NB,
          NB,
          NB}},
        {"TextKavernen",
         TextKavernen,
         {NB,
          "nicht vorhanden",
          ohne,
          mit,
          "erhebliche Felsüberstände und Zusammenhang zur Lithologie",
          "erhebliche Felsüberstände und Zusammenhang zur Lithologie in oberer Brunnenhälfte",
          NB,
          NB,
          NB,
          NB}},
        {"TextAuflandung",
         TextAuflandung,
         {NB, "nicht vorhanden oder unbedeutend", auflandung2, auflandung3, NB, NB, NB, NB, NB, NB}},
        {"TextTruebe",
         TextTruebe,
         {NB,
          "fehlend",
          "über die ganze Wassersäule stärker und relativ gleichmäßig auftretend",
          "nur horizontgebunden und bestimmten Ursachen zuordenbar",
          NB,
          NB,
          NB,
          NB,
          NB,
          NB}},
        {"TextAlterungserscheinungen",
         TextAlterungserscheinungen,
         {NB,
          "extrem auffällig und stark, vermutlich auch folgebehaftet",
          "deutlich ersichtlich, in ihrer Wirkung jedoch nicht abschätzbar",
          "nur bei genauer Betrachtung erkennbar",
          NB,
          NB,
          NB,
          NB,
          NB,
          NB}},
        {"TextZeitabstand",
         TextZeitabstand,
         {"nein", " < 5 Jahre", "5 bis 10 Jahre", " > 10 Jahre", "nein", "nein", "nein", "nein", "nein", "nein"}},
    };
    for (int frage : JaNeinFragen) {
        // The question number lives only in the lambda; the expected labels are the same for each
        // of these questions.
        faelle.push_back({"TextJaNein", JaNeinFuer(frage), {"nein", "ja", NB, NB, NB, NB, NB, NB, NB, NB}});
    }

    for (const auto& fall : faelle) {
        // The bound matches the ten entries of `erwartet`, whose operator[] is not required to
        // check the index.
        for (Code code = 0; code <= 9; ++code) {
            // The operation returns a std::string, so the text is compared and not the pointer.
            // Leading blanks count too, as in " < 5 Jahre".
            EXPECT_EQ(fall.operation(code), fall.erwartet[code]) << fall.name << " code " << int{code};
        }
    }
}

TEST(Antwortenzuordnung, JaNeinLiestNurSeineEigeneFrage) {
    Antworten antworten;
    // Neighbouring questions get opposite answers, so a read one question off shows: 7 must give
    // "nein" and 8 "ja". A read two off would give the same label here, but meets Offen in the
    // stores of JaNeinFuer.
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        antworten[q] = (q % 2 == 0) ? Ja : Nein;
    for (int frage : JaNeinFragen) {
        EXPECT_EQ(TextJaNein(antworten, frage), frage % 2 == 0 ? "ja" : "nein") << frage;
    }
}
