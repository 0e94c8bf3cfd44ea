// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting the result texts into print lines, and the whole print sequence of the print
// page.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "dialogue/Dialog.h"
#include "evaluation/Ausdruck.h"
#include "evaluation/Auswertungsseiten.h"
#include "evaluation/Druckablauf.h"
#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "model/Zeichen.h"
#include "summary/Zusammenfassung.h"
#include "testdaten.h"
#include "testsupport/Boxantworten.h"
#include "testsupport/speicher/AufzeichnenderDrucker.h"
#include "testsupport/speicher/AufzeichnendesDrucksystem.h"
#include "testsupport/speicher/SpeicherOberflaeche.h"

namespace quellwart {
namespace {

// Takes the character as a string, because an umlaut or an emoji needs several bytes in UTF-8 and
// would not fit the single char of std::string's repeating constructor. The count is one of
// characters: Mal(109, "ä") has 218 bytes.
std::string Mal(std::size_t anzahl, std::string_view zeichen) {
    std::string text;
    for (std::size_t i = 0; i < anzahl; ++i)
        text += zeichen;
    return text;
}

// Line end that closes each print entry. An entry equal to Z alone is an empty print line.
const std::string Z = "\r\n";

struct Zerlegung {
    const char* name;
    std::string text;
    std::vector<std::string> erwartet;
};

// GCC 12 at -O3 reports a false -Wrestrict overlap inside std::string's operator+ when a
// literal is joined with a temporary string, as the table below does on every line.
#pragma GCC diagnostic push
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
// Each pass looks at the next 120 characters. A paragraph end in that piece cuts after the CR.
// Otherwise the last blank counts if it is among the final 20 characters: with k characters from
// the blank to the end of the piece, the cut falls at 120 - k and the blank opens the next line.
// For 109 a, a blank and 15 b, the first piece holds ten b after the blank, so k = 11 and the line
// gets 109 characters.
TEST(Druckzeilen, ZerlegtTexteInZeilenVonHoechstens120Zeichen) {
    const std::string a99 = Mal(99, "a"), a109 = Mal(109, "a");
    // The cut falls at 120 - k for a short last piece as well. After 120 x, 115 characters remain
    // with k = 10, so 110 go out and five z are left; with 100 characters and k = 11, the result
    // 109 lies past the end and the whole text is one line. Entries of Z fill up to the planned
    // number. The overlong form is split into two literals because a c right after \x80 would be
    // read as part of the hex number.
    const Zerlegung faelle[] = {
        {"leerer Text: drei leere Zeilen", "", {Z, Z, Z}},
        {"100 Zeichen, letztes Blank als 90.: errechnete Länge 109, ganzer Text eine Zeile",
         Mal(89, "a") + " " + Mal(10, "b"),
         {Mal(89, "a") + " " + Mal(10, "b") + Z, Z, Z}},
        {"Absatzende im Stück: Zeile endet mit CR, nächste beginnt mit LF",
         "Erster Absatz.\r\nZweiter Absatz.",
         {"Erster Absatz.\r" + Z, "\nZweiter Absatz." + Z, Z}},
        {"volles Stück mit letztem Blank als 110.: 109 Zeichen, nächste Zeile beginnt mit dem Blank",
         a109 + " " + Mal(15, "b"),
         {a109 + Z, " " + Mal(15, "b") + Z, Z, Z}},
        {"Blank genau am Rand des Suchfensters (k = 20): Schnitt davor, nächste Zeile beginnt mit dem Blank",
         Mal(100, "a") + " " + Mal(19, "b") + Mal(10, "c"),
         {Mal(100, "a") + Z, " " + Mal(19, "b") + Mal(10, "c") + Z, Z, Z}},
        {"Blank eins vor dem Suchfenster (k = 21): ganzes Stück, weiter direkt dahinter",
         a99 + " " + Mal(20, "b") + "cc",
         {a99 + " " + Mal(20, "b") + Z, "cc" + Z, Z, Z}},
        {"Text endet mit CR LF: danach das LF allein, dann leere Zeilen",
         "Absatz.\r\n",
         {"Absatz.\r" + Z, "\n" + Z, Z}},
        {"kurzes letztes Stück: Schnitt bei 120 - k, auch mitten im Wort",
         Mal(120, "x") + Mal(105, "y") + " " + Mal(9, "z"),
         {Mal(120, "x") + Z, Mal(105, "y") + " " + Mal(4, "z") + Z, Mal(5, "z") + Z, Z, Z}},
        {"Umlaute zählen als ein Zeichen beim Schnitt",
         Mal(109, "ä") + " " + Mal(15, "ö"),
         {Mal(109, "ä") + Z, " " + Mal(15, "ö") + Z, Z, Z}},
        {"Umlaute zählen als ein Zeichen bei den geplanten Durchgängen", Mal(104, "ü"), {Mal(104, "ü") + Z, Z, Z}},
        {"ß am Schnitt ohne Blank: 120 Zeichen, nicht 120 Bytes",
         Mal(125, "ß"),
         {Mal(120, "ß") + Z, Mal(5, "ß") + Z, Z, Z}},
        {"Vier-Byte-Zeichen am Schnitt: 120 Zeichen",
         Mal(121, "\U0001F4A7"),
         {Mal(120, "\U0001F4A7") + Z, "\U0001F4A7" + Z, Z, Z}},
        {"ein ungültiges Byte steht als Ersatzzeichen", "a\xFF b", {"a\uFFFD b" + Z, Z, Z}},
        {"eine überlange Form steht kürzer",
         "b\xC0\x80"
         "c",
         {"b" + std::string(1, '\0') + "c" + Z, Z, Z}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(DruckzeilenVon(fall.text), fall.erwartet);
    }
}

#pragma GCC diagnostic pop

// 700 characters fill six lines, five of 120 and one of 100, and the plan of ten adds four empty
// entries. 105 characters fit on one line but plan four passes, one more than 104.
TEST(Druckzeilen, GeplanteDurchgaengeJeTextlaenge) {
    // A text without blanks and line ends needs fewer lines than planned, so the number of
    // items is exactly the number of planned passes, N + 1.
    const struct {
        std::size_t laenge;
        std::size_t durchgaenge;
    } faelle[] = {{0, 3}, {1, 3}, {104, 3}, {105, 4}, {210, 5}, {700, 10}, {4639, 53}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.laenge);
        const auto zeilen = DruckzeilenVon(Mal(fall.laenge, "x"));
        EXPECT_EQ(zeilen.size(), fall.durchgaenge);
        std::string zusammen;
        for (const auto& zeile : zeilen)
            zusammen += zeile.substr(0, zeile.size() - 2);
        EXPECT_EQ(zusammen, Mal(fall.laenge, "x"));
    }
}

// The plan is a minimum, not a limit: passes go on while text is left. The first entry takes "a"
// and its CR, the next 49 begin with the LF left over from the one before, and the last LF stands
// alone, which makes 1 + 49 + 1 = 51 with no empty entry after it.
TEST(Druckzeilen, VieleKurzeAbsaetzeWerdenBisZumEndeGedruckt) {
    // 50 paragraphs of 3 characters: 150 characters, 4 planned passes, but two passes per
    // paragraph are needed.
    const std::string text = Mal(50, "a\r\n");
    const auto zeilen = DruckzeilenVon(text);
    ASSERT_EQ(zeilen.size(), 51u);
    EXPECT_EQ(zeilen.front(), "a\r" + Z);
    for (std::size_t i = 1; i < 50; ++i)
        EXPECT_EQ(zeilen[i], "\na\r" + Z) << i;
    EXPECT_EQ(zeilen.back(), "\n" + Z);
}

// Six paragraphs growing from 40 to 105 words shift the blanks against the pieces of 120
// characters, so cuts fall at many different places.
TEST(Druckzeilen, JedeZeileHoechstens120ZeichenUndNichtsGehtVerloren) {
    std::string text;
    for (int absatz = 0; absatz < 6; ++absatz) {
        text += "    ";
        for (int wort = 0; wort < 40 + 13 * absatz; ++wort)
            text += (wort % 3 ? "Brunnenausbau " : "Kluft ");
        text += "\r\n";
    }
    text += "    Schluss ohne Zeilenende.";
    const auto zeilen = DruckzeilenVon(text);
    std::string zusammen;
    for (const auto& zeile : zeilen) {
        // Must hold before the substr calls: size() is unsigned, and size() - 2 on a shorter entry
        // would wrap to a huge start position and make substr throw.
        ASSERT_GE(zeile.size(), 2u);
        EXPECT_EQ(zeile.substr(zeile.size() - 2), Z);
        EXPECT_LE(Zeichenzahl(zeile) - 2, 120u) << zeile;
        zusammen += zeile.substr(0, zeile.size() - 2);
    }
    // The lines joined without Z must equal the text to the byte, so a cut may neither drop nor
    // repeat the blank or the LF beside it.
    EXPECT_EQ(zusammen, text);
}

// ---- the print page -------------------------------------------------------------------

class ZaehlenderDrucker : public AufzeichnenderDrucker {
public:
    void DruckAbgeschlossen() override { ++abschluesse; }
    int abschluesse = 0;
};

using Vorgang = AufzeichnenderDrucker::Vorgang;

// Fixture that runs Dialog and the evaluation pages on an in-memory surface with a recording
// printer. ErwarteterAblauf builds what one print has to deliver from the current results, Ablauf
// brings what arrived into the same form of strings, and the tests compare the two. The answers
// are set before the evaluation page is shown, because the tests count on finished result texts
// from then on.
struct Druckseite : ::testing::Test {
    Druckseite() {
        dialog.ProgrammStart();
        erhebung.antworten = testdaten::UnauffaelligerBrunnen();
        dialog.Zeige(Seite::Auswertung);
    }

