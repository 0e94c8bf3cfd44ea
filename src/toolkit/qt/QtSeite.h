// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One page as a top-level window: its controls, built from the page's make-up, arranged
// as the page asks, with the option buttons of each frame in one exclusive group.

#include <QDeadlineTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "schnittstellen/Seitenaufbau.h"
#include "summary/Zusammenfassung.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QScrollArea;

namespace quellwart {

class Optionsknopf;

class QtSeite : public QWidget {
public:
    explicit QtSeite(const Seitenaufbau& aufbau);

    // A questionnaire page builds its controls when it is first shown or a control is
    // asked for: a rule may create a page it only unchooses options on, and a page
    // without controls has none chosen.
    void setVisible(bool visible) override;
    void Baue();

    std::function<void(std::string_view element)> beiKlick;
    // The user changed an entry field's text (a date field's: the ISO date, or empty).
    std::function<void(std::string_view element, std::string_view text)> beiEingabe;
    std::function<void()> beiSchliessen;
    // Whether the page takes the user's input now (it is the front page); unset: always.
    std::function<bool()> nimmtEingabeAn;
    // The window has become the active window.
    std::function<void()> beiAktivierung;

    void Waehlen(std::string_view option);  // raises nothing
    void Abwaehlen(std::string_view option);
    bool Gewaehlt(std::string_view option) const;

    void SetzeText(std::string_view element, std::string_view text);
    // A result text with its rows, set in columns.
    void SetzeZusammenfassung(std::string_view element, const Zusammenfassung& z);
    std::string Text(std::string_view element) const;
    void SetzeElementSichtbar(std::string_view element, bool sichtbar);
    bool ElementSichtbar(std::string_view element) const;

    // The command button or option button of that name, nullptr if there is none.
    QAbstractButton* Knopf(std::string_view element) const;

    // Whether the user can operate the control now: visible on the shown page, enabled.
    bool Bedienbar(std::string_view element) const;
    // Keyboard focus on a control; for a frame, on its chosen option or else its first.
    void Fokussiere(std::string_view element);
    // The page comes to the front, first time or again: the keyboard focus is on the
    // page's first control and drawn from the start.
    void ZeigeFokus();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* ziel, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A window that is restored from maximised keeps inside the screen's available area.
    void moveEvent(QMoveEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Return presses the focused command button; Escape on the questionnaires and the
    // summary page does what the window-close control does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Element {
        quellwart::Elementart art;
        int frage;
        std::string text;      // the caption exactly as it was set
        QWidget* widget;       // label, button, radio button, frame or line
        QLabel* beschriftung;  // the caption beside an option button
    };
    Element& Finde(std::string_view name);
    const Element& Finde(std::string_view name) const;
    Optionsknopf* Option(std::string_view name) const;
    void PruefeOption(std::string_view name) const;  // fatal if the page has no such option
    // The user edited an entry field: its text is kept and reported when it changed.
    void Eingegeben(const std::string& element, std::string text);

    void ErzeugeElemente(const Seitenaufbau& aufbau);
    void SetzeTabReihenfolge(const Seitenaufbau& aufbau);
    QWidget* ErsterFokus() const;
    // Names for assistive technology: the frame "Frage N: " and its question text, the
    // question text as the description of each option.
    void BenenneFrage(int frage);
    // A focused control that is hidden hands the focus on to the control that then
    // stands in its place (the two switch buttons of the evaluation page).
    void GibFokusWeiter(QPoint platz);
    // The heading above the result text has changed: the result text, named by it, takes
    // the focus anew, so that the new name is heard wherever the focus was.
    void KuendigeUeberschriftAn();

    // Arrangement of the controls by the arranger of the page's kind (Anordner.h).
    friend struct Anordner;
    void OrdneAn();
    // The page's scroll area with the content; the content goes into it once the area
    // has its size.
    QScrollArea* Rollbereich(QWidget* inhalt, int maxBreite);

    // A page that is looked at (every page but the sheet that is only printed).
    bool IstFensterSeite() const { return seite_ != Seite::Ausdruck; }

    Seite seite_;
    bool gebaut_ = false;
    std::map<std::string, Element, std::less<>> elemente_;
    std::map<int, QButtonGroup*> gruppen_;                     // per question
    std::map<std::string, std::string, std::less<>> benennt_;  // heading -> the result text it names
    bool fokusWeitergeben_ = false;                            // GibFokusWeiter is due
    void HalteImBildschirm();
    QDeadlineTimer wiederhergestellt_;  // running for a moment after the window was restored
};

}  // namespace quellwart
