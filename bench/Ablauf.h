// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One survey as the benchmark plays it on either program: start, the answers of a
// damaged well page by page with "Weiter", the evaluation, switching between
// description and measures, the summary page opened and closed, printing (optional),
// and the end button. Each timed action lasts from the click until the windows it
// shows or changes have been painted and the event queue is empty. Options are clicked
// with the mouse through the platform's input (on X: XTEST); buttons are clicked
// with QAbstractButton::click(), delivered as an event.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "Eingabe.h"
#include "Messung.h"
#include "Programm.h"

namespace bench {

struct Vorlagen;

// Keys of the timed actions.
namespace aktion {
inline const QString Option = QStringLiteral("option");
inline const QString Weiter = QStringLiteral("weiter");
inline const QString Auswertung = QStringLiteral("auswertung");
inline const QString Umschalten = QStringLiteral("umschalten");
inline const QString Uebersicht = QStringLiteral("uebersicht");
inline const QString Drucken = QStringLiteral("drucken");
inline const QString Umlauf = QStringLiteral("umlauf");
}  // namespace aktion

class Ablauf {
public:
    explicit Ablauf(Beobachter& beobachter) : beobachter_(beobachter) {}

    // Plays one survey; the mean duration of each timed action in `werte` (ms; an action
    // that could not be done is missing). False when the survey could not be completed.
    // With `aufnahme` the long texts and headings of the result pages are read into it.
    bool Umlauf(
        Programm& p, bool drucken, const QString& pdfDatei, QMap<QString, double>& werte, Vorlagen* aufnahme = nullptr);

private:
    // Clicks `element` on the shown page `seite` and waits until the pages `ziele` are shown
    // and painted; the duration in ms, NaN when something was missing (reported once).
    double Klick(Programm& p, const QString& seite, const QString& element, const QStringList& ziele);
    // Clicks the option `element` on the shown page `seite` as a user does, with the mouse
    // (Eingabe), and waits until the page has been painted after the button's release;
    // the duration from the input event, NaN when it could not be done.
    double Mausklick(Programm& p, const QString& seite, const QString& element);
    void Melde(const Programm& p, const QString& text);

    Beobachter& beobachter_;
    Eingabe eingabe_;
    QSet<QString> gemeldet_;
};

}  // namespace bench
