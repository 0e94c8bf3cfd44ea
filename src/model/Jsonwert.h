// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A JSON document as plain data, and the reading and writing of JSON files, which a JSON
// library does (Qt's, in the toolkit). The core builds the documents it saves and checks
// the documents it opens in this form, so that every decision about a file's content is
// the same whichever back end reads it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quellwart {

struct Jsonwert {
    enum class Art : std::uint8_t { Null, Wahrheitswert, Zahl, Text, Liste, Objekt };
    Art art = Art::Null;
    bool wahr = false;  // Wahrheitswert
    double zahl = 0;    // Zahl
    std::string text;   // Text, UTF-8
    std::vector<Jsonwert> liste;
    std::vector<std::pair<std::string, Jsonwert>> objekt;  // the members, each name once

    static Jsonwert Zahlwert(double zahl) {
        Jsonwert w;
        w.art = Art::Zahl;
        w.zahl = zahl;
        return w;
    }
    static Jsonwert Textwert(std::string text) {
        Jsonwert w;
        w.art = Art::Text;
        w.text = std::move(text);
        return w;
    }
    static Jsonwert Objektwert() {
        Jsonwert w;
        w.art = Art::Objekt;
        return w;
    }
    static Jsonwert Listenwert() {
        Jsonwert w;
        w.art = Art::Liste;
        return w;
    }

    // The member of an object; nullptr when it has none of that name.
    const Jsonwert* Glied(std::string_view name) const {
        for (const auto& [n, w] : objekt)
            if (n == name)
                return &w;
        return nullptr;
    }
};

class Jsondateien {
public:
    virtual ~Jsondateien() = default;
    // Reads the JSON document of the file. Empty when it was read, otherwise the fault,
    // in German (a file larger than `hoechstens` bytes is not read at all).
    virtual std::string Lies(const std::string& pfad, std::size_t hoechstens, Jsonwert& wert) = 0;
    // Writes the document as the file's whole content, atomically. Empty when written,
    // otherwise the reason, in German; on failure a file of that name that existed
    // before is unchanged and no partial file remains.
    virtual std::string Schreibe(const std::string& pfad, const Jsonwert& wert) = 0;
};

}  // namespace quellwart
