// SPDX-License-Identifier: GPL-3.0-or-later
// Entry rules of questionnaire 8 (questionnaire 7 has the TV rule alone): the judgement
// of question 33 must fit the findings of questionnaires 6 and 7, and the answers on
// repeat inspections (34 to 39) must agree with each other and with questions 5, 12
// to 19.

#include <string_view>

#include "dialogue/Dialog.h"
#include "dialogue/EingaberegelnSeiten.h"
#include "model/Frageoperationen.h"
#include "model/Katalog.h"
#include "schnittstellen/Ablaufmeldungen.h"

namespace quellwart {

namespace {

constexpr std::string_view KeineAuffaelligkeiten =
    "Da anhand der Beantwortung der Fragebögen 6 und 7 keine Auffälligkeiten erkennbar sind, kann diese Frage so nicht beantwortet werden.";
constexpr std::string_view StarkeAuffaelligkeiten =
    "Da anhand der Beantwortung der Fragebögen 6 und 7 starke Auffälligkeiten erkennbar sind, ist die Frage mit 'extrem auffällig und stark, vermutlich auch folgebehaftet' zu beantworten.";
constexpr std::string_view Auffaelligkeiten =
    "Da anhand der Beantwortung der Fragebögen 6 und 7 Auffälligkeiten erkennbar sind, kann die Frage so nicht beantwortet werden.";
constexpr std::string_view WiderspruchFrage39Aendern = "Widerspruch zur Antwort von Frage 39! Bitte ändern!";
constexpr std::string_view WiderspruchFrage37Aendern = "Widerspruch zur Antwort von Frage 37! Bitte ändern!";
constexpr std::string_view WiderspruchFrage33Aendern = "Widerspruch zur Antwort von Frage 33! Bitte ändern!";
constexpr std::string_view KeineTVNurNein =
    "Widerspruch zur Antwort von Frage 5, dass keine TV-Untersuchungen gemacht wurden! Diese Frage kann deshalb nur mit 'nein' beantwortet werden!";
constexpr std::string_view NurEineKeineWiederholung =
    "Widerspruch zur Antwort von Frage 36! Da nur eine Untersuchung gemacht wurde, kann dies keine Wiederholungsuntersuchung sein!";
constexpr std::string_view KeineGeophysikNurNein =
    "Widerspruch zur Antwort von Frage 19, dass keine geophysikalischen Untersuchungskampagnen gemacht wurden! Diese Frage kann deshalb nur mit 'nein' beantwortet werden!";
constexpr std::string_view AbstandOhneWiederholung =
    "Da keine Wiederholungsuntersuchung stattgefunden hat (laut Frage 34), muss diese Frage mit 'nur eine Untersuchung gemacht' beantwortet werden. Geben Sie bitte die entsprechende Antwort ein oder ändern Sie Ihre Antwort von Frage 34!";
constexpr std::string_view NurEineTrotzWiederholung =
    "Da es sich laut Antwort von Frage 34 um eine Wiederholungsuntersuchung handelt, kann nicht nur eine Untersuchung stattgefunden haben!";
constexpr std::string_view WiderspruchFrage33NurNein =
    "Widerspruch zur Antwort von Frage 33! Diese Frage kann deshalb nur mit 'nein' beantwortet werden!";
constexpr std::string_view NurEineKeineVeraenderung =
    "Widerspruch zur Antwort von Frage 36! Da nur eine Untersuchung gemacht wurde, kann eine Veränderung nicht festgestellt werden!";
constexpr std::string_view KeineVeraenderungNurNein =
    "Da keine Veränderung zwischen den beiden letzten Untersuchungen erkennbar ist, kann diese Frage nur mit 'nein' beantwortet werden!";
constexpr std::string_view VeraenderungNichtGestuetzt =
    "Da weder hydraulische noch hydrochemische Besonderheiten auftreten, kann eine Veränderung zwischen den beiden letzten Untersuchungen nicht gestützt werden!";

// Sum of answers 22 to 32; 8 when questionnaires 6 and 7 recorded no finding at all.
int BefundSumme(const Antworten& a) { return Antwortsumme(a, 22, 32); }

// No finding on questionnaires 6 and 7 beyond a hint of a casing-foot cavern (22 = 2)
// and bedding joints of the second kind (26 = 2).
bool KaumBefunde(const Antworten& a) {
    const int summe = BefundSumme(a);
    return summe == 8 || (summe == 9 && (a[22] == 2 || a[26] == 2)) || (summe == 10 && a[22] == 2 && a[26] == 2);
}

}  // namespace

// Question 33, "extrem auffällig und stark": turned into option 3 when next to nothing was found.
void RegelFrage33Extrem(Dialog& dialog, const OptionOrt& ort) {
    if (TVBefundOhneAufzeichnungenAbgelehnt(dialog, ort))
        return;
    if (KaumBefunde(dialog.Antwortspeicher())) {
        dialog.Meldung(KeineAuffaelligkeiten, texte::TitelWiderspruch);
        dialog.Abwaehlen(OptionMitCode(33, 1));
        dialog.Erzwingen(OptionMitCode(33, 3));
    } else {
        dialog.Antwortspeicher()[33] = 1;
    }
}

// Question 33, "deutlich ersichtlich": option 3 when nothing was found, option 1 for the
// strongest damage patterns.
void RegelFrage33Deutlich(Dialog& dialog, const OptionOrt& ort) {
    if (TVBefundOhneAufzeichnungenAbgelehnt(dialog, ort))
        return;
    if (BefundSumme(dialog.Antwortspeicher()) == 8) {
        dialog.Meldung(KeineAuffaelligkeiten, texte::TitelWiderspruch);
        dialog.Abwaehlen(OptionMitCode(33, 2));
        dialog.Erzwingen(OptionMitCode(33, 3));
    } else if (Schadensklasse(dialog.Antwortspeicher()) == 1) {
        dialog.Meldung(StarkeAuffaelligkeiten, texte::TitelWiderspruch);
        dialog.Abwaehlen(OptionMitCode(33, 2));
        dialog.Erzwingen(OptionMitCode(33, 1));
    } else {
        dialog.Antwortspeicher()[33] = 2;
    }
}

// Question 33, "nur bei genauer Betrachtung erkennbar": refused for any damage pattern and
// against "ja" on 39 or 37; each test runs, so up to three messages.
void RegelFrage33Gering(Dialog& dialog, const OptionOrt& ort) {
    Antworten& a = dialog.Antwortspeicher();
    if (TVBefundOhneAufzeichnungenAbgelehnt(dialog, ort))
        return;
    if (Schadensklasse(a) > 0) {
        dialog.Meldung(Auffaelligkeiten, texte::TitelWiderspruch);
        dialog.Abwaehlen(OptionMitCode(33, 3));
        a[33] = Offen;
    } else {
        a[33] = 3;
    }
    if (a[39] == Ja) {
        dialog.Meldung(WiderspruchFrage39Aendern, texte::TitelAchtung);
        dialog.Abwaehlen(OptionMitCode(33, 3));
        a[33] = Offen;
    }
    if (a[37] == Ja) {
        dialog.Meldung(WiderspruchFrage37Aendern, texte::TitelAchtung);
        dialog.Abwaehlen(OptionMitCode(33, 3));
        a[33] = Offen;
    }
}

// "ja" on question 34: a repeat inspection needs TV records and more than one inspection.
void RegelJaFrage34(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    if (OhneTVAufzeichnungen(a)) {
        dialog.Meldung(KeineTVNurNein, texte::TitelAchtung);
        dialog.Abwaehlen(OptionMitCode(34, Ja));
        dialog.Erzwingen(OptionMitCode(34, Nein));
        a[34] = Nein;
    } else if (a[36] == Nein) {
        dialog.Meldung(NurEineKeineWiederholung, texte::TitelAchtung);
        a[34] = Nein;
        dialog.Abwaehlen(OptionMitCode(34, Ja));
        dialog.Erzwingen(OptionMitCode(34, Nein));
    } else {
        a[34] = Ja;
    }
}

// "ja" on question 35: repeated geophysical measurements need geophysical measurements.
void RegelJaFrage35(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    if (OhneGeophysik(a)) {
        dialog.Meldung(KeineGeophysikNurNein, texte::TitelAchtung);
        dialog.Abwaehlen(OptionMitCode(35, Ja));
        dialog.Erzwingen(OptionMitCode(35, Nein));
        a[35] = Nein;
    } else {
        a[35] = Ja;
    }
}

// Question 36, an interval between the last two inspections: refused without a repeat inspection.
void RegelFrage36Abstand(Dialog& dialog, const OptionOrt& ort) {
    Antworten& a = dialog.Antwortspeicher();
    a[36] = ort.option->code;
    if (a[34] == Nein) {
        dialog.Meldung(AbstandOhneWiederholung, texte::TitelAchtung);
        a[36] = Offen;
        dialog.Abwaehlen(ort.option->name);
    }
}

// Question 36, "nur eine oder keine Untersuchung gemacht": refused after a repeat inspection; otherwise no change
// can have been seen, so 37 becomes "nein".
void RegelFrage36NurEine(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    a[36] = Nein;
    if (a[34] == Ja) {
        dialog.Meldung(NurEineTrotzWiederholung, texte::TitelAchtung);
        a[36] = Offen;
        dialog.Abwaehlen(OptionMitCode(36, 0));
        return;
    }
    a[37] = Nein;
    dialog.Erzwingen(OptionMitCode(37, Nein));
}

// "ja" on question 37: a change seen on TV needs TV records, ageing beyond the mildest judgement
// and more than one inspection.
void RegelJaFrage37(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    if (OhneTVAufzeichnungen(a)) {
        dialog.Meldung(KeineTVNurNein, texte::TitelAchtung);
        dialog.Abwaehlen(OptionMitCode(37, Ja));
        dialog.Erzwingen(OptionMitCode(37, Nein));
        a[37] = Nein;
    } else if (a[33] == 3) {
        dialog.Meldung(WiderspruchFrage33NurNein, texte::TitelAchtung);
        a[37] = Nein;
        dialog.Abwaehlen(OptionMitCode(37, Ja));
        dialog.Erzwingen(OptionMitCode(37, Nein));
    } else if (a[36] == Nein) {
        dialog.Meldung(NurEineKeineVeraenderung, texte::TitelAchtung);
        dialog.Abwaehlen(OptionMitCode(37, Ja));
        dialog.Erzwingen(OptionMitCode(37, Nein));
        a[37] = Nein;
    } else {
        a[37] = Ja;
    }
}

// "ja" on question 38: a change in hydraulic or hydrochemical values needs a change seen on TV
// and some hydraulic or hydrochemical sign.
void RegelJaFrage38(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    a[38] = Ja;
    if (a[37] == Nein) {
        dialog.Meldung(KeineVeraenderungNurNein, texte::TitelAchtung);
        a[38] = Nein;
        dialog.Erzwingen(OptionMitCode(38, Nein));
        dialog.Abwaehlen(OptionMitCode(38, Ja));
    } else if (HydraulikUndHydrochemieUnauffaellig(a)) {
        dialog.Meldung(VeraenderungNichtGestuetzt, texte::TitelAchtung);
        a[38] = Nein;
        dialog.Erzwingen(OptionMitCode(38, Nein));
    }
}

// "ja" on question 39: a situation more critical than elsewhere contradicts the mildest judgement of 33.
void RegelJaFrage39(Dialog& dialog, const OptionOrt&) {
    Antworten& a = dialog.Antwortspeicher();
    a[39] = Ja;
    if (a[33] == 3) {
        dialog.Meldung(WiderspruchFrage33Aendern, texte::TitelAchtung);
        dialog.Abwaehlen(OptionMitCode(39, Ja));
        a[39] = Offen;
    }
}

}  // namespace quellwart
