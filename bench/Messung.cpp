// SPDX-License-Identifier: GPL-3.0-or-later
#include "Messung.h"

#include "Programm.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <limits>

namespace bench {

namespace {

// Whether the window belongs to the bare program (a message box: the page it stands over).
bool VomReinen(const QWidget* fenster) {
    // A message box carries no mark itself; the walk up finds that of its parent page. Without a
    // marked ancestor the window counts as the product's.
    for (const QWidget* w = fenster; w; w = w->parentWidget())
        if (w->property(ReinMarke).toBool())
            return true;
    return false;
}

double Ms(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    // For example, 2 s and 500000 ns give 2000.5 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Tries the box's set default, then the first button with an accept or yes role, then the first
// button at all. A box with a lone Ok and no default set is thus answered through its accept role.
// A box without buttons stays open.
void BeantworteMitStandard(QMessageBox* box) {
    QAbstractButton* knopf = box->defaultButton();
    if (!knopf) {
        for (QAbstractButton* b : box->buttons()) {
            const auto rolle = box->buttonRole(b);
            if (rolle == QMessageBox::AcceptRole || rolle == QMessageBox::YesRole) {
                knopf = b;
                break;
            }
        }
    }
    if (!knopf && !box->buttons().isEmpty())
        knopf = box->buttons().first();
    if (knopf)
        knopf->click();
}

}  // namespace

double WandzeitMs() { return Ms(CLOCK_MONOTONIC); }
double CpuZeitMs() { return Ms(CLOCK_PROCESS_CPUTIME_ID); }

double Median(std::vector<double> werte) {
    // NaN is the one value not equal to itself. It must go before the sort, whose ordering it
    // would break.
    std::erase_if(werte, [](double w) { return !(w == w); });  // drop NaN (skipped rounds)
    if (werte.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    // {1, 3, 10} gives 3, and {1, 3, 4, 10} gives (3 + 4) / 2 = 3.5.
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

long StatusKb(const char* feld) {
    QFile datei(QStringLiteral("/proc/self/status"));
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    // The colon keeps a field from matching a longer name that begins the same. From "VmRSS:
    // 1234 kB" the value 1234 is left.
    const QByteArray kopf = QByteArray(feld) + ':';
    for (const QByteArray& zeile : datei.readAll().split('\n'))
        if (zeile.startsWith(kopf))
            return zeile.mid(kopf.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

Beobachter::Beobachter() : fensterverwaltung_(QGuiApplication::platformName() == QLatin1String("offscreen")) {
    // A filter on the application sees the events of all its objects before they do, so the
    // QApplication must exist before the observer.
    qApp->installEventFilter(this);
}

Beobachter::~Beobachter() { qApp->removeEventFilter(this); }

bool Beobachter::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Other objects, such as QWindow, pass here too; the cast below relies on this check. Every
    // path returns false, so no event is withheld from its receiver.
    if (!objekt->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(objekt);
    if (ereignis->type() == QEvent::Paint) {
        // Noted under the top-level window, so the paint of any child counts for its page.
        gemalt_.insert(widget->window());
    } else if (ereignis->type() == QEvent::MouseButtonRelease) {
        losgelassen_ = true;
        // The filter runs before the widget handles the release, so the paints that follow from
        // the click are noted after this.
        gemalt_.clear();
    } else if (ereignis->type() == QEvent::WindowActivate && widget->isWindow() && fensterverwaltung_) {
        // Removing the earlier entry keeps each window in the list once, with the latest at the
        // end.
        std::erase_if(aktiviert_, [widget](const QPointer<QWidget>& f) { return !f || f == widget; });
        aktiviert_.emplace_back(widget);
    } else if (ereignis->type() == QEvent::Hide && widget->isWindow() && fensterverwaltung_) {
        // Put off until the hiding is over, since the same click may yet activate another window.
        // The program is determined now, while the widget surely exists.
        QTimer::singleShot(0, this, [this, rein = VomReinen(widget)] { GibFokusZurueck(rein); });
    } else if (ereignis->type() == QEvent::Show && widget->isWindow()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            if (beiBox)
                beiBox(box);
            QPointer<QMessageBox> wache(box);
            // The show event comes before the box's own event loop; the zero timer fires once
            // events are processed again, so the answer can end that loop. A box closed before
            // then is skipped.
            QTimer::singleShot(0, box, [this, wache] {
                if (!wache)
                    return;
                ++beantworteteBoxen;
                BeantworteMitStandard(wache);
            });
        } else if (beimZeigen) {
            beimZeigen(widget);
        }
    }
    return false;
}

void Beobachter::GibFokusZurueck(bool rein) {
    // As a window manager's focus fallback: the window of the same program active last
    // before, if still shown. (Both programs run in one process; the start page of the
    // one not running stays shown meanwhile and must not take the focus.)
    std::erase_if(aktiviert_, [](const QPointer<QWidget>& f) { return !f || !f->isVisible(); });
    const QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv->isVisible())
        return;
    // From the back, so that the window activated last is tried first.
    for (auto it = aktiviert_.rbegin(); it != aktiviert_.rend(); ++it)
        if (VomReinen(*it) == rein) {
            (*it)->activateWindow();
            return;
        }
}

void Leeren() {
    // The bound keeps events that post new ones without end from hanging the benchmark.
    for (int i = 0; i < 100; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents() does not carry out deferred deletions, so they are sent explicitly; the
        // calls around it handle what leads to them and what follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents))
            break;
    }
}

bool WarteBisGemalt(const Beobachter& beobachter,
                    const std::vector<QPointer<QWidget>>& fenster,
                    double grenzeMs,
                    bool nachLoslassen) {
    const double ende = WandzeitMs() + grenzeMs;
    auto fertig = [&] {
        // A null or destroyed window never counts as painted, so the wait then runs into its time
        // limit.
        return (!nachLoslassen || beobachter.Losgelassen()) &&
               std::all_of(fenster.begin(), fenster.end(), [&](const QPointer<QWidget>& f) {
                   return f && beobachter.Gemalt(f);
               });
    };
    // Wakes the waiting below now and then, so that the time limit is seen.
    QTimer wecker;
    wecker.start(20);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!fertig()) {
        if (WandzeitMs() > ende)
            return false;
        // Sleeps until something happens instead of spinning, which would add to the CPU time
        // measured for the survey.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    wecker.stop();
    // The work that follows the last paint belongs to the action, so the caller's clock includes
    // it.
    Leeren();
    return true;
}

QString LesbarerText(QWidget* widget) {
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(widget);
    if (!zugang)
        return {};
    // An empty text does not end the search; value and name are still tried, and at equal length
    // the name wins.
    if (QAccessibleTextInterface* text = zugang->textInterface()) {
        const QString t = text->text(0, text->characterCount());
        if (!t.isEmpty())
            return t;
    }
    const QString wert = zugang->text(QAccessible::Value);
    const QString name = zugang->text(QAccessible::Name);
    return wert.size() > name.size() ? wert : name;
}

}  // namespace bench
