// The arrangement members of QtSeite: where the controls of each page stand. Every page
// but the print page keeps its content at a readable width, centred on wide screens, and
// scrolls it as a whole where the screen is too small for it.

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "model/AuswertungSeite.h"
#include "model/UebersichtSeite.h"
#include "model/Zeichen.h"
#include "toolkit/qt/Ergebnistext.h"
#include "toolkit/qt/Optionsknopf.h"
#include "toolkit/qt/QtSeite.h"

namespace quellwart {

namespace {

// A cell that claims no more width than it needs at least, so that the stretch
// factors of its row alone decide how the width is shared out.
class Zelle : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override {
        QSize s = QWidget::sizeHint();
        s.setWidth(minimumSizeHint().width());
        return s;
    }
};

// The layout item of a wrapping label: its minimum height for a width is its height for
// that width, answered from the heights the item keeps for the last widths asked. A
// plain item asks the label each time, and the label shapes its whole text for it.
class Umbruchitem : public QWidgetItemV2 {
public:
    using QWidgetItemV2::QWidgetItemV2;
    int minimumHeightForWidth(int breite) const override { return heightForWidth(breite); }
};

// Adds the label to the row or column like addWidget, with an Umbruchitem.
void FuegeLabel(QBoxLayout* ziel, QWidget* label, int dehnung = 0, Qt::Alignment ausrichtung = {}) {
    ziel->addWidget(label, dehnung, ausrichtung);  // takes the label into the layout's widget
    const int stelle = ziel->count() - 1;
    delete ziel->takeAt(stelle);
    auto* item = new Umbruchitem(label);
    item->setAlignment(ausrichtung);
    ziel->insertItem(stelle, item);
    ziel->setStretch(stelle, dehnung);
}

// Relative column widths of the questionnaires whose frames stand side by side.
struct Spaltenbreite {
    int frage;
    int breite;
};
constexpr std::array<Spaltenbreite, 11> Spaltenbreiten = {{
    {22, 2175},
    {23, 2295},
    {24, 2295},
    {25, 2295},
    {26, 5175},
    {27, 4575},
    {28, 1815},
    {29, 2055},
    {30, 2415},
    {31, 1935},
    {32, 1215},
}};

int Spaltenbreite(int frage) {
    for (const auto& s : Spaltenbreiten)
        if (s.frage == frage)
            return s.breite;
    return 1;
}

// Places of the print page's labels, in 1/1440 inch: left, top, width, height.
struct Platz {
    std::string_view name;
    int links, oben, breite, hoehe;
};
constexpr std::array<Platz, 3> AusdruckPlaetze = {{
    {ausdruck::Ueberschrift, 960, 720, 10095, 735},
    {ausdruck::Text, 960, 1560, 10095, 9495},
    {ausdruck::Uebersicht, 600, 0, 10695, 11055},
}};
constexpr int TwipsProPixel = 15;  // at 96 dots per inch

// Widest text column of the evaluation (the width its text was written for), of the
// summary (numbers, questions and answers side by side) and of the questionnaires'
// content, in 1/1440 inch.
constexpr int ErgebnisBreite = 12795;
constexpr int UebersichtBreite = 16200;
constexpr int FragebogenBreite = 17400;
// Left and right margin of a questionnaire's column, in pixels.
constexpr int FragebogenRand = 16;

int Pixel(const QWidget& w, int twips) { return twips * w.logicalDpiX() / 1440; }

// A row that holds the widget at most at its maximum width, centred.
QHBoxLayout* Zentriert(QWidget* w) {
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addStretch(1);
    zeile->addWidget(w, 1000);
    zeile->addStretch(1);
    return zeile;
}

// A row that holds the layout in a column of at most the width, centred: the buttons
// under a page's content stand in the content's column, not at the window's edges.
QHBoxLayout* Zentriert(QLayout* inhalt, int maxBreite) {
    auto* spalte = new QWidget;
    spalte->setLayout(inhalt);
    spalte->setMaximumWidth(maxBreite);
    return Zentriert(spalte);
}

enum class Optionsform {
    JaNeinDaneben,  // label on the left, "ja" and "nein" side by side on its right
    Reihe,          // all options in one row under the label
    DreiUndEine,    // options 1 to 3 in a row under the label, option 4 below them
    Untereinander,  // label on top, options one below the other (side-by-side frames)
};

Optionsform FormVon(int frage, bool spalten) {
    if (spalten)
        return Optionsform::Untereinander;
    if (frage == 5 || frage == 19)
        return Optionsform::DreiUndEine;
    if (Frage(frage).optionen.size() == 2)
        return Optionsform::JaNeinDaneben;
    return Optionsform::Reihe;
}

// Share of a row for an option caption: by its length, short ones not too narrow.
int Anteil(std::string_view caption) { return std::max<int>(12, static_cast<int>(Zeichenzahl(caption))); }

}  // namespace

