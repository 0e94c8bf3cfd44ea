// SPDX-License-Identifier: GPL-3.0-or-later
// Survey files through the runner's save and open steps, on both back ends: random
// states, every code of every question, round-trip through a file written by the test,
// saved by the program and opened again; hostile files are refused with a message that
// names the file and the fault, and change nothing.

#ifdef QUELLWART_MIT_QT

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <random>

#include "laeufer.h"
#include "model/Bewertungsdatei.h"
#include "model/Katalog.h"

namespace {

using namespace quellwart;
using namespace quellwart_test;

class Bewertungsdateien : public Laeufertest {
protected:
    // The events the runner prints for the scenario `schritte`.
    std::vector<QJsonObject> Ereignisse(const std::string& schritte) {
        const Ergebnis e = Spiele({Datei("s.scn", schritte)});
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.fehler, "");
        std::vector<QJsonObject> ereignisse;
        std::istringstream zeilen(e.aus);
        for (std::string zeile; std::getline(zeilen, zeile);)
            ereignisse.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(zeile)).object());
        return ereignisse;
    }
};

// The codes the question can hold: its options' codes, 8 where it can be not answerable,
// and 9.
std::vector<Code> Codes(int frage) {
    std::vector<Code> codes;
    for (const auto& o : Frage(frage).optionen)
        codes.push_back(o.code);
    if (KannEntfallen(frage))
        codes.push_back(Entfaellt);
    codes.push_back(Offen);
    return codes;
}

QJsonObject Brunnen(const Brunnendaten& b) {
    return {{"bezeichnung", QString::fromStdString(b.bezeichnung)},
            {"standort", QString::fromStdString(b.standort)},
            {"bearbeiter", QString::fromStdString(b.bearbeiter)},
            {"datum", QString::fromStdString(b.datum)}};
}

QJsonArray Liste(const Antworten& a) {
    QJsonArray liste;
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        liste.append(a[q]);
    return liste;
}

// The names of the options the state event reports chosen for the answers.
QJsonArray Gewaehlt(const Antworten& a, int fragebogen) {
    QJsonArray namen;
    const auto& daten = FragebogenDaten(fragebogen);
    for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
        for (const auto& o : Frage(q).optionen)
            if (a[q] == o.code && a[q] != Offen && a[q] != Entfaellt)
                namen.append(QString::fromStdString(std::string(o.name)));
    return namen;
}

TEST_P(Bewertungsdateien, ZufaelligeStaendeKommenUnveraendertZurueck) {
    std::mt19937 zufall(20261225);
    const std::vector<std::string> texte = {
        "", "TB 3", "Wiesental", "Brunnen „Süd“ \\ \"alt\"", "Zeile 1\nZeile 2", "Ölmühle/Weg 7", "Ann-Kathrin Weiß"};
    const auto text = [&] { return texte[zufall() % texte.size()]; };
    // The first states give each question every code it can hold, the others are random.
    std::vector<Bewertungsstand> staende(12);
    for (std::size_t k = 0; k < staende.size(); ++k) {
        auto& s = staende[k];
        for (int q = ErsteFrage; q <= LetzteFrage; ++q) {
            const auto codes = Codes(q);
            s.antworten[q] =
                k < 8 ? codes[(k + static_cast<std::size_t>(q)) % codes.size()] : codes[zufall() % codes.size()];
        }
        const char* daten[] = {"", "2026-12-25", "2024-02-29", "1999-01-01", "9999-12-31"};
        s.brunnen = {text(), text(), text(), daten[k % std::size(daten)]};
    }
    std::string erste, zweite;
    for (std::size_t k = 0; k < staende.size(); ++k) {
        const QJsonObject dokument{{"format", "quellwart-bewertung"},
                                   {"version", 1},
                                   {"brunnen", Brunnen(staende[k].brunnen)},
                                   {"antworten", Liste(staende[k].antworten)},
                                   {"unbekannt", "wird übergangen"}};
        const std::string a =
            Datei("a" + std::to_string(k) + ".quellwart", QJsonDocument(dokument).toJson().toStdString());
        const std::string b = ordner + "/b" + std::to_string(k) + ".quellwart";
        erste += "open " + a + "\ndump\nsave " + b + "\nclose frmFragebogen1\n";
        zweite += "open " + b + "\ndump\nclose frmFragebogen1\n";
    }
    for (const auto& schritte : {erste, zweite}) {
        const auto ereignisse = Ereignisse(schritte);
        std::size_t k = 0;
        for (const auto& e : ereignisse) {
            if (e["event"] == "open") {
                ASSERT_LT(k, staende.size());
                SCOPED_TRACE(k);
                EXPECT_EQ(e["brunnen"].toObject(), Brunnen(staende[k].brunnen));
            } else if (e["event"] == "state" && e["front"] == "frmFragebogen1") {
                SCOPED_TRACE(k);
                EXPECT_EQ(e["answers"].toArray(), Liste(staende[k].antworten));
                for (const auto& seite : e["pages"].toArray()) {
                    const auto name = seite.toObject()["name"].toString().toStdString();
                    if (const auto s = SeiteAusName(name); s && IstFragebogen(*s)) {
                        EXPECT_EQ(seite.toObject()["chosen"].toArray(),
                                  Gewaehlt(staende[k].antworten, FragebogenNummer(*s)))
                            << name;
                    }
                }
                ++k;
            } else if (e["event"] == "save") {
                EXPECT_EQ(e["brunnen"].toObject(), Brunnen(staende[k - 1].brunnen));
            }
        }
        EXPECT_EQ(k, staende.size());
    }
}

