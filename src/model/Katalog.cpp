// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Katalog.h"

#include <array>
#include <cassert>
#include <vector>

#include "model/Namensindex.h"

namespace quellwart {

namespace {

// Holds the fixed catalogue of the survey: the options of each question with their answer codes,
// the question texts, the questionnaires with their question ranges, and the names of pages and
// buttons. Lookups by number index straight into tables whose entry 0 is a placeholder, so
// position and number must agree. FindeOption goes the other way, from an option's name to its
// question, through an index built on first use. The codes are what the answer store and the
// survey files hold and what the rules compare with, so renumbering an option changes the meaning
// of saved answers.
constexpr OptionEintrag OptionenFrage1[] = {
    {"optjaFrage1", "ja", 1},
    {"optneinFrage1", "nein", 0},
};
constexpr OptionEintrag OptionenFrage2[] = {
    {"optjaFrage2", "ja", 1},
    {"optneinFrage2", "nein", 0},
};
// Code 1 is the one GeklueftetesGestein asks for. There is no code 0 here, so a comparison with
// "nein" does not hold for any of these options.
constexpr OptionEintrag OptionenFrage3[] = {
    {"optKalkFrage3", "geklüfteten Magmatiten, Metamorphiten oder Kalkstein", 1},
    {"optSandsteinFrage3", "Sandstein", 2},
    {"optSonstFrage3", "sonstigem Material", 3},
};
constexpr OptionEintrag OptionenFrage4[] = {
    {"optjaFrage4", "ja", 1},
    {"optneinFrage4", "nein", 0},
};
// The option for no records stands last but has code 0, the code of a "nein", which is how
// OhneTVAufzeichnungen recognises it. The option's number in its name is therefore not its code:
// opt4Frage5 has 0.
constexpr OptionEintrag OptionenFrage5[] = {
    {"opt1Frage5", "Aufzeichnungen einer oder mehrerer TV-Befahrungen", 1},
    {"opt2Frage5",
     "neben dem Videoband eine schriftliche Kurzdokumentation bzw. ein Befahrungsprotokoll der TV-Untersuchung",
     2},
    {"opt3Frage5",
     "neben dem Videoband einen ausführlichen und detaillierten Ergebnisbericht mit expliziter Dokumentation aller tiefenbezogenen Auffälligkeiten und einer Wertung / Handlungsempfehlung",
     3},
    {"opt4Frage5", "keine Aufzeichnungen einer TV-Befahrung", 0},
};
constexpr OptionEintrag OptionenFrage6[] = {
    {"optjaFrage6", "ja", 1},
    {"optneinFrage6", "nein", 0},
};
// A "ja" adds one point to Schadenszahl. Like question 6, this one is reopened and its buttons are
// unchosen by SetzeTVFragenZurueck.
constexpr OptionEintrag OptionenFrage7[] = {
    {"optjaFrage7", "ja", 1},
    {"optneinFrage7", "nein", 0},
};
constexpr OptionEintrag OptionenFrage8[] = {
    {"optjaFrage8", "ja", 1},
    {"optneinFrage8", "nein", 0},
};
constexpr OptionEintrag OptionenFrage9[] = {
    {"optjaFrage9", "ja", 1},
    {"optneinFrage9", "nein", 0},
};
constexpr OptionEintrag OptionenFrage10[] = {
    {"optjaFrage10", "ja", 1},
    {"optneinFrage10", "nein", 0},
};
constexpr OptionEintrag OptionenFrage11[] = {
    {"optjaFrage11", "ja", 1},
    {"optneinFrage11", "nein", 0},
};
// Code 3 covers both "hardly any deviation" and "no statement possible";
// HydraulikUndHydrochemieUnauffaellig treats the two alike as unremarkable.
constexpr OptionEintrag OptionenFrage12[] = {
    {"opt1Frage12", "Ergiebigkeit stark erhöht", 1},
    {"opt2Frage12", "Ergiebigkeit stark verringert", 2},
    {"opt3Frage12", "keine bzw. geringe Abweichung oder keine Aussage möglich", 3},
};
// Questions 13 to 18 share the codes 1 and 0, which lets the hydrochemical conditions run over
// them in one loop.
constexpr OptionEintrag OptionenFrage13[] = {
    {"optjaFrage13", "ja", 1},
    {"optneinFrage13", "nein", 0},
};
constexpr OptionEintrag OptionenFrage14[] = {
    {"optjaFrage14", "ja", 1},
    {"optneinFrage14", "nein", 0},
};
constexpr OptionEintrag OptionenFrage15[] = {
    {"optjaFrage15", "ja", 1},
    {"optneinFrage15", "nein", 0},
};
// A "ja" here or in question 18 gives the water point in Schadenszahl, which question 17 can raise
// to two.
constexpr OptionEintrag OptionenFrage16[] = {
    {"optjaFrage16", "ja", 1},
    {"optneinFrage16", "nein", 0},
};
constexpr OptionEintrag OptionenFrage17[] = {
    {"optjaFrage17", "ja", 1},
    {"optneinFrage17", "nein", 0},
};
constexpr OptionEintrag OptionenFrage18[] = {
    {"optjaFrage18", "ja", 1},
    {"optneinFrage18", "nein", 0},
};
// Built like question 5: the last option, no investigation at all, has code 0 and is what
// OhneGeophysik tests for.
constexpr OptionEintrag OptionenFrage19[] = {
    {"opt1Frage19", "eine oder mehrere geophysikalische Untersuchungskam- pagnen im betreffenden Brunnen", 1},
    {"opt2Frage19", "außer dem Feldplot eine schriftliche Kurzdokumentation der Untersuchungen", 2},
    {"opt3Frage19",
     "außer dem Feldplot einen ausführlichen und detaillierten Ergebnisbericht mit expliziter Diskussion aller Messkurven und einer Wertung bzw. Handlungsempfehlung",
     3},
    {"opt4Frage19", "keine geophysikalische Untersuchung", 0},
};
constexpr OptionEintrag OptionenFrage20[] = {
    {"optjaFrage20", "ja", 1},
    {"optneinFrage20", "nein", 0},
};
constexpr OptionEintrag OptionenFrage21[] = {
    {"optjaFrage21", "ja", 1},
    {"optneinFrage21", "nein", 0},
};
// The codes rise with the size of the cavern. Codes 3 and 4 lead to damage class 2 and code 5 to
// class 1, while Schadenszahl counts from code 4 on, so a small cavern raises the class but not
// the number.
constexpr OptionEintrag OptionenFrage22[] = {
    {"opt1Frage22", "nicht vorhanden", 1},
    {"opt2Frage22", "ansatzweise vorhanden", 2},
    {"opt3Frage22", "eindeutig vorhanden, jedoch klein", 3},
    {"opt4Frage22", "groß ausgebildet", 4},
    {"opt5Frage22", "sehr groß ausgebildet, vermutlich > 1m3", 5},
};
// Code 3 alone affects the ratings: it gives class 1 and the casing point; a slight flow behind
// the casing (2) does neither.
constexpr OptionEintrag OptionenFrage23[] = {
    {"opt1Frage23", "keine Hinterströmung festzustellen", 1},
    {"opt2Frage23", "vorhanden, jedoch gering und schwierig festzustellen", 2},
    {"opt3Frage23", "stark und gut erkennbar", 3},
};
// The codes are not a scale to the end: 3 is the worst finding and 4 means that it cannot be
// judged. The ratings therefore compare with 3 exactly, and a test for 3 or more would count the
// unknown as damage.
constexpr OptionEintrag OptionenFrage24[] = {
    {"opt1Frage24", "vollständig über den ganzen Umfang", 1},
    {"opt2Frage24", "nur noch teilweise", 2},
    {"opt3Frage24", "gar nicht mehr", 3},
    {"opt4Frage24", "wegen Aufwachsungen o. ä. nicht mehr beurteilbar", 4},
};
// Code 4 gives class 1 and the fracture point; the codes 2 and 3 leave both ratings unchanged.
constexpr OptionEintrag OptionenFrage25[] = {
    {"opt1Frage25", "fehlend", 1},
    {"opt2Frage25", "Mehrere Klüfte stehen eng nebeneinander oder kreuzen sich", 2},
    {"opt3Frage25", "Die Kluft steht nicht steil (< 80 Grad Einfallswinkel)", 3},
    {"opt4Frage25",
     "Die Kluft tritt in der oberen Brunnenhälfte klaffend, durchschlagend und/ oder mit Ausbrüchen auf",
     4},
};
// Code 6 is the finding of code 5 located in the upper half of the well. That position turns class
// 2 (codes 4 and 5) into class 1 and adds the fracture point.
constexpr OptionEintrag OptionenFrage26[] = {
    {"opt1Frage26", "nicht vorhanden oder sehr schwach ausgebildet", 1},
    {"opt2Frage26",
     "in größerer Zahl über das Schichtenprofil in annähernd gleichmäßiger, nicht allzu starker Ausprägung festzustellen",
     2},
    {"opt3Frage26",
     "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen, jedoch ohne nennenswerte Felsüberstände",
     3},
    {"opt4Frage26", "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen Felsüberständen", 4},
    {"opt5Frage26",
     "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen Felsüberständen und teilweise offener Horizontalfuge/-spalte oder erkennbarer Grundwasserzufluß",
     5},
    {"opt6Frage26",
     "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen Felsüberständen und teilweise offener Horizontalfuge/-spalte oder erkennbarer Grundwasserzufluß. Jedoch Ausbildung der subjektiv problematisch eingeschätzten Schichtfugen in der oberen Brunnenhälfte",
     6},
};
// The codes run one lower than in question 26 for the same wording: washouts without notable
// overhangs are 3 there and 2 here. Codes 3 and 4 give class 2, and 5, the upper half of the well,
// gives class 1, so the two questions cannot share one test.
constexpr OptionEintrag OptionenFrage27[] = {
    {"opt1Frage27", "nicht vorhanden", 1},
    {"opt2Frage27",
     "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen, jedoch ohne nennenswerte Felsüberstände",
     2},
    {"opt3Frage27", "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen Felsüberständen", 3},
    {"opt4Frage27",
     "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen Felsüberständen sowie offensichtlich bestehender Zusammenhang zur Lithologie oder zum Grundwasserzufluß",
     4},
    {"opt5Frage27",
     "eine oder mehrere mit sehr großen Ausspülungen/ Ausbrüchen und erheblichen Felsüberständen sowie offensichtlich bestehender Zusammenhang zur Lithologie oder zum Grundwasserzufluß. Jedoch Ausbildung der subjektiv problematisch eingeschätzten Kaverne in der oberen Brunnenhälfte",
     5},
};
constexpr OptionEintrag OptionenFrage28[] = {
    {"optjaFrage28", "ja", 1},
    {"optneinFrage28", "nein", 0},
};
// A "ja" gives class 2 and a point of its own in Schadenszahl, added to the one that questions 25
// to 27 may give.
constexpr OptionEintrag OptionenFrage29[] = {
    {"optjaFrage29", "ja", 1},
    {"optneinFrage29", "nein", 0},
};
// Codes 2 and 3 differ in the kind of sediment, not in weight: either gives the sediment point,
// and a "ja" to question 28 adds no second one.
constexpr OptionEintrag OptionenFrage30[] = {
    {"opt1Frage30", "nicht vorhanden oder unbedeutend", 1},
    {"opt2Frage30",
     "bedeutende bzw. mächtige Auflandung, vermutlich sandige, grobkörnige oder stückige Sedimente bzw. Nachfall",
     2},
    {"opt3Frage30", "bedeutende bzw. mächtige Auflandung, vermutlich schluffig-tonige Feinstkornablagerungen", 3},
};
// Codes 2 and 3 both give the turbidity point in Schadenszahl; neither affects Schadensklasse.
constexpr OptionEintrag OptionenFrage31[] = {
    {"opt1Frage31", "fehlend", 1},
    {"opt2Frage31", "über die ganze Wassersäule stärker und relativ gleichmäßig auftretend", 2},
    {"opt3Frage31", "nur horizontgebunden und bestimmten Ursachen zuordenbar", 3},
};
// A "ja" leads to class 2 but is not counted by Schadenszahl.
constexpr OptionEintrag OptionenFrage32[] = {
    {"optjaFrage32", "ja", 1},
    {"optneinFrage32", "nein", 0},
};
// The scale runs downwards here: 1 is the most serious judgement and 3 the mildest, the reverse of
// questions 22 and 23.
constexpr OptionEintrag OptionenFrage33[] = {
    {"opt1Frage33", "extrem auffällig und stark, vermutlich auch folgebehaftet", 1},
    {"opt2Frage33", "deutlich ersichtlich, in ihrer Wirkung jedoch nicht abschätzbar", 2},
    {"opt3Frage33",
     "nur bei genauer Betrachtung erkennbar, in überschaubarer Zeit noch keine Schadwirkung zu erwarten",
     3},
};
constexpr OptionEintrag OptionenFrage34[] = {
    {"optjaFrage34", "ja", 1},
    {"optneinFrage34", "nein", 0},
};
constexpr OptionEintrag OptionenFrage35[] = {
    {"optjaFrage35", "ja", 1},
    {"optneinFrage35", "nein", 0},
};
// Code 0 stands for fewer than two inspections, so there is no interval to give. Question 36 is
// not in TVAbhaengigeFragen and keeps its answer when the TV questions are reset.
constexpr OptionEintrag OptionenFrage36[] = {
    {"opt1Frage36", " < 5 Jahre", 1},
    {"opt2Frage36", "5 bis 10 Jahre", 2},
    {"opt3Frage36", " > 10 Jahre", 3},
    {"opt4Frage36", "nur eine oder keine Untersuchung gemacht", 0},
};
// Reset together with the TV findings, since a change between two inspections cannot be stated
// without records.
constexpr OptionEintrag OptionenFrage37[] = {
    {"optjaFrage37", "ja", 1},
    {"optneinFrage37", "nein", 0},
};
constexpr OptionEintrag OptionenFrage38[] = {
    {"optjaFrage38", "ja", 1},
    {"optneinFrage38", "nein", 0},
};
constexpr OptionEintrag OptionenFrage39[] = {
    {"optjaFrage39", "ja", 1},
    {"optneinFrage39", "nein", 0},
};

// Entry 0 is a placeholder that makes the index equal the question number, hence 40 entries for 39
// questions. Frage() does not compare the number stored in the entry, so an entry out of order
// would be returned for the wrong question.
const std::array<FrageEintrag, 40> Fragen = {{
    {0, "", "", {}},
    {1,
     "lblFrage1",
     "Es gab an der Örtlichkeit eine Kernbohrung, von der die Ergebnisse der Aufnahme textlich und grafisch vorliegen? ",
     OptionenFrage1},
    {2,
     "lblFrage2",
     "Aufnahme sowie Darstellung der Schichten sind gemäß DIN 4022/4023 vorgenommen bzw. in inhaltlich sehr enger Anlehnung an diese. Sollte dies nicht der Fall sein: Gibt es eine eher individuelle Beschreibung? ",
     OptionenFrage2},
    {3, "lblFrage3", "Der Grundwasserleiter besteht aus:", OptionenFrage3},
    {4,
     "lblFrage4",
     "Es existieren Aussagen bzgl. Spülverlust, Kernverlust, besonders guter bzw. schlechter Bohrbarkeit oder ähnlicher Auffälligkeiten während der Ausführung der Bohrarbeiten? ",
     OptionenFrage4},
    {5, "lblFrage5", "Es gibt:", OptionenFrage5},
    {6,
     "lblFrage6",
     "Die Technik der TV-Anlage erlaubt neben einer Axialsicht auch Schrägsicht und/oder Radialsicht? ",
     OptionenFrage6},
    {7,
     "lblFrage7",
     "TV-Untersuchungsteam und/oder Mitarbeiter des WVU sehen in den Ergebnissen der optischen Befahrung kritische Hinweise bzgl. Standsicherheit/Zeitbeständigkeit des Brunnens (Subjektive Einschätzung oder Analogieschlüsse)?",
     OptionenFrage7},
    {8,
     "lblFrage8",
     "Es liegen ausgewertete Daten eines hydrologischen Pumpversuches aus der Zeit der Brunnenherstellung vor?",
     OptionenFrage8},
    {9,
     "lblFrage9",
     "Es existieren Daten und Auswertungen eines Leistungspumpversuches aus der längeren Vergangenheit? ",
     OptionenFrage9},
    {10,
     "lblFrage10",
     "Es liegen ausgewertete Daten eines neuerlichen hydraulischen Pumpversuches vor?",
     OptionenFrage10},
    {11,
     "lblFrage11",
     "Es existieren ausgewertete Daten eines neuerlichen Leistungspumpversuches oder eines Pumpversuches zur Überwachung/Absenkung des Brunnens/Wasserspiegels?",
     OptionenFrage11},
    {12,
     "lblFrage12",
     "Aquiferparameter und / oder Brunnenbetriebsdaten früheren und jüngeren Datums weichen stark voneinander ab:",
     OptionenFrage12},
    {13,
     "lblFrage13",
     "Anhand diagrammatischer oder tabellarischer Darstellungen gibt es schon seit langer Zeit einen gleichmäßigen Trend (i. d. R. ein Ansteigen) eines oder mehrerer Analysenparameter?",
     OptionenFrage13},
    {14, "lblFrage14", "Erstmals sind bakteriologisch auffällige Befunde aufgetreten?", OptionenFrage14},
    {15,
     "lblFrage15",
     "Erstmals sind Inhaltsstoffe im Brunnenwasser analysiert worden, die häufig von landwirtschaftlicher Flächennutzung herrühren wie bspw. Pestizide, oder bislang unauffällige Konzentrationen erhöhen sich auffällig wie z. B. Nitrat?",
     OptionenFrage15},
    {16,
     "lblFrage16",
     "Bislang unauffällige Konzentrationen anthropogener Substanzen erhöhen sich auffällig oder treten erstmals auf wie z. B. Kohlenwasserstoffe, CKW, PAK, Schwermetalle u. a.?",
     OptionenFrage16},
    {17, "lblFrage17", "Es wird/werden Grenzwert/e der Trinkwasserverordnung überschritten?", OptionenFrage17},
    {18, "lblFrage18", "Wasserproben indizieren eindeutige Oberflächeneinflüsse?", OptionenFrage18},
    {19, "lblFrage19", "Es gibt:", OptionenFrage19},
    {20,
     "lblFrage20",
     "Die geophysikalischen Untersuchungen beinhalten zumindest SAL/TEMP, CAL, FLOW, GR und FEL?",
     OptionenFrage20},
    {21,
     "lblFrage21",
     "Festgestellte Auffälligkeiten lassen sich mit den Resultaten der TV-Befahrung und/oder lithologischen Gegebenheiten korrelieren?",
     OptionenFrage21},
    {22, "lblFrage22", "Sperrrohrfusskaverne:", OptionenFrage22},
    {23, "lblFrage23", "Hinweise auf Sperrrohrhinterströmung:", OptionenFrage23},
    {24, "lblFrage24", "Aufsitzen des Sperrrohres auf dem Fels:", OptionenFrage24},
    {25, "lblFrage25", "Klüfte und Spalten:", OptionenFrage25},
    {26, "lblFrage26", "Schichtfugen, Bankungsfugen:", OptionenFrage26},
    {27, "lblFrage27", "Kavernen und große Auskolkungen:", OptionenFrage27},
    {28,
     "lblFrage28",
     "Absandungen und /oder Aufblätterungen an lithologischen Grenzen haben zur massiven Bohrlocherweiterung geführt?",
     OptionenFrage28},
    {29,
     "lblFrage29",
     "Nachfall von Gesteinsausbrüchen aus dem Hangenden hat zu Teil- oder Vollverschluß im Bohrloch geführt?",
     OptionenFrage29},
    {30, "lblFrage30", "Auflandung im Brunnentiefsten:", OptionenFrage30},
    {31, "lblFrage31", "Trübe und Schwebstoffführung:", OptionenFrage31},
    {32, "lblFrage32", "Offener Lochfraß oder kritische Korrosion feststellbar?", OptionenFrage32},
    {33,
     "lblFrage33",
     "Die feststellbaren Alterungserscheinungen werden subjektiv oder auf Grundlage der Bearbeitung der Fragebögen 6 und 7 angesehen als:",
     OptionenFrage33},
    {34,
     "lblFrage34",
     "Die TV-Befahrung ist eine Wiederholungsuntersuchung, d.h. eine vergleichbare Befahrung wurde zuvor - in einem nach Frage 36 spezifizierten Zeitraum - schon einmal vorgenommen?",
     OptionenFrage34},
    {35,
     "lblFrage35",
     "Geophysikalische Messungen sind mindestens zu zwei mehr als ein Jahr auseinanderliegenden Zeitpunkten ausgeführt worden?",
     OptionenFrage35},
    {36,
     "lblFrage36",
     "Der zeitliche Abstand zwischen den beiden zuletzt durchgeführten TV-Untersuchungen betrug:",
     OptionenFrage36},
    {37,
     "lblFrage37",
     "Sind anhand der letzten beiden optischen Untersuchungen stärkere Veränderungen erkennbar, die eindeutig dem Zeitraum zwischen diesen Untersuchungen zuzuordnen sind?",
     OptionenFrage37},
    {38,
     "lblFrage38",
     "Veränderungen zwischen den beiden letzten Untersuchungen sind auch erkennbar anhand hydraulischer und/oder hydrochemischer Kennwerte?",
     OptionenFrage38},
    {39,
     "lblFrage39",
     "Relativ zu Brunnen der Umgebung oder solchen mit gleicher Lithologie wird die Situation hier deutlich kritischer angesehen und/oder gemessene Vergrößerungen des Querschnitts übersteigen in den letzten 5 Jahren den 50%-Wert?",
     OptionenFrage39},
}};

// The last two values are the first and last question of the questionnaire. The ranges must ascend
// without gaps and end at 39, because FragebogenVonFrage looks at the last question only. Entry 0
// is again a placeholder for the index.
const std::array<FragebogenEintrag, 9> Frageboegen = {{
    {0, "", "", "", 0, 0},
    {1, "Fragebogen 1", "lblSchichtenaufbau", "Fragen zum Schichtenaufbau", 1, 4},
    {2, "Fragebogen 2", "lblOptik", "Optische Untersuchungen", 5, 7},
    {3, "Fragebogen 3", "lblHydraulik", "Brunnen- bzw. Geohydraulik", 8, 12},
    {4, "Fragebogen 4", "lblHydrochemie", "Hydrochemische Charakteristika", 13, 18},
    {5, "Fragebogen 5", "lblGeophysik", "Geophysikalische Messresultate", 19, 21},
    {6, "Fragebogen 6", "lblBrunnenTV", "Detaillierte Ergebnisabfrage Brunnen-TV (Teil 1)", 22, 26},
    {7, "Fragebogen 7", "lblBrunnenTV", "Detaillierte Ergebnisabfrage Brunnen-TV (Teil 2)", 27, 32},
    {8, "Fragebogen 8", "lblZeitveränderlichkeit", "Feststellungen zur Zeitveränderlichkeit", 33, 39},
}};

// The order must be that of the enumeration Seite: SeitenName uses its value as the index, and
// SeiteAusName turns the index back into a page.
constexpr std::string_view SeitenNamen[SeitenAnzahl] = {
    "frmStart",
    "frmFragebogen1",
    "frmFragebogen2",
    "frmFragebogen3",
    "frmFragebogen4",
    "frmFragebogen5",
    "frmFragebogen6",
    "frmFragebogen7",
    "frmFragebogen8",
    "frmAuswertung",
    "frmAntwortenübersicht",
    "frmAusdruck",
};

// The ampersand makes the letter after it the access key: W, A, Z and A for these four. Evaluation
// and cancel share the A, so these two captions cannot stand on the same page.
constexpr std::string_view KnopfWeiter = "&Weiter zum nächsten Fragebogen";
constexpr std::string_view KnopfAuswertung = "&Auswertung der Antworten";
constexpr std::string_view KnopfZurueck = "&Zurück zum letzten Fragebogen";
constexpr std::string_view KnopfAbbrechen = "&Abbrechen";
// Questionnaire 8 has "&Auswertung der Antworten" on Alt+A: its cancel button takes the
// next free letter, so that every access key of a page presses its one button.
constexpr std::string_view KnopfAbbrechenLetzter = "Abbre&chen";

// Builds the buttons of each questionnaire in the order forward, back, cancel; slot 0 stays empty.
// Page 1 gets cmdWeiterForm1 and cmdAbbruchForm1, page 8 gets cmdAuswertungForm8, cmdZurückForm8
// and cmdAbbruchForm8.
std::array<std::vector<KnopfEintrag>, 9> BaueKnoepfe() {
    std::array<std::vector<KnopfEintrag>, 9> knoepfe;
    for (int p = 1; p <= 8; ++p) {
        const std::string n = std::to_string(p);
        if (p < 8)
            knoepfe[p].push_back({Knopfzweck::Weiter, "cmdWeiterForm" + n, KnopfWeiter});
        else
            knoepfe[p].push_back({Knopfzweck::Auswertung, "cmdAuswertungForm8", KnopfAuswertung});
        // The first questionnaire has none before it to go back to.
        if (p > 1)
            knoepfe[p].push_back({Knopfzweck::Zurueck, "cmdZurückForm" + n, KnopfZurueck});
        knoepfe[p].push_back(
            {Knopfzweck::Abbrechen, "cmdAbbruchForm" + n, p < 8 ? KnopfAbbrechen : KnopfAbbrechenLetzter});
    }
    return knoepfe;
}

}  // namespace

std::string_view SeitenName(Seite seite) { return SeitenNamen[static_cast<int>(seite)]; }

// Compares the whole name exactly, case and umlauts included; an unknown name gives nullopt, so
// the caller has to handle that case.
std::optional<Seite> SeiteAusName(std::string_view name) {
    for (int i = 0; i < SeitenAnzahl; ++i)
        if (SeitenNamen[i] == name)
            return static_cast<Seite>(i);
    return std::nullopt;
}

// The number must lie between 1 and 39. The placeholder 0 is ruled out as well, since it has
// neither text nor options.
const FrageEintrag& Frage(int nummer) {
    assert(nummer >= ErsteFrage && nummer <= LetzteFrage);
    return Fragen[static_cast<std::size_t>(nummer)];
}

// The number must lie between 1 and 8; entry 0 is not a questionnaire.
const FragebogenEintrag& FragebogenDaten(int nummer) {
    assert(nummer >= 1 && nummer <= 8);
    return Frageboegen[static_cast<std::size_t>(nummer)];
}

int FragebogenVonFrage(int frage) {
    assert(frage >= ErsteFrage && frage <= LetzteFrage);
    int nummer = 1;
    // Stops at the first questionnaire that does not end before the question. For question 20 the
    // ends 4, 7, 12 and 18 are passed and 21 stops the search, giving 5. The upper bound asserted
    // above guarantees an end, because questionnaire 8 reaches 39.
    while (Frageboegen[static_cast<std::size_t>(nummer)].letzteFrage < frage)
        ++nummer;
    return nummer;
}

// Finds the question and the option that belong to an option's name; nullopt when no question has
// an option of that name.
std::optional<OptionOrt> FindeOption(std::string_view name) {
    // Filled once, on the first call. The entries are pointers into the constant tables of the
    // catalogue, which exist for the whole run. Each option name ends in its question's number, so
    // names do not collide between questions.
    static const auto index = [] {
        Namensindex<OptionOrt> m;
        for (int q = ErsteFrage; q <= LetzteFrage; ++q)
            for (const auto& o : Fragen[static_cast<std::size_t>(q)].optionen)
                m.Fuege(o.name, OptionOrt{&Fragen[static_cast<std::size_t>(q)], &o});
        return m;
    }();
    if (const OptionOrt* ort = index.Finde(name))
        return *ort;
    return std::nullopt;
}

// For names known to be in the catalogue; a name from elsewhere has to go through FindeOption,
// which can report that it is unknown.
std::string_view OptionCaption(std::string_view name) {
    const auto ort = FindeOption(name);
    assert(ort);
    return ort->option->caption;
}

// Searches by code, not by position, because the two differ in places. No option has code 8 or 9,
// so a question that is open or marked not answerable gives nullptr here.
const OptionEintrag* FindeOptionMitCode(int frage, Code code) {
    for (const auto& option : Frage(frage).optionen)
        if (option.code == code)
            return &option;
    return nullptr;
}

// The question must have an option with this code, so open answers have to be sorted out
// beforehand. For question 5 and code 0 the result is "opt4Frage5". Where asserts are switched
// off, a code without an option gives an empty name.
std::string_view OptionMitCode(int frage, Code code) {
    const OptionEintrag* option = FindeOptionMitCode(frage, code);
    assert(option);
    return option ? option->name : std::string_view{};
}

// Has the same precondition as OptionMitCode and the same empty result where asserts are switched
// off. For question 12 and code 2 it gives "Ergiebigkeit stark verringert".
std::string_view OptionCaptionMitCode(int frage, Code code) {
    const OptionEintrag* option = FindeOptionMitCode(frage, code);
    assert(option);
    return option ? option->caption : std::string_view{};
}

// Joins the prefix and the number without padding: question 7 has the frame "fraFrage7" with the
// caption "Frage 7".
std::string FrameName(int frage) { return "fraFrage" + std::to_string(frage); }
std::string FrameCaption(int frage) { return "Frage " + std::to_string(frage); }

std::span<const KnopfEintrag> FragebogenKnoepfe(int nummer) {
    // Built on the first call and constant afterwards, so the spans handed out stay valid for the
    // rest of the run.
    static const auto knoepfe = BaueKnoepfe();
    assert(nummer >= 1 && nummer <= 8);
    return knoepfe[static_cast<std::size_t>(nummer)];
}

namespace {
// The part of a save button's name that names its page.
std::string Seitenkennung(Seite seite) {
    // Questionnaires are told apart by number, so the third one gives "Form3"; the evaluation and
    // the overview of answers have words of their own.
    if (IstFragebogen(seite))
        return "Form" + std::to_string(FragebogenNummer(seite));
    if (seite == Seite::Auswertung)
        return "Auswertung";
    if (seite == Seite::Antwortenuebersicht)
        return "Übersicht";
    // An empty text means that the page has no save buttons; SpeichernName and SpeichernUnterName
    // pass it on instead of returning a bare prefix.
    return {};
}
}  // namespace

// For the evaluation page the result is "cmdSpeichernAuswertung"; a page without save buttons
// gives an empty name, which the caller must check for.
std::string SpeichernName(Seite seite) {
    const std::string kennung = Seitenkennung(seite);
    return kennung.empty() ? kennung : "cmdSpeichern" + kennung;
}

// Differs from SpeichernName in the prefix alone, so a page has either both names or neither:
// "cmdSpeichernUnterForm3" goes with "cmdSpeichernForm3".
std::string SpeichernUnterName(Seite seite) {
    const std::string kennung = Seitenkennung(seite);
    return kennung.empty() ? kennung : "cmdSpeichernUnter" + kennung;
}

std::string BrunnenzeileName(Seite seite) {
    // The page is checked here because Seitenkennung also answers for questionnaires: without this
    // test the third one would get the name "lblBrunnenForm3", although questionnaires are meant
    // to have no such line.
    if (seite != Seite::Auswertung && seite != Seite::Antwortenuebersicht)
        return {};
    return "lblBrunnen" + Seitenkennung(seite);
}

}  // namespace quellwart