void QtSeite::OrdneAn() {
    switch (seite_) {
    case Seite::Start:
        OrdneStartseiteAn();
        break;
    case Seite::Auswertung:
        OrdneAuswertungAn();
        break;
    case Seite::Antwortenuebersicht:
        OrdneUebersichtAn();
        break;
    case Seite::Ausdruck:
        OrdneAusdruckAn();
        break;
    default:
        OrdneFragebogenAn(FragebogenNummer(seite_));
        break;
    }
}

QScrollArea* QtSeite::Rollbereich(QWidget* inhalt, int maxBreite) {
    auto* bereich = new QScrollArea;
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setWidgetResizable(true);
    bereich->setFocusPolicy(Qt::NoFocus);
    bereich->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    inhalt->setMaximumWidth(maxBreite);
    // The content goes into the area when the page has its size (resizeEvent): given
    // earlier, the area would lay it out at its own first, tiny width for nothing.
    inhalt->setParent(bereich->viewport());
    rollbereich_ = bereich;
    wartenderInhalt_ = inhalt;
    return bereich;
}

QLayout* QtSeite::OptionMitBeschriftung(std::string_view option, bool dehnbar) {
    const auto& e = Finde(option);
    // The button's indicator stands level with the first line of its caption.
    const QMargins rand = e.beschriftung->contentsMargins();
    const int zeile = e.beschriftung->fontMetrics().height() + rand.top() + rand.bottom();
    const int knopf = e.widget->sizeHint().height();
    if (zeile > knopf)
        e.widget->setMinimumHeight(zeile);
    else
        e.beschriftung->setContentsMargins(rand.left(), rand.top() + (knopf - zeile) / 2, rand.right(), rand.bottom());
    auto* paar = new QHBoxLayout;
    paar->setContentsMargins(0, 0, 0, 0);
    paar->setSpacing(2);
    paar->addWidget(e.widget, 0, Qt::AlignTop);
    FuegeLabel(paar, e.beschriftung, dehnbar ? 1 : 0);
    if (!dehnbar)
        paar->addStretch(0);
    return paar;
}

QWidget* QtSeite::Rahmeninhalt(int frage, bool spalten) {
    const auto& eintrag = Frage(frage);
    auto* rahmen = static_cast<QGroupBox*>(Finde(FrameName(frage)).widget);
    QWidget* label = Finde(eintrag.label).widget;
    switch (FormVon(frage, spalten)) {
    case Optionsform::JaNeinDaneben: {
        auto* zeile = new QHBoxLayout(rahmen);
        FuegeLabel(zeile, label, 1);
        zeile->addSpacing(24);
        for (const auto& o : eintrag.optionen) {
            auto* paar = OptionMitBeschriftung(o.name, false);
            paar->setAlignment(Qt::AlignVCenter);
            zeile->addLayout(paar);
            zeile->addSpacing(12);
        }
        break;
    }
    case Optionsform::Reihe:
    case Optionsform::DreiUndEine: {
        auto* spalte = new QVBoxLayout(rahmen);
        FuegeLabel(spalte, label);
        auto* reihe = new QHBoxLayout;
        reihe->setSpacing(16);
        const bool dreiUndEine = FormVon(frage, spalten) == Optionsform::DreiUndEine;
        const std::size_t inDerReihe = dreiUndEine ? 3 : eintrag.optionen.size();
        // A row shares its width out evenly; options 1 to 3 of questions 5 and 19 by the
        // lengths of their long captions.
        for (std::size_t i = 0; i < inDerReihe; ++i) {
            reihe->addLayout(OptionMitBeschriftung(eintrag.optionen[i].name, true),
                             dreiUndEine ? Anteil(eintrag.optionen[i].caption) : 1);
        }
        spalte->addLayout(reihe);
        if (dreiUndEine) {
            spalte->addSpacing(4);
            spalte->addLayout(OptionMitBeschriftung(eintrag.optionen[3].name, true));
        }
        break;
    }
    case Optionsform::Untereinander: {
        auto* spalte = new QVBoxLayout(rahmen);
        FuegeLabel(spalte, label);
        spalte->addSpacing(4);
        for (const auto& o : eintrag.optionen)
            spalte->addLayout(OptionMitBeschriftung(o.name, true));
        spalte->addStretch(1);
        break;
    }
    }
    return rahmen;
}

