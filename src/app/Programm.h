#pragma once

class QApplication;

namespace quellwart {

// What the program sets on its QApplication before the first page shows: name and version,
// the desktop entry it belongs to, the window icon, the German translation of Qt's own
// texts, and that hiding the last page does not end it.
void RichteProgrammEin(QApplication& app);

}  // namespace quellwart
