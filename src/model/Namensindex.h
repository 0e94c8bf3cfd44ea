// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An index from control names to values, built once from the program's tables and then
// only read. The names are short ASCII words ("optjaFrage12"), looked up many times per
// click (every rule unchooses options by name); a table of twice as many places as names,
// addressed by a hash of the name, finds one with a single comparison as a rule, where a
// general hash map computes a longer hash, divides by its bucket count and follows its
// nodes.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace quellwart {

template <typename Wert>
class Namensindex {
public:
    // The names are views of the program's own tables; none is empty, each added once.
    void Fuege(std::string_view name, Wert wert) {
        assert(!name.empty());
        if (2 * (anzahl_ + 1) > plaetze_.size())
            Wachse();
        Setze(name, std::move(wert));
    }

    // The value of the name; nullptr when it has none.
    const Wert* Finde(std::string_view name) const {
        if (plaetze_.empty() || name.empty())
            return nullptr;
        for (std::size_t i = Streuwert(name) & maske_;; i = (i + 1) & maske_) {
            const auto& [schluessel, wert] = plaetze_[i];
            if (schluessel.empty())
                return nullptr;
            if (schluessel == name)
                return &wert;
        }
    }

private:
    // FNV-1a over the name's bytes.
    static std::uint64_t Streuwert(std::string_view name) {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : name) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        return h ^ (h >> 29);
    }

    void Setze(std::string_view name, Wert wert) {
        std::size_t i = Streuwert(name) & maske_;
        while (!plaetze_[i].first.empty()) {
            assert(plaetze_[i].first != name);
            i = (i + 1) & maske_;
        }
        plaetze_[i] = {name, std::move(wert)};
        ++anzahl_;
    }

    void Wachse() {
        std::vector<std::pair<std::string_view, Wert>> alt(plaetze_.empty() ? 32 : 2 * plaetze_.size());
        alt.swap(plaetze_);
        maske_ = plaetze_.size() - 1;
        anzahl_ = 0;
        for (auto& [name, wert] : alt)
            if (!name.empty())
                Setze(name, std::move(wert));
    }

    std::vector<std::pair<std::string_view, Wert>> plaetze_;  // empty name: a free place
    std::size_t maske_ = 0;
    std::size_t anzahl_ = 0;
};

}  // namespace quellwart