TEST_P(Bewertungsdateien, OhneBrunnenSindDieFelderLeerUndEinNeuerStartHatDasHeutigeDatum) {
    std::string liste = "[9";
    for (int q = 2; q <= LetzteFrage; ++q)
        liste += ",9";
    const std::string ohne =
        Datei("ohne.quellwart", R"({"version":1,"antworten":)" + liste + R"(],"format":"quellwart-bewertung"})");
    const auto ereignisse = Ereignisse("open " + ohne + "\nclose frmFragebogen1\nclick frmStart cmdStart\nsave " +
                                       ordner + "/neu.quellwart\n");
    ASSERT_EQ(ereignisse.size(), 4u);
    EXPECT_EQ(ereignisse[0]["event"], "open");
    EXPECT_EQ(ereignisse[0]["brunnen"].toObject(), Brunnen({}));
    EXPECT_EQ(ereignisse[2]["event"], "save");
    EXPECT_EQ(ereignisse[2]["brunnen"].toObject(), Brunnen({"", "", "", "2000-01-01"}));
}

TEST_P(Bewertungsdateien, FeindlicheDateienWerdenMitGrundAbgelehntUndAendernNichts) {
    const auto antworten = [](const std::string& ersetzt, int anzahl = 39) {
        std::string liste = "[";
        for (int i = 0; i < anzahl; ++i)
            liste += (i ? "," : "") + std::string(i == 0 && !ersetzt.empty() ? ersetzt : "1");
        return liste + "]";
    };
    const auto dokument = [&](const std::string& rest) {
        return R"({"format":"quellwart-bewertung","version":1,)" + rest + "}";
    };
    const std::string gut = dokument(R"("antworten":)" + antworten(""));
    const struct {
        const char* name;
        std::string inhalt;
        std::string fehler;
    } faelle[] = {
        {"abgeschnitten", gut.substr(0, gut.size() / 2), "Die Datei ist kein gültiges JSON (Fehler bei Byte "},
        {"kein-json", "Brunnen TB 3: alles gut", "Die Datei ist kein gültiges JSON (Fehler bei Byte "},
        {"leer", "", "Die Datei ist kein gültiges JSON (Fehler bei Byte "},
        {"liste", "[1, 2, 3]", "Die Datei enthält kein JSON-Objekt"},
        {"ohne-format",
         R"({"version":1})",
         "Die Datei ist keine Brunnenbewertung (die Formatangabe „quellwart-bewertung“ fehlt)"},
        {"anderes-format",
         R"({"format":"tabelle","version":1})",
         "Die Datei hat das Format „tabelle“, nicht „quellwart-bewertung“"},
        {"neuere-version",
         R"({"format":"quellwart-bewertung","version":2,"antworten":[]})",
         "Die Datei wurde von einer neueren Programmversion geschrieben (Dateiversion 2); dieses Programm liest Dateien bis Version 1"},
        {"version-als-text",
         R"({"format":"quellwart-bewertung","version":"1"})",
         "Die Versionsangabe der Datei fehlt oder ist ungültig"},
        {"ohne-antworten", dokument(R"("brunnen":{})"), "Die Antworten („antworten“) fehlen oder sind keine Liste"},
        {"38-antworten", dokument(R"("antworten":)" + antworten("", 38)), "Die Datei enthält 38 Antworten statt 39"},
        {"40-antworten", dokument(R"("antworten":)" + antworten("", 40)), "Die Datei enthält 40 Antworten statt 39"},
        {"code-7", dokument(R"("antworten":)" + antworten("7")), "Frage 1: 7 ist keine gültige Antwort"},
        {"code-8-wo-nicht-moeglich",
         dokument(R"("antworten":)" + antworten("8")),
         "Frage 1: 8 ist keine gültige Antwort"},
        {"code-als-text", dokument(R"("antworten":)" + antworten(R"("1")")), "Frage 1: „1“ ist keine gültige Antwort"},
        {"code-gebrochen", dokument(R"("antworten":)" + antworten("1.5")), "Frage 1: 1.5 ist keine gültige Antwort"},
        {"code-negativ", dokument(R"("antworten":)" + antworten("-1")), "Frage 1: -1 ist keine gültige Antwort"},
        {"feld-als-zahl",
         dokument(R"("brunnen":{"standort":5},"antworten":)" + antworten("")),
         "„brunnen.standort“ ist kein Text, sondern 5"},
        {"brunnen-als-text", dokument(R"("brunnen":"TB 3","antworten":)" + antworten("")), "„brunnen“ ist kein Objekt"},
        {"datum-ungueltig",
         dokument(R"("brunnen":{"datum":"2026-02-30"},"antworten":)" + antworten("")),
         "„brunnen.datum“: „2026-02-30“ ist kein gültiges Datum der Form JJJJ-MM-TT"},
        {"datum-deutsch",
         dokument(R"("brunnen":{"datum":"25.12.2026"},"antworten":)" + antworten("")),
         "„brunnen.datum“: „25.12.2026“ ist kein gültiges Datum der Form JJJJ-MM-TT"},
        {"riesig",
         dokument(R"("x":")" + std::string(2 << 20, 'x') + R"(","antworten":)" + antworten("")),
         "Die Datei ist zu groß (höchstens 1024 KiB)"},
        {"kein-utf8",
         dokument(R"("brunnen":{"bezeichnung":"TB )"
                  "\xff"
                  R"("},"antworten":)" +
                  antworten("")),
         "Die Datei ist kein gültiger UTF-8-Text (Byte "},
        {"ordner", "", "Das ist ein Ordner, keine Datei"},
        {"fehlt", "", "Die Datei existiert nicht"},
    };
    // A survey opened and cancelled: its answers stay in the store, unread.
    const std::string vorher = Datei("vorher.quellwart", dokument(R"("antworten":)" + antworten("0")));
    std::string schritte = "open " + vorher + "\nclose frmFragebogen1\n";
    std::vector<std::string> pfade;
    for (const auto& fall : faelle) {
        std::string pfad = ordner + "/" + fall.name + ".quellwart";
        if (std::string(fall.name) == "ordner")
            mkdir(pfad.c_str(), 0700);
        else if (std::string(fall.name) != "fehlt")
            Datei(std::string(fall.name) + ".quellwart", fall.inhalt);
        schritte += "open " + pfad + "\n";
        pfade.push_back(pfad);
    }
    const auto ereignisse = Ereignisse(schritte + "dump\n");
    std::vector<QJsonObject> meldungen;
    for (const auto& e : ereignisse)
        if (e["event"] == "message")
            meldungen.push_back(e);
    ASSERT_EQ(meldungen.size(), std::size(faelle));
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(faelle[i].name);
        EXPECT_EQ(meldungen[i]["title"], "Achtung!");
        const std::string text = meldungen[i]["text"].toString().toStdString();
        const std::string anfang = "Die Datei „" + pfade[i] + "“ kann nicht geöffnet werden:\n\n" + faelle[i].fehler;
        EXPECT_EQ(text.substr(0, anfang.size()), anfang);
    }
    const QJsonObject& zustand = ereignisse.back();
    EXPECT_EQ(zustand["front"], "frmStart");
    EXPECT_EQ(zustand["pages"].toArray().size(), 1);
    QJsonArray alte;
    for (int q = ErsteFrage; q <= LetzteFrage; ++q)
        alte.append(q == 1 ? 0 : 1);
    EXPECT_EQ(zustand["answers"].toArray(), alte);
}

TEST_P(Bewertungsdateien, SpeichernOhneOrdnerMeldetDenGrundUndLaesstKeineDatei) {
    const std::string ziel = ordner + "/fehlt/b.quellwart";
    const auto ereignisse = Ereignisse("click frmStart cmdStart\nsave " + ziel + "\nsave " + ordner + "\n");
    ASSERT_EQ(ereignisse.size(), 3u);
    EXPECT_EQ(ereignisse[0]["text"].toString().toStdString(),
              "Die Datei „" + ziel + "“ wurde nicht gespeichert:\n\nDer Ordner „" + ordner + "/fehlt“ existiert nicht");
    EXPECT_EQ(ereignisse[1]["text"].toString().toStdString(),
              "Die Datei „" + ordner + "“ wurde nicht gespeichert:\n\n„" + ordner + "“ ist ein Ordner");
    struct stat info {};
    EXPECT_NE(stat((ordner + "/fehlt").c_str(), &info), 0);
}

INSTANTIATE_TEST_SUITE_P(,
                         Bewertungsdateien,
                         testing::ValuesIn(Backends),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

#endif