void QtSeite::Knopfzeile(QBoxLayout* ziel, const Seitenaufbau& aufbau, int breite) {
    // Forward, back and cancel, spread across the questionnaire's column, their outer
    // edges in line with the frames above them.
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(FragebogenRand, 6, FragebogenRand, 6);
    bool erster = true;
    for (const auto& e : aufbau.elemente) {
        if (e.art != Elementart::Knopf || e.ablage)
            continue;
        if (!erster)
            zeile->addStretch(1);
        auto* knopf = Finde(e.name).widget;
        knopf->setMinimumSize(std::max(220, knopf->sizeHint().width() + 24), 34);
        zeile->addWidget(knopf);
        erster = false;
    }
    auto* ablage = Ablagezeile();
    ablage->setContentsMargins(FragebogenRand, 6, FragebogenRand, 0);
    ziel->addLayout(Zentriert(ablage, breite));
    ziel->addLayout(Zentriert(zeile, breite));
}

QBoxLayout* QtSeite::Ablagezeile(bool rechts) {
    auto* zeile = new QHBoxLayout;
    zeile->setContentsMargins(0, 0, 0, 0);
    if (rechts)
        zeile->addStretch(1);
    for (const auto& e : Aufbau(seite_).elemente) {
        if (e.art != Elementart::Knopf || !e.ablage)
            continue;
        auto* knopf = Finde(e.name).widget;
        knopf->setMinimumSize(std::max(140, knopf->sizeHint().width() + 24), 30);
        zeile->addWidget(knopf);
    }
    return zeile;
}

QLayout* QtSeite::Brunnenfelder() {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> felder = {{
        {start::BrunnenLabelName, start::BrunnenFeldName},
        {start::StandortLabelName, start::StandortFeldName},
        {start::BearbeiterLabelName, start::BearbeiterFeldName},
        {start::DatumLabelName, start::DatumFeldName},
    }};
    auto* raster = new QGridLayout;
    raster->setContentsMargins(0, 0, 0, 0);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(8);
    int zeile = 0;
    for (const auto& [labelName, feldName] : felder) {
        auto* label = static_cast<QLabel*>(Finde(labelName).widget);
        QWidget* feld = Finde(feldName).widget;
        // The label names its field, for the keyboard and for assistive technology.
        label->setBuddy(feld);
        label->setWordWrap(false);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        raster->addWidget(label, zeile, 0);
        raster->addWidget(feld, zeile, 1, feldName == start::DatumFeldName ? Qt::AlignLeft : Qt::Alignment());
        ++zeile;
    }
    raster->setColumnStretch(1, 1);
    return raster;
}

void QtSeite::OrdneFragebogenAn(int fragebogen) {
    const auto& daten = FragebogenDaten(fragebogen);
    const bool spalten = fragebogen == 6 || fragebogen == 7;

    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(FragebogenRand, 12, FragebogenRand, 12);
    spalte->setSpacing(10);
    if (fragebogen == 5)
        spalte->addSpacing(28);  // this heading stands a little lower
    FuegeLabel(spalte, Finde(daten.ueberschriftName).widget);
    spalte->addSpacing(6);

    if (spalten) {
        std::vector<QWidget*> linien;
        for (const auto& e : Aufbau(seite_).elemente)
            if (e.art == Elementart::Linie)
                linien.push_back(Finde(e.name).widget);
        auto* reihe = new QHBoxLayout;
        reihe->setSpacing(4);
        std::vector<std::pair<QWidget*, int>> zellen;  // each column and its share
        for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q) {
            if (q > daten.ersteFrage) {
                const auto l = static_cast<std::size_t>(q - daten.ersteFrage - 1);
                if (l < linien.size())
                    reihe->addWidget(linien[l]);
            }
            auto* zelle = new Zelle;
            auto* zellLayout = new QVBoxLayout(zelle);
            zellLayout->setContentsMargins(0, 0, 0, 0);
            zellLayout->addWidget(Rahmeninhalt(q, true));
            reihe->addWidget(zelle, Spaltenbreite(q));
            zellen.emplace_back(zelle, Spaltenbreite(q));
        }
        spalte->addLayout(reihe);
        // The columns keep their relative widths: where a column's longest word would not
        // fit its share, the content is made wider as a whole and the page scrolls.
        int anteile = 0;
        int fest = spalte->contentsMargins().left() + spalte->contentsMargins().right() +
                   reihe->spacing() * (reihe->count() - 1);
        for (auto* linie : linien)
            fest += linie->sizeHint().width();
        for (const auto& [zelle, anteil] : zellen)
            anteile += anteil;
        double noetig = 0;
        for (const auto& [zelle, anteil] : zellen)
            noetig = std::max(noetig, double(zelle->minimumSizeHint().width()) * anteile / anteil);
        inhalt->setMinimumWidth(fest + static_cast<int>(std::ceil(noetig)));
    } else {
        for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q)
            spalte->addWidget(Rahmeninhalt(q, false));
    }
    spalte->addStretch(1);

    auto* seitenLayout = new QVBoxLayout(this);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->setSpacing(0);
    // Content and buttons share one column: of readable width, or as wide as the columns
    // of pages 6 and 7 need.
    const int breite = std::max(Pixel(*this, FragebogenBreite), inhalt->minimumWidth());
    seitenLayout->addWidget(Rollbereich(inhalt, breite), 1);
    Knopfzeile(seitenLayout, Aufbau(seite_), breite);
}

