// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/szenario/Schritte.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <deque>
#include <ostream>

#include "model/Zeichen.h"
#include "schnittstellen/Seitenaufbau.h"
#include "testsupport/Stellen.h"

namespace quellwart {

namespace {

// The file names of the save and open steps. A step holds a view of its name, as it
// holds its control name, so that the step itself stays small; the names are few.
std::string_view Dateiname(std::string name) {
    static std::deque<std::string> namen;
    return namen.emplace_back(std::move(name));
}

// No name of a page or control is anywhere near this long; a longer word is kept cut
// short, which no name matches.
constexpr std::size_t WortHoechstens = 200;

// Splits the bytes of a file into lines and words as they come, so that neither a huge
// file nor a huge line is ever held whole. A line ends at LF, CR LF or a lone CR. Words
// are separated by blanks (space, tab, form feed, vertical tab); a word that begins with
// "#" begins a comment, which runs to the end of the line.
class Leser {
public:
    Leser(std::string_view datei, std::vector<Schritt>& schritte, std::ostream& fehler)
        : datei_(datei), schritte_(schritte), fehler_(fehler) {}

    bool Lies(std::FILE* ein) {
        std::array<unsigned char, 1 << 16> puffer;
        bool erstes = true;
        for (;;) {
            const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), ein);
            std::size_t i = 0;
            // A byte-order mark at the very start is no part of the first line.
            if (erstes && n >= 3 && puffer[0] == 0xEF && puffer[1] == 0xBB && puffer[2] == 0xBF)
                i = 3;
            erstes = false;
            if (!Stueck(puffer.data() + i, n - i))
                return false;
            if (n < puffer.size())
                break;
        }
        if (std::ferror(ein)) {
            const int fehlernummer = errno;
            fehler_ << datei_ << ": cannot read the file: " << std::strerror(fehlernummer) << "\n";
            return false;
        }
        if (!utf8_.Vollstaendig())
            return Fehler("invalid UTF-8 (the file ends inside a character)");
        return Zeilenende();
    }

private:
    // ASCII above the blank: inside a word or a comment such a byte ends nothing and
    // begins nothing.
    static bool Schlicht(unsigned char b) { return b > 0x20 && b < 0x80; }

    bool Stueck(const unsigned char* p, std::size_t n) {
        std::size_t i = 0;
        while (i < n) {
            if ((imWort_ || imKommentar_) && !nachCr_ && utf8_.Vollstaendig() && Schlicht(p[i])) {
                // A run of such bytes at once: the common case.
                std::size_t ende = i + 1;
                while (ende < n && Schlicht(p[ende]))
                    ++ende;
                zeilenbytes_ += ende - i;
                if (zeilenbytes_ > ZeileHoechstens)
                    return ZuLang();
                if (!imKommentar_ && anzahl_ <= worte_.size()) {
                    std::string& wort = worte_[anzahl_ - 1];
                    const std::size_t platz = WortHoechstens - std::min(WortHoechstens, wort.size());
                    wort.append(reinterpret_cast<const char*>(p + i), std::min(platz, ende - i));
                }
                i = ende;
                continue;
            }
            if (p[i] == '\n' && anzahl_ == 0 && !imKommentar_ && !nachCr_ && utf8_.Vollstaendig()) {
                // A run of empty lines.
                std::size_t ende = i + 1;
                while (ende < n && p[ende] == '\n')
                    ++ende;
                zeile_ += ende - i;
                i = ende;
                continue;
            }
            if (!Byte(p[i]))
                return false;
            ++i;
        }
        return true;
    }

    bool Byte(unsigned char b) {
        if (nachCr_) {
            nachCr_ = false;
            if (b == '\n')
                return true;  // the LF of CR LF
        }
        if (!utf8_.Weiter(b))
            return Fehler("invalid UTF-8");
        if (b == '\n' || b == '\r') {
            nachCr_ = b == '\r';
            const bool gut = Zeilenende();
            ++zeile_;
            return gut;
        }
        if (++zeilenbytes_ > ZeileHoechstens)
            return ZuLang();
        if (imKommentar_)
            return true;
        if (b == ' ' || b == '\t' || b == '\f' || b == '\v') {
            imWort_ = false;
            return true;
        }
        if (!imWort_) {
            if (b == '#') {
                imKommentar_ = true;
                return true;
            }
            imWort_ = true;
            ++anzahl_;
            if (anzahl_ <= worte_.size())
                worte_[anzahl_ - 1].clear();
        }
        if (anzahl_ <= worte_.size() && worte_[anzahl_ - 1].size() < WortHoechstens)
            worte_[anzahl_ - 1].push_back(static_cast<char>(b));
        return true;
    }

    bool Fehler(std::string_view was) {
        fehler_ << Meldungswort(datei_) << ":" << zeile_ << ": " << was << "\n";
        return false;
    }

    bool ZuLang() { return Fehler("line longer than 1 MiB (" + std::to_string(ZeileHoechstens) + " bytes)"); }

    // A word of the line as a message shows it.
    std::string Wort(std::size_t i) const { return Meldungswort(worte_[i], worte_[i].size() >= WortHoechstens); }

