// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Clocks, medians and the event-loop helpers that both sides of the benchmark share:
// an action is delivered as an event (as a user's click is), message boxes are answered
// with their default button, and an action ends when the windows it changed have been
// painted and the event queue is empty.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QMessageBox;

namespace bench {

double WandzeitMs();  // monotonic
double CpuZeitMs();   // this process's CPU time
double Median(std::vector<double> werte);
// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when unreadable.
long StatusKb(const char* feld);

// Watches the whole application: notes which top-level windows have been painted since
// the last reset, and answers every message box with its default button from a zero
// timer, inside the box's own event loop. On the offscreen platform, which has no window
// manager, it also does what a window manager does when a window closes: the window of
// that program that was active before is activated again, if it is still shown and no
// window is active.
class Beobachter : public QObject {
public:
    Beobachter();
    ~Beobachter() override;
    void Zuruecksetzen() {
        gemalt_.clear();
        losgelassen_ = false;
    }
    bool Gemalt(const QWidget* fenster) const { return gemalt_.contains(fenster); }
    // Whether a mouse button was released over a widget since the last reset; each
    // release starts the record of painted windows anew, so that Gemalt then tells
    // the windows painted after the click, not those painted for the press.
    bool Losgelassen() const { return losgelassen_; }
    // Called when a top-level window is shown (the benchmark records page contents).
    std::function<void(QWidget*)> beimZeigen;
    // Called when a message box is shown, before it is answered (the benchmark records
    // the program's box texts).
    std::function<void(QMessageBox*)> beiBox;
    int beantworteteBoxen = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void GibFokusZurueck(bool rein);
    const bool fensterverwaltung_;            // offscreen: the focus fallback is done here
    std::vector<QPointer<QWidget>> aktiviert_;  // top-level windows, last activated last
    QSet<const QWidget*> gemalt_;
    bool losgelassen_ = false;
};

// Processes pending events and deferred deletions until the queue is empty.
void Leeren();

// Processes events until every window of `fenster` has been painted (since the last
// Zuruecksetzen; with `nachLoslassen`, since a mouse button was released) and the queue
// is empty; false when that did not happen in `grenzeMs`.
bool WarteBisGemalt(const Beobachter& beobachter,
                    const std::vector<QPointer<QWidget>>& fenster,
                    double grenzeMs = 3000,
                    bool nachLoslassen = false);

// The accessible text of a widget: its text interface if it has one, else the longest
// of its accessible value and name.
QString LesbarerText(QWidget* widget);

}  // namespace bench