void QtSeite::OrdneStartseiteAn() {
    auto* inhalt = new QWidget;
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(16, 16, 16, 16);
    spalte->setSpacing(16);
    spalte->addStretch(1);

    // The title in a box of about 70 per cent of the page's width.
    auto* titelZeile = new QHBoxLayout;
    auto* titelZelle = new Zelle;
    auto* titelLayout = new QVBoxLayout(titelZelle);
    titelLayout->setContentsMargins(0, 0, 0, 0);
    titelLayout->addWidget(Finde(start::TitelName).widget);
    titelZeile->addStretch(15);
    titelZeile->addWidget(titelZelle, 70);
    titelZeile->addStretch(15);
    spalte->addLayout(titelZeile);

    spalte->addWidget(Finde(start::AutorName).widget);
    spalte->addWidget(Finde(start::HaftungName).widget);
    static_cast<QLabel*>(Finde(start::HaftungName).widget)->setAlignment(Qt::AlignCenter);
    spalte->addSpacing(24);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(48);
    knoepfe->addStretch(1);
    for (std::string_view name : {start::KnopfStartName, start::KnopfEndeName}) {
        auto* knopf = Finde(name).widget;
        knopf->setMinimumSize(std::max(240, knopf->sizeHint().width() + 40), 72);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    spalte->addLayout(knoepfe);

    // The well's fields under the buttons, "Öffnen…" at their right edge.
    spalte->addSpacing(24);
    auto* felder = new QVBoxLayout;
    felder->setContentsMargins(0, 0, 0, 0);
    felder->setSpacing(12);
    felder->addLayout(Brunnenfelder());
    auto* oeffnen = new QHBoxLayout;
    oeffnen->addStretch(1);
    auto* knopfOeffnen = Finde(start::KnopfOeffnenName).widget;
    knopfOeffnen->setMinimumSize(std::max(160, knopfOeffnen->sizeHint().width() + 24), 34);
    oeffnen->addWidget(knopfOeffnen);
    felder->addLayout(oeffnen);
    spalte->addLayout(Zentriert(felder, 560));
    spalte->addStretch(2);

    auto* seitenLayout = new QVBoxLayout(this);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->addWidget(Rollbereich(inhalt, QWIDGETSIZE_MAX));
}

void QtSeite::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (wartenderInhalt_) {
        // At the area's width at once, not first at the content's own size hint.
        wartenderInhalt_->resize(rollbereich_->viewport()->width(), wartenderInhalt_->height());
        rollbereich_->setWidget(std::exchange(wartenderInhalt_, nullptr));
    }
    // The title box of the start page is about a quarter of the page high.
    if (seite_ == Seite::Start)
        Finde(start::TitelName).widget->setMinimumHeight(event->size().height() / 4);
}

void QtSeite::OrdneUebersichtAn() {
    auto* text = Finde(uebersicht::TextLabel).widget;
    text->setMaximumWidth(Pixel(*this, UebersichtBreite));

    // The button at the right edge of the text's column.
    // The save buttons on the left of the row, the button at its right edge.
    auto* unten = Ablagezeile(false);
    unten->addStretch(1);
    auto* knopf = Finde(uebersicht::Knopf).widget;
    knopf->setMinimumSize(std::max(220, knopf->sizeHint().width() + 24), 34);
    unten->addWidget(knopf);

    auto* seitenLayout = new QVBoxLayout(this);
    seitenLayout->setContentsMargins(12, 12, 12, 12);
    auto* brunnen = Finde(BrunnenzeileName(seite_)).widget;
    brunnen->setMaximumWidth(Pixel(*this, UebersichtBreite));
    seitenLayout->addLayout(Zentriert(brunnen));
    seitenLayout->addLayout(Zentriert(text), 1);
    seitenLayout->addLayout(Zentriert(unten, Pixel(*this, UebersichtBreite)));
}

