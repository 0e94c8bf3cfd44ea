// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario runner and what it is given: files it cannot read, text that is not
// UTF-8, lines that are no step, comments and line ends. Every case runs on both back
// ends, which must answer alike: exit status 2 and one message naming the file (and
// line), nothing played; or, where the line means a step plainly, the same output as
// the plain file.

#include <gtest/gtest.h>

#include "laeufer.h"

#include <string>
#include <string_view>

namespace {

using namespace quellwart_test;

std::string Mal(std::size_t anzahl, std::string_view text) {
    std::string aus;
    for (std::size_t i = 0; i < anzahl; ++i)
        aus += text;
    return aus;
}

const std::string DruckerAufbau =
    "printer takes a state: ready, absent, no-default, unreachable, refuse, gone-after N, pdf-ok, pdf-cancel or "
    "pdf-fail\n";
const std::string DruckerZahl = "printer gone-after takes a number of documents, 0 to 4294967295\n";
const std::string ZuLang = "line longer than 1 MiB (1048576 bytes)\n";

class Szenarioeingaben : public Laeufertest {};

TEST_P(Szenarioeingaben, FehlerhafteDateienWerdenMitDateiZeileUndGrundAbgelehnt) {
    const struct {
        const char* name;
        std::string inhalt;
        std::string meldung;  // after "PATH"
    } faelle[] = {
        {"overlong", "dump\nclick frmStart \xC0\xAF\n", ":2: invalid UTF-8\n"},
        {"overlong-3", "\xE0\x80\xAF\n", ":1: invalid UTF-8\n"},
        {"surrogate", "dump\n\n# \xED\xA0\x80\n", ":3: invalid UTF-8\n"},
        {"above-10FFFF", "\xF4\x90\x80\x80\n", ":1: invalid UTF-8\n"},
        {"stray-continuation", "\x80\n", ":1: invalid UTF-8\n"},
        {"cut-before-line-end", "click frmStart cmdStart\xC3\ndump\n", ":1: invalid UTF-8\n"},
        {"cut-at-file-end", "dump\n\xE2\x82", ":2: invalid UTF-8 (the file ends inside a character)\n"},
        {"click-one-word", "click frmStart\n", ":1: click takes two words, a page and a control\n"},
        {"click-three-words", "dump\r\nclick A B C\r\n", ":2: click takes two words, a page and a control\n"},
        {"click-alone", "click\n", ":1: click takes two words, a page and a control\n"},
        {"close-alone", "close\n", ":1: close takes one word, a page\n"},
        {"close-two-words", "close frmStart frmStart\n", ":1: close takes one word, a page\n"},
        {"dump-now", "dump now\n", ":1: dump takes no further words\n"},
        {"reply-maybe", "reply maybe\n", ":1: reply takes one word, yes or no\n"},
        {"reply-alone", "reply\n", ":1: reply takes one word, yes or no\n"},
        {"comment-leaves-too-few", "click frmStart # cmdStart\n", ":1: click takes two words, a page and a control\n"},
        {"cr-only-line-ends", "dump\rdump\rdump now\r", ":3: dump takes no further words\n"},
        {"unknown",
         "dump\nClick frmStart cmdStart\n",
         ":2: unknown step keyword Click (steps are click, close, reply, dump, printer, save and open)\n"},
        // the word of the message is cut at a character and its control bytes escaped
        {"long-multibyte-word",
         Mal(150, "ä") + "\n",
         ":1: unknown step keyword " + Mal(100, "ä") + " (steps are click, close, reply, dump, printer, save and open)\n"},
        {"cut-inside-a-character",
         "x" + Mal(150, "ä") + "\n",
         ":1: unknown step keyword x" + Mal(99, "ä") + " (steps are click, close, reply, dump, printer, save and open)\n"},
        {"control-bytes",
         std::string("\x1b[2J\x7f\xc2\x85\0rot\n", 12),
         ":1: unknown step keyword \\x1b[2J\\x7f\\xc2\\x85\\x00rot (steps are click, close, reply, dump, printer, save and open)\n"},
        {"printer-alone", "printer\n", ":1: " + DruckerAufbau},
        {"printer-unknown-state", "printer jammed\n", ":1: " + DruckerAufbau},
        {"printer-two-states", "printer refuse absent\n", ":1: " + DruckerAufbau},
        {"gone-after-no-number", "printer gone-after\n", ":1: " + DruckerZahl},
        {"gone-after-word", "printer gone-after one\n", ":1: " + DruckerZahl},
        {"gone-after-sign", "printer gone-after +1\n", ":1: " + DruckerZahl},
        {"gone-after-too-big", "printer gone-after 4294967296\n", ":1: " + DruckerZahl},
        // a line of more than 1 MiB, even a comment, makes the file malformed
        {"line-over-1-MiB", "dump\n#" + std::string(1 << 20, 'x') + "\n", ":2: " + ZuLang},
        {"line-over-1-MiB-of-multibyte", Mal((1 << 19) + 1, "ä"), ":1: " + ZuLang},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::string pfad = Datei(std::string(fall.name) + ".scn", fall.inhalt);
        const Ergebnis e = Spiele({pfad});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.fehler, pfad + fall.meldung);
        EXPECT_EQ(e.aus, "");
    }
}