    // `printer STATE` or `printer gone-after N`.
    bool Druckerschritt(std::uint64_t anzahl, Schritt& s) {
        static constexpr struct {
            std::string_view wort;
            Druckzustand zustand;
        } Zustaende[] = {
            {"ready", Druckzustand::Bereit},
            {"absent", Druckzustand::KeinDrucker},
            {"no-default", Druckzustand::KeinStandard},
            {"unreachable", Druckzustand::NichtErreichbar},
            {"refuse", Druckzustand::Ablehnen},
            {"gone-after", Druckzustand::WegNach},
            {"pdf-ok", Druckzustand::PdfGespeichert},
            {"pdf-cancel", Druckzustand::PdfAbgebrochen},
            {"pdf-fail", Druckzustand::PdfFehlgeschlagen},
        };
        constexpr std::string_view Aufbau =
            "printer takes a state: ready, absent, no-default, unreachable, refuse, gone-after N, pdf-ok, "
            "pdf-cancel or pdf-fail";
        if (anzahl < 2)
            return Fehler(Aufbau);
        const auto* eintrag = std::find_if(
            std::begin(Zustaende), std::end(Zustaende), [&](const auto& z) { return z.wort == worte_[1]; });
        if (eintrag == std::end(Zustaende))
            return Fehler(Aufbau);
        s.art = Schritt::Schrittart::Drucksystem;
        s.druckzustand = eintrag->zustand;
        if (eintrag->zustand != Druckzustand::WegNach)
            return anzahl == 2 || Fehler(Aufbau);
        const std::string& zahl = worte_[2];
        const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), s.anzahl);
        if (anzahl != 3 || zahl.empty() || fehler != std::errc() || ende != zahl.data() + zahl.size() ||
            !std::all_of(zahl.begin(), zahl.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return Fehler("printer gone-after takes a number of documents, 0 to 4294967295");
        return true;
    }

    // Turns the words of the line just ended into a step.
    bool Zeilenende() {
        const std::uint64_t anzahl = anzahl_;
        anzahl_ = 0;
        zeilenbytes_ = 0;
        imWort_ = false;
        imKommentar_ = false;
        if (anzahl == 0)
            return true;
        const std::string& wort = worte_[0];
        Schritt s{Schritt::Schrittart::Zustand, false, Druckzustand::Bereit, 0, std::nullopt, zeile_, {}};
        if (wort == "click") {
            if (anzahl != 3)
                return Fehler("click takes two words, a page and a control");
            s.art = Schritt::Schrittart::Klick;
            s.seite = SeiteAusName(worte_[1]);
            if (s.seite)
                if (const auto stelle = Stelle(*s.seite, worte_[2]))
                    s.element = Aufbau(*s.seite).elemente[*stelle].name;
        } else if (wort == "close") {
            if (anzahl != 2)
                return Fehler("close takes one word, a page");
            s.art = Schritt::Schrittart::Schliessen;
            s.seite = SeiteAusName(worte_[1]);
        } else if (wort == "reply") {
            if (anzahl != 2 || (worte_[1] != "yes" && worte_[1] != "no"))
                return Fehler("reply takes one word, yes or no");
            s.art = Schritt::Schrittart::Antwort;
            s.ja = worte_[1] == "yes";
        } else if (wort == "dump") {
            if (anzahl != 1)
                return Fehler("dump takes no further words");
        } else if (wort == "printer") {
            if (!Druckerschritt(anzahl, s))
                return false;
        } else if (wort == "save" || wort == "open") {
            if (anzahl != 2)
                return Fehler(wort + " takes one word, a file");
            if (worte_[1].size() >= WortHoechstens)
                return Fehler("the file name is too long");
            s.art = wort == "save" ? Schritt::Schrittart::Speichern : Schritt::Schrittart::Oeffnen;
            s.element = Dateiname(worte_[1]);
        } else {
            return Fehler("unknown step keyword " + Wort(0) +
                          " (steps are click, close, reply, dump, printer, save and open)");
        }
        schritte_.push_back(std::move(s));
        return true;
    }

    std::string_view datei_;
    std::vector<Schritt>& schritte_;
    std::ostream& fehler_;
    Utf8Pruefung utf8_;
    std::uint64_t zeile_ = 1;
    std::uint64_t anzahl_ = 0;          // words on the line so far
    std::uint64_t zeilenbytes_ = 0;     // bytes of the line so far, without its end
    std::array<std::string, 4> worte_;  // the first of them (one more than a step has)
    bool imWort_ = false;
    bool imKommentar_ = false;
    bool nachCr_ = false;
};

}  // namespace

std::string Meldungswort(std::string_view text, bool gekuerzt) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string aus;
    aus.reserve(text.size());
    const auto maskiere = [&](std::string_view bytes) {
        for (unsigned char b : bytes) {
            aus += "\\x";
            aus += Hex[b >> 4];
            aus += Hex[b & 0xF];
        }
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // One character: its bytes as far as they continue valid UTF-8.
        Utf8Pruefung pruefung;
        std::size_t ende = i;
        bool gueltig = true;
        while (ende < text.size()) {
            gueltig = pruefung.Weiter(static_cast<unsigned char>(text[ende]));
            if (!gueltig)
                break;
            ++ende;
            if (pruefung.Vollstaendig())
                break;
        }
        if (!gueltig || !pruefung.Vollstaendig()) {
            if (gueltig && gekuerzt && ende == text.size())
                break;  // a character cut off by the reader
            maskiere(text.substr(i, std::max<std::size_t>(1, ende - i)));
            i += std::max<std::size_t>(1, ende - i);
            continue;
        }
        const std::string_view zeichen = text.substr(i, ende - i);
        const auto erstes = static_cast<unsigned char>(zeichen[0]);
        const bool steuerzeichen =
            erstes < 0x20 || erstes == 0x7F || (erstes == 0xC2 && static_cast<unsigned char>(zeichen[1]) < 0xA0);
        if (steuerzeichen)
            maskiere(zeichen);
        else
            aus += zeichen;
        i = ende;
    }
    return aus;
}

bool LeseSchritte(std::FILE* ein, std::string_view datei, std::vector<Schritt>& schritte, std::ostream& fehler) {
    return Leser(datei, schritte, fehler).Lies(ein);
}

}  // namespace quellwart