void QtSeite::OrdneAuswertungAn() {
    using namespace auswertung;
    // Heading and text in one column of the width the text was written for, centred.
    const int spalte = Pixel(*this, ErgebnisBreite);
    auto* ueberschrift = Finde(Ueberschrift).widget;
    ueberschrift->setMaximumWidth(spalte);
    auto* ergebnis = Finde(Ergebnis).widget;
    ergebnis->setMaximumWidth(spalte);

    // Every button of the page in one row, in the order of the page's make-up; the two
    // switch buttons share their place, only one of them is visible.
    std::vector<std::string_view> knoepfe;
    for (const auto& e : Aufbau(seite_).elemente)
        if (e.art == Elementart::Knopf && !e.ablage)
            knoepfe.push_back(e.name);
    int breite = 160;
    for (auto name : knoepfe)
        breite = std::max(breite, Finde(name).widget->sizeHint().width() + 24);
    // The two switch buttons are at least as wide as the wider of them: when they change
    // over, the row keeps its geometry and nothing else in it is moved and repainted.
    const int wechselBreite = std::max(Finde(KnopfBeschreibung).widget->sizeHint().width(),
                                       Finde(KnopfMassnahmen).widget->sizeHint().width()) +
                              24;
    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch(1);
    for (auto name : knoepfe) {
        auto* knopf = Finde(name).widget;
        // All as wide as the widest where the screen has room for it; on a small screen
        // each keeps at least its own caption's width.
        const bool wechsel = name == KnopfBeschreibung || name == KnopfMassnahmen;
        knopf->setMinimumSize(wechsel ? wechselBreite : knopf->sizeHint().width() + 24, 40);
        knopf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        knopf->setMaximumWidth(breite);
        knopfzeile->addWidget(knopf, 1);
        if (name != KnopfBeschreibung)
            knopfzeile->addStretch(1);
    }

    auto* seitenLayout = new QVBoxLayout(this);
    seitenLayout->setContentsMargins(12, 24, 12, 16);
    seitenLayout->setSpacing(16);
    auto* brunnen = Finde(BrunnenzeileName(seite_)).widget;
    brunnen->setMaximumWidth(spalte);
    seitenLayout->addLayout(Zentriert(brunnen));
    seitenLayout->addLayout(Zentriert(ueberschrift));
    seitenLayout->addLayout(Zentriert(ergebnis), 1);
    seitenLayout->addLayout(knopfzeile);
    // The save buttons under the row, at its left end.
    auto* ablage = Ablagezeile(false);
    ablage->addStretch(1);
    seitenLayout->addLayout(ablage);
}

void QtSeite::OrdneAusdruckAn() {
    // White sheet with the labels at fixed places; it exists to be printed.
    QPalette weiss = palette();
    weiss.setColor(QPalette::Window, Qt::white);
    weiss.setColor(QPalette::WindowText, Qt::black);
    setPalette(weiss);
    setAutoFillBackground(true);
    for (const auto& platz : AusdruckPlaetze) {
        auto* label = Finde(platz.name).widget;
        label->setPalette(weiss);
        label->setAutoFillBackground(true);
    }
    static_cast<QLabel*>(Finde(ausdruck::Ueberschrift).widget)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PasseAusdruckAn();
}

void QtSeite::PasseAusdruckAn(std::string_view geaendert) {
    // Each label keeps its place and width and grows downwards when its text needs it;
    // the page is as large as its labels, so that its image holds all of them. Only the
    // label whose text changed is measured again.
    QRect alles;
    for (const auto& platz : AusdruckPlaetze) {
        auto* label = Finde(platz.name).widget;
        if (geaendert.empty() || geaendert == platz.name) {
            const int breite = platz.breite / TwipsProPixel;
            const int hoehe = std::max(platz.hoehe / TwipsProPixel, label->heightForWidth(breite));
            label->setGeometry(platz.links / TwipsProPixel, platz.oben / TwipsProPixel, breite, hoehe);
        }
        alles = alles.united(label->geometry());
    }
    const int rand = 600 / TwipsProPixel;
    resize(alles.right() + rand, alles.bottom() + rand);
}

}  // namespace quellwart