    // What one print must hand to the printer, from the current results and the given
    // summary text.
    std::vector<std::string> ErwarteterAblauf(const std::string& uebersichtstext) const {
        std::vector<std::string> ablauf;
        ablauf.push_back(Z + std::string(auswertung::UeberschriftBeschreibung) + Z);
        for (const auto& zeile : DruckzeilenVon(erhebung.beschreibung))
            ablauf.push_back(zeile);
        ablauf.push_back("<Dokumentende>");
        ablauf.push_back(Z + std::string(auswertung::UeberschriftMassnahmen) + Z);
        for (const auto& zeile : DruckzeilenVon(erhebung.massnahmen))
            ablauf.push_back(zeile);
        ablauf.push_back("<Dokumentende>");
        // The third part of a print is no list of lines but an image of the print page. Its label
        // holds the word Antwortenübersicht with the summary text attached directly.
        ablauf.push_back("<Seitenbild frmAusdruck> lblAntwortenübersicht=Antwortenübersicht" + uebersichtstext);
        return ablauf;
    }

    std::vector<std::string> Ablauf() const {
        std::vector<std::string> ablauf;
        for (const auto& v : drucker.vorgaenge) {
            switch (v.art) {
            case Vorgang::Vorgangsart::Eintrag:
                ablauf.push_back(v.eintrag);
                break;
            case Vorgang::Vorgangsart::Dokumentende:
                ablauf.push_back("<Dokumentende>");
                break;
            case Vorgang::Vorgangsart::Seitenbild: {
                // A page other than the print page shows as "?", which matches no expected entry.
                // Each label is appended, so one too many fails the comparison as well.
                std::string bild = v.bild.seite == Seite::Ausdruck ? "<Seitenbild frmAusdruck>" : "<Seitenbild ?>";
                for (const auto& [name, text] : v.bild.labels)
                    bild += " " + name + "=" + text;
                ablauf.push_back(bild);
                break;
            }
            }
        }
        return ablauf;
    }