TEST_P(Szenarioeingaben, EineUnlesbareDateiVerhindertDasAbspielenAllerDateien) {
    const std::string gut = Datei("gut.scn", "click frmStart cmdStart\n");
    const std::string verzeichnis = ordner + "/verzeichnis.scn";
    ASSERT_EQ(mkdir(verzeichnis.c_str(), 0700), 0);
    const std::string fehlt = ordner + "/fehlt.scn";
    const std::string kaputt = Datei("kaputt.scn", "dump now\n");

    Ergebnis e = Spiele({verzeichnis});
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.fehler, verzeichnis + ": cannot read the file: Is a directory\n");
    EXPECT_EQ(e.aus, "");

    // Every file is checked and each fault named, before any is played.
    e = Spiele({gut, fehlt, gut, verzeichnis, kaputt, gut});
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.fehler,
              fehlt + ": cannot read the file: No such file or directory\n" + verzeichnis +
                  ": cannot read the file: Is a directory\n" + kaputt + ":1: dump takes no further words\n");
    EXPECT_EQ(e.aus, "");
}

TEST_P(Szenarioeingaben, NurRegulaereDateienUndDieStandardeingabeWerdenGelesen) {
    const std::string fifo = ordner + "/fifo.scn";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string gut = Datei("gut.scn", "dump\n");
    const struct {
        std::string datei;
        std::string grund;
    } faelle[] = {
        {fifo, "not a regular file (a FIFO)"},  // no writer: it would wait forever
        {"/dev/zero", "not a regular file (a character device)"},
        {"/dev/null", "not a regular file (a character device)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const Ergebnis e = Spiele({gut, fall.datei});
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.fehler, fall.datei + ": cannot read the file: " + fall.grund + "\n");
        EXPECT_EQ(e.aus, "");
    }
}

TEST_P(Szenarioeingaben, EndloseEingabeEndetAmLimitDerZeile) {
    // Standard input that never ends and holds no line end: the reading stops at the
    // limit of a line, and the writer sees the pipe closed.
    const Ergebnis e = Spiele({"-"}, [](int fd) {
        const std::string nullen(1 << 16, '\0');
        while (write(fd, nullen.data(), nullen.size()) > 0) {
        }
    });
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.fehler, "-:1: " + ZuLang);
    EXPECT_EQ(e.aus, "");
    // A line of exactly 1 MiB is no fault.
    const Ergebnis grenze = Spiele({Datei("grenze.scn", "#" + std::string((1 << 20) - 1, 'x') + "\r\ndump\n")});
    EXPECT_EQ(grenze.status, 0) << grenze.fehler;
}

