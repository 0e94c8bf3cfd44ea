// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of a page window, of an option button and of the
// caption beside it. A page is a window with its caption as its name.
//
// The press and toggle actions of an option post its click to the event loop, so that
// the click runs exactly as a mouse click does, after the accessibility call has
// returned (a message box that the click opens must not block the call), and raises
// its click also on the option that is already chosen.

namespace quellwart {

// Installs the accessibility factory for pages, option buttons and their captions, and
// the focus mark (a ring around the focused control of a page, around the caption of a
// focused option, no fill; a widget named "Fokusmarke"); once per program, any further
// call does nothing.
void InstalliereZugang();

}  // namespace quellwart