    // The order of declaration matters: dialog is built from the three members before it and
    // auswertung from dialog, and destruction runs the other way round, so users go before what
    // they use.
    Erhebung erhebung;
    SpeicherOberflaeche ui;
    ZaehlenderDrucker drucker;
    Dialog dialog{erhebung, ui, drucker};
    // Shares its name with the namespace auswertung. In auswertung::KnopfDrucken the lookup before
    // :: ignores variables, so the constants stay reachable inside the fixture's tests.
    Auswertungsseiten auswertung{dialog};
};

TEST_F(Druckseite, DruckenGibtZweiDokumenteUndDasSeitenbildMitDerUebersicht) {
    const Erhebung vorher = erhebung;
    ASSERT_FALSE(erhebung.beschreibung.empty());
    // The summary page must not exist yet, otherwise the test would not show that printing creates
    // it.
    ASSERT_FALSE(ui.Existiert(Seite::Antwortenuebersicht));

    ui.Klicke(Seite::Auswertung, auswertung::KnopfDrucken);

    const std::string uebersicht = Zusammenfassungstext(erhebung.antworten);
    EXPECT_EQ(Ablauf(), ErwarteterAblauf(uebersicht));
    EXPECT_EQ(drucker.abschluesse, 1);

    // The print page is gone again; the summary page it read from stays, hidden; the
    // results and the evaluation page are unchanged.
    EXPECT_FALSE(ui.Existiert(Seite::Ausdruck));
    ASSERT_TRUE(ui.Existiert(Seite::Antwortenuebersicht));
    EXPECT_FALSE(ui.Sichtbar(Seite::Antwortenuebersicht));
    EXPECT_EQ(ui.Text(Seite::Antwortenuebersicht, uebersicht::TextLabel), uebersicht);
    EXPECT_EQ(erhebung.beschreibung, vorher.beschreibung);
    EXPECT_EQ(erhebung.massnahmen, vorher.massnahmen);
    EXPECT_EQ(dialog.VordersteSeite(), Seite::Auswertung);
    EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ergebnis), erhebung.beschreibung);

