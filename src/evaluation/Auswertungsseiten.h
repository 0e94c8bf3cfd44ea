// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The evaluation page `frmAuswertung` and the print page `frmAusdruck` as handlers of the
// dialogue: made beside the dialogue, they register with it and then receive these pages'
// load and click events.

#include <string_view>

#include "dialogue/Seitenbehandlung.h"

namespace quellwart {

class Dialog;

class Auswertungsseiten {
public:
    explicit Auswertungsseiten(Dialog& dialog);
    Auswertungsseiten(const Auswertungsseiten&) = delete;
    Auswertungsseiten& operator=(const Auswertungsseiten&) = delete;

private:
    struct Auswertungsseite : Seitenbehandlung {
        void Laden(Auswertungsumfeld& umfeld) override;
        void Klick(Auswertungsumfeld& umfeld, std::string_view element) override;
    };
    struct Ausdruckseite : Seitenbehandlung {
        void Laden(Auswertungsumfeld& umfeld) override;
        void Klick(Auswertungsumfeld& umfeld, std::string_view element) override;
    };
    Auswertungsseite auswertung_;
    Ausdruckseite ausdruck_;
};

}  // namespace quellwart
