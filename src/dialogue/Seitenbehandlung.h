// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handler of a page whose events the dialogue does not handle itself (the evaluation
// page and the print page). It registers with the dialogue (`Dialog::Behandle`), which
// hands it the page's load and click events together with what such a page may use of
// the dialogue, so that the dialogue needs to know nothing of these pages.

#include <string_view>

namespace quellwart {

struct Auswertungsumfeld;

class Seitenbehandlung {
public:
    virtual ~Seitenbehandlung() = default;
    virtual void Laden(Auswertungsumfeld& umfeld) = 0;
    virtual void Klick(Auswertungsumfeld& umfeld, std::string_view element) = 0;
};

}  // namespace quellwart
