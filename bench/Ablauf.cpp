// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ablauf.h"

#include <QMessageBox>

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "Vorlage.h"
#include "testsupport/qt/QtBedienung.h"

namespace bench {

namespace {

// Plays one whole survey through a Programm's windows and times its steps. Umlauf fixes the order,
// in which a step needs the window that an earlier one left shown, and gives the measured times to
// Trage, which stores one mean for an action. Klick and Mausklick empty the event queue and reset
// the shared observer before a timed click, then wait for the painting. A step that could not be
// measured comes back as NaN, which Trage leaves out, while Melde tells the reason on stderr.
constexpr double Fehlt = std::numeric_limits<double>::quiet_NaN();

// The answers of a damaged well, page by page (every page complete, no entry rule objects).
const std::vector<QStringList>& Antworten() {
    // Built once, on the first call. Entry 0 belongs to page 1, so Umlauf reads entry n - 1, and
    // its loop over 8 pages needs 8 entries here. The options are clicked in the order listed.
    static const std::vector<QStringList> antworten{
        {"optjaFrage1", "optjaFrage2", "optKalkFrage3", "optjaFrage4"},
        {"opt3Frage5", "optjaFrage6", "optjaFrage7"},
        {"optjaFrage8", "optneinFrage9", "optjaFrage10", "optjaFrage11", "opt2Frage12"},
        {"optjaFrage13", "optneinFrage14", "optneinFrage15", "optjaFrage16", "optjaFrage17", "optneinFrage18"},
        {"opt3Frage19", "optjaFrage20", "optjaFrage21"},
        {"opt4Frage22", "opt3Frage23", "opt2Frage24", "opt4Frage25", "opt5Frage26"},
        {"opt4Frage27", "optjaFrage28", "optjaFrage29", "opt2Frage30", "opt2Frage31", "optjaFrage32"},
        {"opt1Frage33", "optjaFrage34", "optjaFrage35", "opt1Frage36", "optjaFrage37", "optjaFrage38", "optjaFrage39"},
    };
    return antworten;
}

QString Fragebogen(int nummer) { return QStringLiteral("frmFragebogen%1").arg(nummer); }

// Mean of the values that are there.
void Trage(QMap<QString, double>& werte, const QString& schluessel, const std::vector<double>& messungen) {
    double summe = 0;
    int anzahl = 0;
    for (double m : messungen)
        if (!std::isnan(m)) {
            summe += m;
            ++anzahl;
        }
    // With no measured value the key stays absent instead of becoming 0/0. For example, {4, NaN,
    // 6} stores 10 / 2 = 5.
    if (anzahl > 0)
        werte[schluessel] = summe / anzahl;
}

}  // namespace

void Ablauf::Melde(const Programm& p, const QString& text) {
    // The program's name is part of the remembered line, so the same trouble is told once for each
    // program, however many surveys this object plays.
    const QString zeile = p.Name() + QStringLiteral(": ") + text;
    if (gemeldet_.contains(zeile))
        return;
    gemeldet_.insert(zeile);
    std::fprintf(stderr, "skipped: %s\n", qPrintable(zeile));
}

double Ablauf::Klick(Programm& p, const QString& seite, const QString& element, const QStringList& ziele) {
    QWidget* fenster = p.Fenster(seite);
    if (!fenster) {
        Melde(p, QStringLiteral("no shown window %1 (for %2)").arg(seite, element));
        return Fehlt;
    }
    QAbstractButton* knopf = fenster->findChild<QAbstractButton*>(element);
    if (!knopf) {
        Melde(p, QStringLiteral("no button %1 on %2").arg(element, seite));
        return Fehlt;
    }
    // Paints and events left over from the step before must be gone before the record is reset, or
    // they would count as the result of this click.
    Leeren();
    beobachter_.Zuruecksetzen();
    const double beginn = WandzeitMs();
    quellwart::AlsEreignis([knopf] { knopf->click(); });
    std::vector<QPointer<QWidget>> warten;
    // The targets are looked up after the click, since the click may be what creates them. There
    // is no waiting here: a page not shown by now counts as missing.
    for (const QString& ziel : ziele) {
        QWidget* w = p.Fenster(ziel);
        if (!w) {
            Leeren();
            Melde(p, QStringLiteral("%1 on %2 did not show %3").arg(element, seite, ziel));
            return Fehlt;
        }
        // A window destroyed during the wait becomes null in its QPointer and then never counts as
        // painted.
        warten.emplace_back(w);
    }
    // With an empty `ziele` there is no window to wait for, and the time ends once the event queue
    // has been emptied.
    if (!WarteBisGemalt(beobachter_, warten)) {
        Melde(p,
              QStringLiteral("after %1 on %2 not every page of %3 was painted").arg(element, seite, ziele.join(u',')));
        return Fehlt;
    }
    return WandzeitMs() - beginn;
}

double Ablauf::Mausklick(Programm& p, const QString& seite, const QString& element) {
    // A page that is not shown and an option that is not on it both end in a null `knopf` and are
    // reported alike.
    QWidget* fenster = p.Fenster(seite);
    auto* knopf = fenster ? fenster->findChild<QAbstractButton*>(element) : nullptr;
    if (!knopf) {
        Melde(p, QStringLiteral("no option %1 on a shown %2").arg(element, seite));
        return Fehlt;
    }
    // Scrolled into view first, as a user scrolls before clicking.
    for (QWidget* w = knopf->parentWidget(); w; w = w->parentWidget())
        if (auto* bereich = qobject_cast<QScrollArea*>(w)) {
            bereich->ensureWidgetVisible(knopf);
            break;
        }
    // The scrolling must be carried out before Zeige works out where on the screen the option
    // lies.
    Leeren();
    if (!eingabe_.Zeige(knopf)) {
        Melde(p, QStringLiteral("%1 on %2 is not under the pointer placed on it").arg(element, seite));
        quellwart::AlsEreignis([knopf] { knopf->click(); });  // the survey goes on
        Leeren();
        return Fehlt;
    }
    // Moving the pointer can cause repaints of its own (hover). They are finished here, before the
    // clock starts, so that only the click is timed.
    Leeren();
    beobachter_.Zuruecksetzen();
    const double beginn = WandzeitMs();
    eingabe_.Klicke(knopf);
    // Waits for a release seen by the observer and a paint after it; the paint for the press alone
    // does not end the wait.
    const bool gemalt = WarteBisGemalt(beobachter_, {fenster}, 3000, true);
    const double dauer = WandzeitMs() - beginn;
    if (!gemalt || !knopf->isChecked()) {
        Melde(p, QStringLiteral("the mouse click on %1 on %2 did not choose it").arg(element, seite));
        // An option that was chosen but painted too late only loses its time. One still unchosen
        // is clicked directly, because the page needs every answer before it lets the survey go
        // on.
        if (!knopf->isChecked()) {
            quellwart::AlsEreignis([knopf] { knopf->click(); });
            Leeren();
        }
        return Fehlt;
    }
    return dauer;
}

bool Ablauf::Umlauf(
    Programm& p, bool drucken, const QString& pdfDatei, QMap<QString, double>& werte, Vorlagen* aufnahme) {
    const QString auswertung = QStringLiteral("frmAuswertung");
    const QString uebersicht = QStringLiteral("frmAntwortenübersicht");
    const double cpuBeginn = CpuZeitMs();

    // Here NaN ends the survey even if page 1 did appear but was not painted in time.
    if (std::isnan(Klick(p, QStringLiteral("frmStart"), QStringLiteral("cmdStart"), {Fragebogen(1)})))
        return false;
    std::vector<double> optionen, weiter;
    for (int n = 1; n <= 8; ++n) {
        for (const QString& option : Antworten()[std::size_t(n - 1)])
            optionen.push_back(Mausklick(p, Fragebogen(n), option));
        if (n == 8)
            break;
        const double t = Klick(p, Fragebogen(n), QStringLiteral("cmdWeiterForm%1").arg(n), {Fragebogen(n + 1)});
        // A late paint costs only this one value, as long as the next page is shown; the NaN is
        // then left out of the mean.
        if (std::isnan(t) && !p.Fenster(Fragebogen(n + 1)))
            return false;
        weiter.push_back(t);
    }
    Trage(werte, aktion::Option, optionen);
    Trage(werte, aktion::Weiter, weiter);

    Trage(werte,
          aktion::Auswertung,
          {Klick(p, Fragebogen(8), QStringLiteral("cmdAuswertungForm8"), {auswertung, uebersicht})});
    // Decided by the window and not by the time: if only the summary page is missing, the survey
    // still goes on.
    if (!p.Fenster(auswertung))
        return false;
    // Must be read before the switch to the measures below, which puts another text into the same
    // label.
    if (aufnahme) {
        aufnahme->beschreibung = LiesText(p.Fenster(auswertung), QStringLiteral("lblErgebnis"));
        aufnahme->ueberschriftBeschreibung =
            LiesText(p.Fenster(auswertung), QStringLiteral("lblÜberschriftAuswertung"));
        if (QWidget* u = p.Fenster(uebersicht))
            aufnahme->zusammenfassung = LiesText(u, QStringLiteral("lblFragen"));
    }
    // The summary page is in front; closing it shows the evaluation page.
    Klick(p, uebersicht, QStringLiteral("cmdAntwortenübersicht"), {});

    // The page itself is the target: the action ends when it has been repainted with the other
    // text.
    const double zuMassnahmen = Klick(p, auswertung, QStringLiteral("cmdMaßnahmen"), {auswertung});
    if (aufnahme) {
        aufnahme->massnahmen = LiesText(p.Fenster(auswertung), QStringLiteral("lblErgebnis"));
        aufnahme->ueberschriftMassnahmen = LiesText(p.Fenster(auswertung), QStringLiteral("lblÜberschriftAuswertung"));
    }
    const double zurBeschreibung = Klick(p, auswertung, QStringLiteral("cmdBeschreibung"), {auswertung});
    // One mean over both directions: 30 ms there and 40 ms back give 35.
    Trage(werte, aktion::Umschalten, {zuMassnahmen, zurBeschreibung});

    Trage(werte, aktion::Uebersicht, {Klick(p, auswertung, QStringLiteral("cmdAntwortenübersicht"), {uebersicht})});
    Klick(p, uebersicht, QStringLiteral("cmdAntwortenübersicht"), {});

    if (drucken) {
        if (!p.KannDrucken()) {
            Melde(p, QStringLiteral("its printer cannot be set to print to a PDF file"));
        } else {
            // An old file would pass the size check below even if this run printed nothing.
            QFile::remove(pdfDatei);
            if (aufnahme)
                beobachter_.beiBox = [aufnahme, pdfDatei](QMessageBox* box) {
                    aufnahme->druckboxTitel << box->windowTitle();
                    // The path becomes %1, so the text can serve as a pattern that Rein fills with
                    // its own file name through arg().
                    aufnahme->druckboxText << QString(box->text()).replace(pdfDatei, QStringLiteral("%1"));
                };
            // No target windows: the time spans the whole print flow, including the boxes that the
            // observer answers meanwhile.
            const double t = Klick(p, auswertung, QStringLiteral("cmdDruckenAuswertung"), {});
            // Taken off again at once, or the texts of the end box would land in the print lists.
            beobachter_.beiBox = nullptr;
            if (QFileInfo(pdfDatei).size() > 0)
                Trage(werte, aktion::Drucken, {t});
            else
                Melde(p, QStringLiteral("printing wrote no PDF file"));
        }
    }

    if (aufnahme)
        beobachter_.beiBox = [aufnahme](QMessageBox* box) {
            aufnahme->endboxTitel << box->windowTitle();
            aufnahme->endboxText << box->text();
        };
    const double ende = Klick(p, auswertung, QStringLiteral("cmdBeendenAuswertung"), {QStringLiteral("frmStart")});
    beobachter_.beiBox = nullptr;
    if (std::isnan(ende))
        return false;
    // Stored only for a survey played to its end. It is the CPU time of the whole process, so
    // printing and the reading of texts for `aufnahme` are in it.
    werte[aktion::Umlauf] = CpuZeitMs() - cpuBeginn;
    return true;
}

}  // namespace bench
