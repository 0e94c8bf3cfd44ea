// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program put together: its QApplication set up, the toolkit, the print system and
// the print flow, the dialogue, survey files and recovery after a crash; and the report
// without a window (`quellwart --pdf`).

#include <memory>
#include <string>

class QApplication;

namespace quellwart {

// What the program sets on its QApplication before the first page shows: name and version,
// the desktop entry it belongs to, the window icon, the German translation of Qt's own
// texts, and that hiding the last page does not end it.
void RichteProgrammEin(QApplication& app);

// The version of the program ("1.0.0").
const char* Programmversion();

class QtOberflaeche;
class Dialog;
class Wiederherstellung;

class Programm {
public:
    // `wiederherstellung`: with recovery after a crash (the product); without, nothing
    // is written to the state folder.
    explicit Programm(bool wiederherstellung = true);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    // Shows the start page; then opens `datei` when one is given, or else offers the
    // newest survey that a program which no longer runs left for recovery.
    void Starte(const std::string& datei = {});

    // The PDF file of the following "Als PDF speichern…", named in advance instead of
    // the save dialog; whether the last one was saved.
    void BenennePdf(const std::string& datei);
    bool PdfGespeichert() const;

    QtOberflaeche& Oberflaeche();
    Dialog& Dialogablauf();
    // Nullptr without recovery.
    Wiederherstellung* Sicherung();

private:
    struct Teile;
    std::unique_ptr<Teile> teile_;
};

// Exit codes of the report without a window.
inline constexpr int BerichtErfolg = 0;
inline constexpr int BerichtNichtGeschrieben = 1;  // the PDF file cannot be written
inline constexpr int BerichtFehlerhaft = 2;        // a fault of the survey file, or an open question

// Writes the PDF file that "Als PDF speichern…" writes for the saved survey `datei`,
// without a window; the messages go to standard error. Needs a QApplication.
int SchreibeBericht(const std::string& pdf, const std::string& datei);

}  // namespace quellwart