    // A second print creates the print page anew and prints everything again.
    drucker.vorgaenge.clear();
    // The recorded events were cleared first, so the comparison sees the second print alone; the
    // counter keeps running and reaches 2.
    ui.Klicke(Seite::Auswertung, auswertung::KnopfDrucken);
    EXPECT_EQ(Ablauf(), ErwarteterAblauf(uebersicht));
    EXPECT_EQ(drucker.abschluesse, 2);
}

TEST_F(Druckseite, VorhandeneUebersichtWirdUnveraendertGedruckt) {
    ui.Klicke(Seite::Auswertung, auswertung::KnopfMassnahmen);
    ui.Klicke(Seite::Auswertung, auswertung::KnopfUebersicht);
    // Replaces the label with a text that differs from the computed summary, which tells whether
    // printing reads the existing page or works the summary out anew.
    ui.SetzeText(Seite::Antwortenuebersicht, uebersicht::TextLabel, "schon da");
    ui.Klicke(Seite::Auswertung, auswertung::KnopfDrucken);

    EXPECT_EQ(Ablauf(), ErwarteterAblauf("schon da"));
    // Printing leaves the evaluation page in measures mode.
    EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ueberschrift), auswertung::UeberschriftMassnahmen);
    EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ergebnis), erhebung.massnahmen);
}

// ---- the print flow -------------------------------------------------------------------

