// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speicherverlauf.h"

#include <QGuiApplication>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Ablauf.h"
#include "Messung.h"
#include "Produkt.h"

namespace bench {

namespace {

// The heap the program has allocated and not freed, in kB: unlike the resident size it
// does not include what the allocator keeps for reuse.
long HeapKb() { return static_cast<long>(mallinfo2().uordblks / 1024); }

struct Probe {
    int umlaeufe;
    long rss;
    long heap;
};

}  // namespace

int Speicherverlauf(int umlaeufe, const QString& pdfDatei) {
    Beobachter beobachter;
    Ablauf ablauf(beobachter);
    Produkt produkt(pdfDatei);
    produkt.Starten();
    Leeren();
    const int schritt = std::max(1, umlaeufe / 10);
    std::vector<Probe> proben;
    std::fprintf(
        stderr, "%d surveys in one program (platform %s)...\n", umlaeufe, qPrintable(QGuiApplication::platformName()));
    for (int i = 1; i <= umlaeufe; ++i) {
        QMap<QString, double> werte;
        if (!ablauf.Umlauf(produkt, produkt.KannDrucken(), pdfDatei, werte)) {
            std::fprintf(stderr, "survey %d did not complete\n", i);
            return 1;
        }
        if (i == 1 || i % schritt == 0 || i == umlaeufe) {
            Leeren();
            proben.push_back({i, StatusKb("VmRSS"), HeapKb()});
            std::fprintf(stderr, "  %d surveys\n", i);
        }
    }
    std::printf("| surveys | resident (MB) | heap in use (MB) |\n|---|---|---|\n");
    for (const Probe& p : proben)
        std::printf("| %d | %.1f | %.1f |\n", p.umlaeufe, p.rss / 1024.0, p.heap / 1024.0);
    // From the second sample on: the first surveys fill caches once.
    if (proben.size() >= 3) {
        const Probe& a = proben[1];
        const Probe& b = proben.back();
        const double n = b.umlaeufe - a.umlaeufe;
        std::printf("\ngrowth per survey from survey %d to %d: resident %.2f kB, heap in use %.2f kB\n",
                    a.umlaeufe,
                    b.umlaeufe,
                    (b.rss - a.rss) / n,
                    (b.heap - a.heap) / n);
    }
    return 0;
}

}  // namespace bench
