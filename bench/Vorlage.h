// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the bare reference pages are built from: the controls of each page of the
// program as a user meets them (object name, kind, accessible text, question number,
// visibility, font), read from the program's windows while one survey runs, so that the bare
// pages carry the same texts, the same questions and the same number of controls.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace bench {

struct Bedienelement {
    // A text field (Eingabe) shows its text; a date field (Datum) holds its display
    // format in `text`.
    enum class Art { Label, Knopf, Option, Langtext, Eingabe, Datum } art;
    QString name;
    QString text;
    int frage = 0;  // from a name ending in "Frage<N>"; 0 elsewhere
    bool sichtbar = true;
    // The settings of the program's widget that decide how much work showing it is:
    // its maximum width (0: none), and for a long text its document margin (-1: Qt's)
    // and whether its font is used without a shaping pass.
    int breite = 0;
    double rand = -1;
    bool ohneFormung = false;
    // The widget's font where it is not the application's (QFont::toString); empty else.
    QString schrift;
};

struct Seitenvorlage {
    QString name;
    QString titel;
    QList<Bedienelement> elemente;   // in the order of the window's children
    int inhaltBreite = 0;            // maximum width of the scrolled content (0: none)
    QMap<int, QString> rahmentitel;  // the title of each question's frame, by question
};

struct Vorlagen {
    QMap<QString, Seitenvorlage> seiten;
    QString beschreibung;  // the long texts of the evaluation page, with their headings
    QString massnahmen;
    QString ueberschriftBeschreibung;
    QString ueberschriftMassnahmen;
    QString zusammenfassung;  // the long text of the summary page
    // The program's message boxes, title and text, as it shows them when printing (the
    // print question, the offer of a PDF file, the saved file with its name as %1) and
    // when the survey ends; empty where none was read.
    QStringList druckboxTitel, druckboxText, endboxTitel, endboxText;

    // False, with what is missing in `fehlt`, when a page or long text was not read.
    bool Vollstaendig(QString* fehlt) const;
    // Long texts that could not be read are taken from the test data of the texts.
    void ErgaenzeTexte(const QString& testdaten);
    bool Speichern(const QString& datei) const;
    bool Laden(const QString& datei);
};

// Reads the controls of a program window.
Seitenvorlage LiesSeite(QWidget* fenster);
// The longest accessible text of the controls called `name` in `fenster`.
QString LiesText(QWidget* fenster, const QString& name);

}  // namespace bench