TEST(Druckzeilen, TextzeilenFuegenGeteilteZeilenendenZusammenUndLassenDieLeerenZeilenAmEndeWeg) {
    // Puts the CR at position 120, the last of the first piece, so the LF opens the next entry and
    // the two halves have to be joined across entries.
    const std::string a119(119, 'a');
    const auto Eintraege = [](std::string_view ueberschrift, std::string_view text) {
        std::vector<std::string> eintraege{Z + std::string(ueberschrift) + Z};
        for (auto& zeile : DruckzeilenVon(text))
            eintraege.push_back(std::move(zeile));
        return eintraege;
    };
    const struct {
        const char* name;
        std::vector<std::string> eintraege;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {"Überschrift: Leerzeile davor, keine danach", {Z + "Überschrift" + Z}, {"", "Überschrift"}},
        {"Absatzende im Stück geteilt: keine Leerzeile zwischen den Absätzen",
         Eintraege("Ü", "    Erster Absatz.\r\n    Zweiter Absatz."),
         {"", "Ü", "    Erster Absatz.", "    Zweiter Absatz."}},
        {"Text endet mit CR LF: keine leeren Zeilen am Ende", Eintraege("Ü", "Absatz.\r\n"), {"", "Ü", "Absatz."}},
        {"leere Absätze mitten im Text bleiben", Eintraege("Ü", "A\r\n\r\nB"), {"", "Ü", "A", "", "B"}},
        {"CR als 120. Zeichen, LF im nächsten Stück", Eintraege("Ü", a119 + "\r\nb"), {"", "Ü", a119, "b"}},
        {"nur leere Zeilen", {Z, Z}, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Textzeilen turns entries back into lines: a CR closing one entry and the LF opening the
        // next make one line break. For A, an empty paragraph and B the entries are A CR, LF CR
        // and LF B, which give the lines A, empty, B. Empty lines are dropped only at the end; the
        // one before the heading stays.
        EXPECT_EQ(Druckablauf::Textzeilen(fall.eintraege), fall.zeilen);
    }
}

// Fixture for the print flow: here Druckablauf takes the printer's place in Dialog and passes the
// documents on to a recording print system, while boxen answers the message boxes and keeps what
// they showed. It is registered before the program start, so a box opened from then on finds its
// answer.
struct Druckfluss : ::testing::Test {
    Druckfluss() {
        ui.SetzeBoxbeantworter(&boxen);
        dialog.ProgrammStart();
        erhebung.antworten = testdaten::UnauffaelligerBrunnen();
        dialog.Zeige(Seite::Auswertung);
    }
    void ErwarteAuswertungUnveraendert() {
        EXPECT_EQ(dialog.VordersteSeite(), Seite::Auswertung);
        EXPECT_FALSE(ui.Existiert(Seite::Ausdruck));
        EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ueberschrift), auswertung::UeberschriftBeschreibung);
        EXPECT_EQ(ui.Text(Seite::Auswertung, auswertung::Ergebnis), erhebung.beschreibung);
    }

    Erhebung erhebung;
    SpeicherOberflaeche ui;
    Boxantworten boxen;
    AufzeichnendesDrucksystem system;
    Druckablauf ablauf{system, ui};
    Dialog dialog{erhebung, ui, ablauf};
    Auswertungsseiten auswertung{dialog};
};

const std::string DruckFrage = "Frage:|Möchten Sie die Ergebnisse jetzt ausdrucken?";
const std::string Gespeichert =
    "PDF-Datei gespeichert|Die Ergebnisse wurden in der Datei „Brunnenbewertung.pdf“ gespeichert.";
const std::string B(auswertung::UeberschriftBeschreibung), M(auswertung::UeberschriftMassnahmen),
    U(ausdruck::UebersichtVorspann);

// Expected question after a failed print. Nicht("weg", {U}) gives the reason, a blank line, the
// list with U as its one item, another blank line and the PDF offer.
std::string Nicht(std::string_view grund, const std::vector<std::string>& dokumente) {
    std::string text = "Frage:|Der Ausdruck ist fehlgeschlagen: " + std::string(grund) + "\n\nNicht gedruckt wurden:";
    for (const auto& d : dokumente)
        text += "\n– " + d;
    return text + "\n\nMöchten Sie die nicht gedruckten Dokumente stattdessen als PDF-Datei speichern?";
}

