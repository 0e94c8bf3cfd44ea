// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the message boxes as a user would: an OK box is acknowledged; a Yes/No box
// takes the first queued reply, or its default button Yes when none is queued. Every
// box is noted, and passed to `beiBox` while it is being answered. On the Qt widgets
// it is set on a QtBedienung, which shows the boxes and clicks the chosen button.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "testsupport/Bedienung.h"

namespace quellwart {

class Boxantworten : public Bedienung::Boxbeantworter {
public:
    struct Box {
        std::string titel;
        std::string text;
        bool frage = false;  // a Yes/No box
        bool ja = false;     // its reply (Yes)
    };
    std::deque<bool> antworten;            // replies for the coming Yes/No boxes, in order
    std::deque<std::string> dateien;       // paths for the coming file dialogs; none: cancel
    std::vector<std::string> vorschlaege;  // the names proposed by the save dialogs
    std::vector<Box> gesehen;              // every box so far, unless `merken` is false
    bool merken = true;
    std::function<void(const Box&)> beiBox;

    void MeldungGesehen(std::string_view titel, std::string_view text) override {
        Notiere({std::string(titel), std::string(text), false, false});
    }
    bool FrageBeantworten(std::string_view titel, std::string_view text) override {
        bool ja = true;
        if (!antworten.empty()) {
            ja = antworten.front();
            antworten.pop_front();
        }
        Notiere({std::string(titel), std::string(text), true, ja});
        return ja;
    }

    std::string DateiWaehlen(bool speichern, std::string_view vorschlag) override {
        if (speichern)
            vorschlaege.emplace_back(vorschlag);
        if (dateien.empty())
            return {};
        std::string pfad = std::move(dateien.front());
        dateien.pop_front();
        return pfad;
    }

    // The boxes seen so far as "title|text", in order.
    std::vector<std::string> Eintraege() const {
        std::vector<std::string> eintraege;
        for (const auto& box : gesehen)
            eintraege.push_back(box.titel + "|" + box.text);
        return eintraege;
    }
    // The same as one text, a line per box, for failure messages.
    std::string Alle() const {
        std::string alle;
        for (const auto& eintrag : Eintraege())
            alle += eintrag + "\n";
        return alle;
    }

private:
    void Notiere(Box box) {
        if (beiBox)
            beiBox(box);
        if (merken)
            gesehen.push_back(std::move(box));
    }
};

}  // namespace quellwart
