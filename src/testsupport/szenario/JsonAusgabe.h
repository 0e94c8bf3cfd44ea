// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runner's output: texts as JSON strings, and the buffer that collects the events of
// one scenario and hands them to the stream in large pieces.

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace quellwart {

// The text as a JSON string: valid UTF-8 as it stands, `"`, `\` and control characters
// escaped, and each byte that is no part of valid UTF-8 written as the four characters
// \xHH (so that even a file name that is not UTF-8 gives valid JSON and valid UTF-8).
void HaengeJsonAn(std::string& aus, std::string_view text);
std::string JsonText(std::string_view text);

// The error number of the first write to the output that failed; 0 while none did.
inline int& Schreibfehler() {
    static int fehlernummer = 0;
    return fehlernummer;
}

// A JSON string in the output: the text escaped as HaengeJsonAn does.
struct Json {
    std::string_view text;
};

// The output of one scenario, collected in memory and handed to the stream in large
// pieces: the events are many short pieces of text, which a stream would take one by
// one, each with its own checks.
class Ausgabe {
public:
    explicit Ausgabe(std::ostream& ziel) : ziel_(ziel) { puffer_.reserve(Stueck * 2); }
    ~Ausgabe() { Leere(); }
    Ausgabe(const Ausgabe&) = delete;
    Ausgabe& operator=(const Ausgabe&) = delete;

    Ausgabe& operator<<(std::string_view text) {
        puffer_ += text;
        return *this;
    }
    Ausgabe& operator<<(const char* text) { return *this << std::string_view(text); }
    Ausgabe& operator<<(Json json) {
        HaengeJsonAn(puffer_, json.text);
        return *this;
    }
    Ausgabe& operator<<(std::size_t zahl) { return Zahl(zahl); }
    Ausgabe& operator<<(int zahl) { return Zahl(zahl); }

    // At the end of each event: a large enough piece goes to the stream.
    void Zeilenende() {
        puffer_ += '\n';
        if (puffer_.size() >= Stueck)
            Leere();
    }
    void Leere() {
        if (!ziel_.fail()) {
            ziel_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
            if (ziel_.fail())
                Schreibfehler() = errno;
        }
        puffer_.clear();
    }
    // True once the stream could not take what it was given (a full disk, a closed
    // pipe): the rest of the scenario need not be played.
    bool Fehlgeschlagen() const { return ziel_.fail(); }

private:
    static constexpr std::size_t Stueck = 1 << 16;
    template <typename T>
    Ausgabe& Zahl(T zahl) {
        char ziffern[24];
        const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr;
        puffer_.append(ziffern, ende);
        return *this;
    }
    std::ostream& ziel_;
    std::string puffer_;
};

}  // namespace quellwart
