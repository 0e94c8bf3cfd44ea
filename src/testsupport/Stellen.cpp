// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/Stellen.h"

#include <array>

#include "model/Namensindex.h"
#include "schnittstellen/Seitenaufbau.h"

namespace quellwart {

// Looks the name up in the index of its page, where each name is stored with its position k in the
// page's element list. `seite` selects the index directly, so its number must be below
// SeitenAnzahl.
std::optional<std::size_t> Stelle(Seite seite, std::string_view element) {
    static const auto stellen = [] {
        std::array<Namensindex<std::size_t>, SeitenAnzahl> alle;
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const auto& elemente = Aufbau(static_cast<Seite>(i)).elemente;
            for (std::size_t k = 0; k < elemente.size(); ++k)
                alle[i].Fuege(elemente[k].name, k);
        }
        return alle;
    }();
    // Place 0 is a valid result, so the pointer is tested and not the number.
    if (const std::size_t* stelle = stellen[static_cast<std::size_t>(seite)].Finde(element))
        return *stelle;
    return std::nullopt;
}

}  // namespace quellwart
