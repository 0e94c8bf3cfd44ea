#include "testsupport/Stellen.h"

#include <array>
#include <unordered_map>

#include "dialogue/Seitenaufbau.h"

namespace quellwart {

std::optional<std::size_t> Stelle(Seite seite, std::string_view element) {
    static const auto stellen = [] {
        std::array<std::unordered_map<std::string_view, std::size_t>, SeitenAnzahl> alle;
        for (std::size_t i = 0; i < alle.size(); ++i) {
            const auto& elemente = Aufbau(static_cast<Seite>(i)).elemente;
            for (std::size_t k = 0; k < elemente.size(); ++k)
                alle[i].emplace(elemente[k].name, k);
        }
        return alle;
    }();
    const auto& seitenstellen = stellen[static_cast<std::size_t>(seite)];
    const auto it = seitenstellen.find(element);
    if (it == seitenstellen.end())
        return std::nullopt;
    return it->second;
}

}  // namespace quellwart