// Sending stops at the first failure. sendefehler is keyed by the position of the document,
// counted from 0, so {1, "weg"} prints B alone and offers M and U, although only position 1 has an
// error. If the printer is not ready, nothing is sent and all three are offered. Where a row gives
// no answers the boxes count as accepted; {true, false} accepts the print and declines the PDF.
TEST_F(Druckfluss, JederFehlerNenntDieNichtGedrucktenDokumenteUndBietetSieAlsPdfAn) {
    const std::string stattdessen = " Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?";
    const struct {
        const char* name;
        Druckbereitschaft bereitschaft;
        std::map<int, std::string> sendefehler;
        std::deque<bool> antworten;  // print question, PDF offer
        std::string pdfFehler;
        std::vector<std::string> boxen, gedruckt, pdf;
    } faelle[] = {
        {"alles gedruckt", Druckbereitschaft::Bereit, {}, {}, "", {DruckFrage}, {B, M, U}, {}},
        {"kein Drucker, PDF ja",
         Druckbereitschaft::KeinDrucker,
         {},
         {},
         "",
         {DruckFrage, "Frage:|Es ist kein Drucker eingerichtet." + stattdessen, Gespeichert},
         {},
         {B, M, U}},
        {"kein Standarddrucker, PDF nein",
         Druckbereitschaft::KeinStandarddrucker,
         {},
         {true, false},
         "",
         {DruckFrage, "Frage:|Es ist kein Standarddrucker festgelegt." + stattdessen},
         {},
         {}},
        {"Druckdienst nicht erreichbar, PDF ja",
         Druckbereitschaft::DienstNichtErreichbar,
         {},
         {},
         "",
         {DruckFrage,
          "Frage:|Der Druckdienst ist nicht erreichbar, die Ergebnisse wurden nicht gedruckt." + stattdessen,
          Gespeichert},
         {},
         {B, M, U}},
        {"erstes Dokument abgelehnt",
         Druckbereitschaft::Bereit,
         {{0, "abgelehnt"}},
         {},
         "",
         {DruckFrage, Nicht("abgelehnt", {B, M, U}), Gespeichert},
         {},
         {B, M, U}},
        {"zweites Dokument abgelehnt: die beiden letzten fehlen",
         Druckbereitschaft::Bereit,
         {{1, "weg"}},
         {},
         "",
         {DruckFrage, Nicht("weg", {M, U}), Gespeichert},
         {B},
         {M, U}},
        {"drittes Dokument abgelehnt, PDF nein",
         Druckbereitschaft::Bereit,
         {{2, "weg"}},
         {true, false},
         "",
         {DruckFrage, Nicht("weg", {U})},
         {B, M},
         {}},
        {"PDF lässt sich nicht speichern",
         Druckbereitschaft::KeinDrucker,
         {},
         {},
         "voll",
         {DruckFrage,
          "Frage:|Es ist kein Drucker eingerichtet." + stattdessen,
          "Achtung!|Die PDF-Datei wurde nicht gespeichert: voll"},
         {},
         {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Overwritten in place, because ablauf was built on this object and the expectations read
        // it. One fixture serves all rows, so the records and answers of the previous row have to
        // go.
        system = AufzeichnendesDrucksystem();
        system.bereitschaft = fall.bereitschaft;
        system.sendefehler = fall.sendefehler;
        system.pdfFehler = fall.pdfFehler;
        boxen.gesehen.clear();
        boxen.antworten = fall.antworten;
        ui.Klicke(Seite::Auswertung, auswertung::KnopfDrucken);

        EXPECT_EQ(boxen.Eintraege(), fall.boxen);
        EXPECT_EQ(system.gedruckt, fall.gedruckt);
        // An empty list stands for no file at all: everything was printed, the offer was declined
        // or saving failed.
        if (fall.pdf.empty()) {
            EXPECT_TRUE(system.pdfs.empty());
        } else {
            ASSERT_EQ(system.pdfs.size(), 1u);
            EXPECT_EQ(system.pdfs[0].dokumente, fall.pdf);
        }
        ErwarteAuswertungUnveraendert();
    }
}

TEST_F(Druckfluss, PdfKnopfSpeichertAlleDreiOhneZuDruckenUndBestaetigt) {
    // Pressing this button is the decision itself, so the print question does not appear and the
    // confirmation is the only box.
    ui.Klicke(Seite::Auswertung, auswertung::KnopfPdf);
    EXPECT_EQ(boxen.Eintraege(), std::vector<std::string>{Gespeichert});
    EXPECT_TRUE(system.gedruckt.empty());
    ASSERT_EQ(system.pdfs.size(), 1u);
    EXPECT_EQ(system.pdfs[0].datei, "Brunnenbewertung.pdf");
    EXPECT_EQ(system.pdfs[0].dokumente, (std::vector<std::string>{B, M, U}));
    ErwarteAuswertungUnveraendert();

    // A print after it goes to the printer again; a cancelled file choice saves nothing.
    ui.Klicke(Seite::Auswertung, auswertung::KnopfDrucken);
    EXPECT_EQ(system.gedruckt, (std::vector<std::string>{B, M, U}));
    boxen.gesehen.clear();
    // An empty file name stands for the cancelled choice; pdfs keeps the one file from before.
    system.pdfDatei.clear();
    ui.Klicke(Seite::Auswertung, auswertung::KnopfPdf);
    EXPECT_TRUE(boxen.gesehen.empty());
    EXPECT_EQ(system.pdfs.size(), 1u);
    ErwarteAuswertungUnveraendert();
}

// What following the jobs of a print reports, from where the jobs and their printer stand.
TEST(Auftragsbefund, MeldetAngehalteneUndAbgebrocheneAuftraegeNichtAberEineAngehalteneWarteschlange) {
    using A = Auftragslage::Auftrag;
    using D = Auftragslage::Drucker;
    // The parameters put the printer's reasons before the job's, while Auftragslage takes the
    // job's first with the printer state in between. Both lists have the same type, so the
    // compiler would not notice if they were swapped.
    const auto Lage = [](const char* titel,
                         A auftrag,
                         D drucker,
                         std::vector<std::string> druckergruende = {},
                         std::vector<std::string> auftragsgruende = {},
                         std::string meldung = {}) {
        return Auftragslage{titel, auftrag, std::move(auftragsgruende), drucker, std::move(druckergruende), meldung};
    };
    const std::string Wartet = "“ wartet in der Warteschlange.";
    // abgeschlossen says whether following the jobs can end. It stays false while a job runs or
    // waits and there is nothing worse than a paused queue or a warning on a printing printer. A
    // warning does count once the printer is stopped: "cover-open-warning" then names the open
    // cover. The reasons "paused" and "unbekannt" add no words, and "  Out of paper. " loses its
    // outer blanks and full stop to stand in brackets. Finished jobs report nothing, even if the
    // printer then shows a jam.
    const struct {
        const char* name;
        std::vector<Auftragslage> lagen;
        bool abgeschlossen;
        std::string bericht;
    } faelle[] = {
        {"alle gedruckt oder storniert",
         {Lage("A", A::Erledigt, D::Bereit), Lage("B", A::Storniert, D::Bereit)},
         true,
         ""},
        {"einer druckt noch", {Lage("A", A::Erledigt, D::Druckt), Lage("B", A::Laeuft, D::Druckt)}, false, ""},
        {"nur angehaltene Warteschlange", {Lage("A", A::Wartend, D::Angehalten, {"paused"})}, false, ""},
        {"nur eine Warnung", {Lage("A", A::Laeuft, D::Druckt, {"media-low-warning", "toner-low-report"})}, false, ""},
        {"Druckdienst antwortet nicht mehr",
         {Lage("A", A::Wartend, D::Bereit), Lage("B", A::Unbekannt, D::Unbekannt)},
         true,
         ""},
        {"Drucker meldet einen Fehler, der erste wartende wird genannt",
         {Lage("A", A::Erledigt, D::Druckt),
          Lage("B", A::Laeuft, D::Druckt, {"media-empty-error"}, {"media-empty"}, "  Out of paper. "),
          Lage("C", A::Wartend, D::Druckt, {"media-empty-error"})},
         true,
         "Der Drucker „P“ meldet: kein Papier (Out of paper). Der Auftrag „B" + Wartet},
        {"Drucker wegen einer Störung angehalten",
         {Lage("A", A::Wartend, D::Angehalten, {"paused", "offline-report", "cover-open-warning", "unbekannt"})},
         true,
         "Der Drucker „P“ meldet: nicht bereit, die Abdeckung ist offen. Der Auftrag „A" + Wartet},
        {"Auftrag angehalten ohne Grund",
         {Lage("A", A::Angehalten, D::Bereit)},
         true,
         "Der Drucker „P“ meldet: eine Störung. Der Auftrag „A" + Wartet},
        {"Auftrag abgebrochen",
         {Lage("A", A::Abgebrochen, D::Bereit, {"media-empty-error"})},
         true,
         "Der Druckdienst hat den Auftrag „A“ abgebrochen, er wurde nicht gedruckt."},
        {"gedruckt, bevor der Drucker einen Fehler meldet",
         {Lage("A", A::Erledigt, D::Angehalten, {"media-jam-error"})},
         true,
         ""},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Auftragsbefund befund = BefundDerAuftraege("P", fall.lagen);
        EXPECT_EQ(befund.abgeschlossen, fall.abgeschlossen);
        // The report names the first unfinished job: in the row with three jobs A is done, so B
        // appears and C, though waiting too, does not.
        EXPECT_EQ(befund.bericht, fall.bericht);
    }
}

}  // namespace
}  // namespace quellwart