TEST_P(Szenarioeingaben, EinSchreibfehlerDerAusgabeGibtStatusEins) {
    const std::string gut = Datei("gut.scn", "click frmStart cmdStart\ndump\n");
    const Ergebnis e = Spiele({gut, gut}, {}, "/dev/full");
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.fehler, "standard output: cannot write the output: No space left on device\n");
}

TEST_P(Szenarioeingaben, KommentareZeilenendenUndBytereihenfolgemarkeWirkenWieGemeint) {
    const std::string schlicht = "click frmStart cmdStart\nreply no\nclick frmFragebogen1 cmdAbbruchForm1\ndump\n";
    const Ergebnis erwartet = Spiele({Datei("schlicht.scn", schlicht)});
    ASSERT_EQ(erwartet.status, 0) << erwartet.fehler;
    const struct {
        const char* name;
        std::string inhalt;
    } faelle[] = {
        {"crlf", "click frmStart cmdStart\r\nreply no\r\nclick frmFragebogen1 cmdAbbruchForm1\r\ndump\r\n"},
        {"cr-only", "click frmStart cmdStart\rreply no\rclick frmFragebogen1 cmdAbbruchForm1\rdump"},
        {"trailing-comments",
         "click frmStart cmdStart # start\nreply no #\nclick frmFragebogen1 cmdAbbruchForm1\t#x\ndump #"},
        {"byte-order-mark", "\xEF\xBB\xBF" + schlicht},
        {"blanks",
         " \t click\f frmStart\vcmdStart \nreply   no\n\n# a comment\nclick frmFragebogen1 cmdAbbruchForm1\ndump"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const Ergebnis e = Spiele({Datei(std::string(fall.name) + ".scn", fall.inhalt)});
        EXPECT_EQ(e.status, 0);
        EXPECT_EQ(e.fehler, "");
        EXPECT_EQ(e.aus, erwartet.aus);
    }
    // A "#" inside a word is part of it: no such control, so the click is rejected.
    const Ergebnis e = Spiele({Datei("raute.scn", "click frmStart cmd#Start\n")});
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.aus.substr(0, e.aus.find('\n') + 1), "{\"event\":\"rejected\",\"step\":1}\n");
}

TEST_P(Szenarioeingaben, EinDateinameOhneUtf8WirdInSzenariozeileUndMeldungMaskiert) {
    const std::string name = Datei("name\xFF\xC3\xA4.scn", "");
    const std::string zweite = Datei("zweite.scn", "");
    const Ergebnis e = Spiele({name, zweite});
    EXPECT_EQ(e.status, 0) << e.fehler;
    EXPECT_EQ(e.aus.substr(0, e.aus.find('\n') + 1),
              "{\"event\":\"scenario\",\"file\":\"" + ordner + "/name\\\\xff\xC3\xA4.scn\"}\n");
    // In a message the name is shown harmless too.
    const Ergebnis fehlt = Spiele({ordner + "/fehlt\x1b\xff\xC3\xA4.scn"});
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_EQ(fehlt.fehler, ordner + "/fehlt\\x1b\\xff\xC3\xA4.scn: cannot read the file: No such file or directory\n");
}

TEST_P(Szenarioeingaben, ZeilenWerdenUeberZweiHochEinunddreissigHinausGezaehlt) {
    // Standard input with 2^31 + 1 empty lines before the faulty one.
    const Ergebnis e = Spiele({"-"}, [](int fd) {
        const std::string zeilen(1 << 20, '\n');
        for (int i = 0; i < 2048; ++i)
            if (write(fd, zeilen.data(), zeilen.size()) != static_cast<ssize_t>(zeilen.size()))
                return;
        const std::string rest = "\ndump now\n";
        if (write(fd, rest.data(), rest.size()) < 0)
            return;
    });
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.fehler, "-:2147483650: dump takes no further words\n");
}

INSTANTIATE_TEST_SUITE_P(,
                         Szenarioeingaben,
                         testing::ValuesIn(Backends),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
