#include "app/Programm.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QString>

#include "toolkit/qt/Uebersetzung.h"

namespace quellwart {

namespace {

// The icon travels inside the program, so the windows carry it also when it is not
// installed.
void SetzeSymbol() {
    QIcon symbol;
    for (const int groesse : {16, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/symbole/%1x%1/apps/" QUELLWART_ID ".png").arg(groesse));
    QApplication::setWindowIcon(symbol);
}

// Reading the icon loads every image-format plug-in of Qt, which the first page does not
// need: the icon is set once the first window has been painted, and the window manager
// shows it a moment later.
class SymbolNachErstemBild : public QObject {
protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && objekt->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &SetzeSymbol, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void RichteProgrammEin(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Quellwart"));
    QApplication::setApplicationVersion(QStringLiteral(QUELLWART_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Quellwart"));
    // The desktop entry of the same name: window managers and docks group the windows under
    // its name and icon (Wayland app id, _GTK_APPLICATION_ID on X11).
    QGuiApplication::setDesktopFileName(QStringLiteral(QUELLWART_ID));
    app.installEventFilter(new SymbolNachErstemBild);
    // Pages are hidden and shown all the time; the program ends only through its own
    // end action, never because no window happens to be visible.
    QApplication::setQuitOnLastWindowClosed(false);
    LadeDeutscheUebersetzung(app);
}

}  // namespace quellwart
