#pragma once
// The printer as the print page sees it: print an item (a text that ends its line),
// end the current document, and print the image of a page as a document of its own.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Katalog.h"

namespace quellwart {

struct Seitenbild {
    Seite seite;
    // The visible labels of the page, in page order: control name and caption.
    std::vector<std::pair<std::string, std::string>> labels;
};

class Drucker {
public:
    virtual ~Drucker() = default;
    virtual void DruckeEintrag(std::string_view eintrag) = 0;
    virtual void BeendeDokument() = 0;
    virtual void DruckeSeitenbild(const Seitenbild& bild) = 0;
    // Called once after the print page has handed over all its documents, so that a
    // printer that collects documents can deliver them (or report that it could not).
    virtual void DruckAbgeschlossen() {}
};

}  // namespace quellwart
