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
#include <QTimer>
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

// Widest content column of the questionnaires, in 1/1440 inch. The result texts set
// their own column, from their reading font.
constexpr int FragebogenBreite = 17400;
// The height of every button of the button rows, in pixels (more where a caption needs it).
constexpr int Knopfhoehe = 36;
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

// The column of a page with a result text: as wide as the text may be at most, so that
// heading and buttons stand in the text's column; it follows the text's zoom.
class Textspalte : public QWidget {
public:
    explicit Textspalte(Ergebnistext* text) : text_(text) { setMaximumWidth(text_->Hoechstbreite()); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::LayoutRequest)
            setMaximumWidth(text_->Hoechstbreite());
        return QWidget::event(e);
    }

private:
    Ergebnistext* text_;
};

// Room in a column that is as high as asked where there is room for it, and gives way
// down to nothing where there is not.
void Luft(QBoxLayout* spalte, int hoehe) {
    spalte->addItem(new QSpacerItem(0, hoehe, QSizePolicy::Minimum, QSizePolicy::Preferred));
}

// A scrolled content that asks its scroll area for no more height than it needs at least
// (a scroll area asks its content's preferred height): its room gives way before the
// scroll bar comes.
class Nachgiebig : public QWidget {
public:
    using QWidget::QWidget;
    int heightForWidth(int breite) const override {
        return layout() ? layout()->minimumHeightForWidth(breite) : QWidget::heightForWidth(breite);
    }
};

enum class Optionsform {
    JaNeinDaneben,  // label on the left, "ja" and "nein" side by side on its right
    Reihe,          // all options in one row under the label
    DreiUndEine,    // options 1 to 3 in a row under the label, option 4 below them
    Untereinander,  // label on top, options one below the other (side-by-side frames)
};

Optionsform FormVon(int frage, int ersteReihe, bool spalten) {
    if (spalten)
        return Optionsform::Untereinander;
    if (ersteReihe > 0)
        return Optionsform::DreiUndEine;
    if (Frage(frage).optionen.size() == 2)
        return Optionsform::JaNeinDaneben;
    return Optionsform::Reihe;
}

void SetzeKnopfhoehe(QWidget* knopf) { knopf->setMinimumHeight(std::max(Knopfhoehe, knopf->sizeHint().height())); }

// The columns of a page whose questions stand side by side: in question order, at their
// relative widths, as many in a row as leave each column readable; the others flow into
// further rows, so that the page never needs to scroll sideways. The rows are balanced
// by their shares. A line between two columns of a row stands upright between them; a
// line where a row ends lies across the page between the rows.
class Spaltenfluss : public QLayout {
public:
    Spaltenfluss(int mindestbreite, int abstand) : mindest_(mindestbreite) { setSpacing(abstand); }
    ~Spaltenfluss() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void Spalte(QWidget* w, int anteil) { Fuege(w, anteil, false); }
    void Linie(QWidget* w) { Fuege(w, 0, true); }

    void addItem(QLayoutItem* item) override { eintraege_.push_back({item, 1, false}); }
    int count() const override { return static_cast<int>(eintraege_.size()); }
    QLayoutItem* itemAt(int i) const override {
        return i >= 0 && i < count() ? eintraege_[static_cast<std::size_t>(i)].item : nullptr;
    }
    QLayoutItem* takeAt(int i) override {
        if (i < 0 || i >= count())
            return nullptr;
        QLayoutItem* item = eintraege_[static_cast<std::size_t>(i)].item;
        eintraege_.erase(eintraege_.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override { return Ordne(QRect(0, 0, breite, 0), false); }
    QSize minimumSize() const override {
        int breite = 0;
        for (const auto& e : eintraege_)
            if (!e.linie)
                breite = std::max(breite, e.item->minimumSize().width());
        const QMargins m = contentsMargins();
        return QSize(breite + m.left() + m.right(), 0);
    }
    QSize sizeHint() const override {
        const int breite = minimumSize().width();
        return QSize(breite, heightForWidth(breite));
    }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        Ordne(r, true);
    }

private:
    struct Eintrag {
        QLayoutItem* item;
        int anteil;
        bool linie;
    };
    void Fuege(QWidget* w, int anteil, bool linie) {
        addChildWidget(w);
        eintraege_.push_back({new QWidgetItemV2(w), anteil, linie});
        invalidate();
    }
    int Dicke(const Eintrag& linie) const { return std::max(2, linie.item->sizeHint().width()); }

    // The columns' indices split into rows: the fewest rows in which every column has at
    // least its minimum width, balanced by their shares.
    std::vector<std::vector<std::size_t>> Reihen(int breite) const {
        std::vector<std::size_t> spalten;
        int linie = 2;
        for (std::size_t i = 0; i < eintraege_.size(); ++i) {
            if (eintraege_[i].linie)
                linie = Dicke(eintraege_[i]);
            else if (!eintraege_[i].item->isEmpty())
                spalten.push_back(i);
        }
        const auto Passt = [&](const std::vector<std::size_t>& reihe) {
            int anteile = 0;
            for (auto i : reihe)
                anteile += eintraege_[i].anteil;
            const int rest = breite - static_cast<int>(reihe.size() - 1) * (2 * spacing() + linie);
            for (auto i : reihe) {
                const int mindest = std::max(mindest_, eintraege_[i].item->minimumSize().width());
                if (double(rest) * eintraege_[i].anteil / anteile < mindest)
                    return false;
            }
            return true;
        };
        int summe = 0;
        for (auto i : spalten)
            summe += eintraege_[i].anteil;
        for (std::size_t zahl = 1; zahl <= spalten.size(); ++zahl) {
            std::vector<std::vector<std::size_t>> reihen(1);
            const double ziel = double(summe) / double(zahl);
            double bisher = 0;
            for (std::size_t k = 0; k < spalten.size(); ++k) {
                const int anteil = eintraege_[spalten[k]].anteil;
                const bool voll = !reihen.back().empty() && reihen.size() < zahl &&
                                  bisher + anteil / 2.0 > ziel * double(reihen.size());
                if (voll)
                    reihen.emplace_back();
                reihen.back().push_back(spalten[k]);
                bisher += anteil;
            }
            if (std::all_of(reihen.begin(), reihen.end(), Passt) || zahl == spalten.size())
                return reihen;
        }
        return {};
    }

    int Ordne(const QRect& r, bool setzen) const {
        const QMargins m = contentsMargins();
        const QRect innen = r.marginsRemoved(m);
        const auto reihen = Reihen(innen.width());
        int y = innen.top();
        for (std::size_t n = 0; n < reihen.size(); ++n) {
            const auto& reihe = reihen[n];
            int anteile = 0, linien = 0;
            for (auto i : reihe)
                anteile += eintraege_[i].anteil;
            // The lines between this row's columns, and the one after its last column.
            std::vector<std::size_t> zwischen;
            for (std::size_t k = 0; k + 1 < reihe.size(); ++k)
                for (std::size_t i = reihe[k] + 1; i < reihe[k + 1]; ++i)
                    if (eintraege_[i].linie) {
                        zwischen.push_back(i);
                        linien += Dicke(eintraege_[i]) + 2 * spacing();
                    }
            const int rest = innen.width() - linien;
            std::vector<int> breiten;
            int vergeben = 0;
            for (std::size_t k = 0; k < reihe.size(); ++k) {
                const int b = k + 1 == reihe.size()
                                  ? rest - vergeben
                                  : static_cast<int>(double(rest) * eintraege_[reihe[k]].anteil / anteile);
                breiten.push_back(b);
                vergeben += b;
            }
            int hoehe = 0;
            for (std::size_t k = 0; k < reihe.size(); ++k) {
                const QLayoutItem* item = eintraege_[reihe[k]].item;
                hoehe = std::max(
                    hoehe, item->hasHeightForWidth() ? item->heightForWidth(breiten[k]) : item->sizeHint().height());
            }
            if (setzen) {
                int x = innen.left();
                std::size_t z = 0;
                for (std::size_t k = 0; k < reihe.size(); ++k) {
                    eintraege_[reihe[k]].item->setGeometry(QRect(x, y, breiten[k], hoehe));
                    x += breiten[k];
                    if (z < zwischen.size() && k + 1 < reihe.size()) {
                        const Eintrag& linie = eintraege_[zwischen[z++]];
                        Richte(linie, QFrame::VLine);
                        linie.item->setGeometry(QRect(x + spacing(), y, Dicke(linie), hoehe));
                        x += Dicke(linie) + 2 * spacing();
                    }
                }
            }
            y += hoehe;
            if (n + 1 < reihen.size()) {
                // The line after the row's last column, across the page.
                for (std::size_t i = reihe.back() + 1; i < reihen[n + 1].front(); ++i)
                    if (eintraege_[i].linie && setzen) {
                        Richte(eintraege_[i], QFrame::HLine);
                        eintraege_[i].item->setGeometry(QRect(innen.left(), y + spacing(), innen.width(), 2));
                    }
                y += 2 * spacing() + 2;
            }
        }
        return y - innen.top() + m.top() + m.bottom();
    }
    static void Richte(const Eintrag& linie, QFrame::Shape form) {
        if (auto* rahmen = qobject_cast<QFrame*>(linie.item->widget()); rahmen && rahmen->frameShape() != form)
            rahmen->setFrameShape(form);
    }

    int mindest_;
    std::vector<Eintrag> eintraege_;
};

// A row of buttons all as wide as the widest caption needs, spread across the column;
// where they do not fit side by side they wrap into further rows. A hidden button takes
// no place: the two switch buttons of a page share one.
class Knopffluss : public QLayout {
public:
    explicit Knopffluss(int abstand) { setSpacing(abstand); }
    ~Knopffluss() override {
        while (QLayoutItem* item = takeAt(0))
            delete item;
    }
    void addItem(QLayoutItem* item) override { items_.push_back(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int i) const override {
        return i >= 0 && i < count() ? items_[static_cast<std::size_t>(i)] : nullptr;
    }
    QLayoutItem* takeAt(int i) override {
        if (i < 0 || i >= count())
            return nullptr;
        QLayoutItem* item = items_[static_cast<std::size_t>(i)];
        items_.erase(items_.begin() + i);
        return item;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override { return Ordne(QRect(0, 0, breite, 0), false); }
    QSize minimumSize() const override {
        const QMargins m = contentsMargins();
        return QSize(KnappeBreite() + m.left() + m.right(), Hoehe() + m.top() + m.bottom());
    }
    QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        int zahl = 0;
        for (auto* item : items_)
            zahl += item->isEmpty() ? 0 : 1;
        return QSize(zahl * Knopfbreite() + std::max(0, zahl - 1) * spacing() + m.left() + m.right(),
                     Hoehe() + m.top() + m.bottom());
    }
    void setGeometry(const QRect& r) override {
        QLayout::setGeometry(r);
        Ordne(r, true);
    }

private:
    int Knopfbreite() const {
        int breite = 0;
        for (auto* item : items_)
            if (auto* w = item->widget())
                breite = std::max(breite, std::max(w->minimumWidth(), w->sizeHint().width() + 24));
        return breite;
    }
    int KnappeBreite() const {
        int breite = 0;
        for (auto* item : items_)
            if (auto* w = item->widget())
                breite = std::max(breite, std::max(w->minimumWidth(), w->sizeHint().width()));
        return breite;
    }
    int Hoehe() const {
        int hoehe = 0;
        for (auto* item : items_)
            if (!item->isEmpty())
                hoehe = std::max(hoehe, item->minimumSize().height());
        return hoehe;
    }
    int Ordne(const QRect& r, bool setzen) const {
        const QRect innen = r.marginsRemoved(contentsMargins());
        std::vector<QLayoutItem*> sichtbar;
        for (auto* item : items_)
            if (!item->isEmpty())
                sichtbar.push_back(item);
        if (sichtbar.empty())
            return 0;
        // As wide as the widest caption with room to spare; narrower, down to the widest
        // caption itself, where that puts more of them side by side.
        const auto ProReihe = [&](int b) { return std::max(1, (innen.width() + spacing()) / (b + spacing())); };
        int breite = std::min(Knopfbreite(), innen.width());
        const int knapp = std::min(KnappeBreite(), innen.width());
        if (ProReihe(breite) < static_cast<int>(sichtbar.size()) && ProReihe(knapp) > ProReihe(breite)) {
            const int zahl = std::min(ProReihe(knapp), static_cast<int>(sichtbar.size()));
            breite = std::min(breite, (innen.width() - (zahl - 1) * spacing()) / zahl);
        }
        const int proReihe = ProReihe(breite);
        const int reihen = (static_cast<int>(sichtbar.size()) + proReihe - 1) / proReihe;
        // Every row but the last holds as many as fit; the buttons of a row spread across
        // the column, the last row's in the same places as those above.
        const int spalten = std::min(proReihe, static_cast<int>(sichtbar.size()));
        const int luecke = spalten > 1 ? (innen.width() - spalten * breite) / (spalten - 1) : 0;
        const int links = spalten > 1 ? innen.left() : innen.left() + (innen.width() - breite) / 2;
        const int hoehe = Hoehe();
        if (setzen)
            for (std::size_t i = 0; i < sichtbar.size(); ++i) {
                const int zeile = static_cast<int>(i) / proReihe, spalte = static_cast<int>(i) % proReihe;
                sichtbar[i]->setGeometry(QRect(
                    links + spalte * (breite + luecke), innen.top() + zeile * (hoehe + spacing()), breite, hoehe));
            }
        const QMargins m = contentsMargins();
        return reihen * hoehe + (reihen - 1) * spacing() + m.top() + m.bottom();
    }
    std::vector<QLayoutItem*> items_;
};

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
    const int ersteReihe = Eintrag(FrameName(frage)).ersteReihe;
    switch (FormVon(frage, ersteReihe, spalten)) {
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
        const bool dreiUndEine = ersteReihe > 0;
        const std::size_t inDerReihe =
            dreiUndEine ? std::min<std::size_t>(ersteReihe, eintrag.optionen.size()) : eintrag.optionen.size();
        // A row shares its width out evenly: its options begin at even distances.
        for (std::size_t i = 0; i < inDerReihe; ++i)
            reihe->addLayout(OptionMitBeschriftung(eintrag.optionen[i].name, true), 1);
        spalte->addLayout(reihe);
        if (dreiUndEine) {
            spalte->addSpacing(4);
            for (std::size_t i = inDerReihe; i < eintrag.optionen.size(); ++i)
                spalte->addLayout(OptionMitBeschriftung(eintrag.optionen[i].name, true));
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
    auto* zeile = new Knopffluss(12);
    zeile->setContentsMargins(FragebogenRand, 6, FragebogenRand, 6);
    for (const auto& e : aufbau.elemente) {
        if (e.art != Elementart::Knopf || e.ablage)
            continue;
        auto* knopf = Finde(e.name).widget;
        knopf->setMinimumWidth(std::min(220, knopf->sizeHint().width() + 24));
        SetzeKnopfhoehe(knopf);
        zeile->addWidget(knopf);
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
        knopf->setMinimumWidth(std::max(140, knopf->sizeHint().width() + 24));
        SetzeKnopfhoehe(knopf);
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

const Steuerelement& QtSeite::Eintrag(std::string_view name) const {
    for (const auto& e : Aufbau(seite_).elemente)
        if (e.name == name)
            return e;
    qFatal("page %s has no control %.*s", qPrintable(objectName()), static_cast<int>(name.size()), name.data());
}

void QtSeite::OrdneFragebogenAn(int fragebogen) {
    const auto& daten = FragebogenDaten(fragebogen);
    const auto& aufbau = Aufbau(seite_);
    const bool spalten = !aufbau.spalten.empty();

    // The room above, between and below the frames gives way first where the window is
    // a little too low for the page: no scroll bar for a few pixels.
    auto* inhalt = new Nachgiebig;
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(FragebogenRand, 4, FragebogenRand, 4);
    spalte->setSpacing(2);
    Luft(spalte, 8);
    FuegeLabel(spalte, Finde(daten.ueberschriftName).widget);
    Luft(spalte, 14);

    if (spalten) {
        // The columns and the lines between them in the order of the page's make-up;
        // a column at least as wide as about two dozen characters.
        const int lesbar = 24 * fontMetrics().horizontalAdvance(QLatin1Char('x'));
        auto* fluss = new Spaltenfluss(lesbar, 4);
        std::vector<QWidget*> linien;
        for (const auto& e : aufbau.elemente)
            if (e.art == Elementart::Linie)
                linien.push_back(Finde(e.name).widget);
        std::size_t linie = 0;
        for (const auto& [frage, anteil] : aufbau.spalten) {
            if (frage != aufbau.spalten.front().frage && linie < linien.size())
                fluss->Linie(linien[linie++]);
            auto* zelle = new Zelle;
            auto* zellLayout = new QVBoxLayout(zelle);
            zellLayout->setContentsMargins(0, 0, 0, 0);
            zellLayout->addWidget(Rahmeninhalt(frage, true));
            fluss->Spalte(zelle, anteil);
        }
        // Lines the columns do not use stand hidden.
        for (; linie < linien.size(); ++linie)
            linien[linie]->hide();
        spalte->addLayout(fluss);
    } else {
        for (int q = daten.ersteFrage; q <= daten.letzteFrage; ++q) {
            if (q > daten.ersteFrage)
                Luft(spalte, 8);
            spalte->addWidget(Rahmeninhalt(q, false));
        }
    }
    Luft(spalte, 8);
    spalte->addStretch(1);

    auto* seitenLayout = new QVBoxLayout(this);
    seitenLayout->setContentsMargins(0, 0, 0, 0);
    seitenLayout->setSpacing(0);
    // Content and buttons share one column of readable width.
    const int breite = Pixel(*this, FragebogenBreite);
    seitenLayout->addWidget(Rollbereich(inhalt, breite), 1);
    Knopfzeile(seitenLayout, aufbau, breite);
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
        knopf->setMinimumWidth(std::max(240, knopf->sizeHint().width() + 40));
        SetzeKnopfhoehe(knopf);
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
    knopfOeffnen->setMinimumWidth(std::max(160, knopfOeffnen->sizeHint().width() + 24));
    SetzeKnopfhoehe(knopfOeffnen);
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
    if (!wiederhergestellt_.hasExpired())
        QTimer::singleShot(0, this, [this] { HalteImBildschirm(); });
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
    // Heading, the well's line, text and buttons in the text's column, centred; the save
    // buttons on the left of the row, the button at the right edge of the column.
    auto* text = static_cast<Ergebnistext*>(Finde(uebersicht::TextLabel).widget);
    auto* ueberschrift = Finde(uebersicht::Ueberschrift).widget;
    auto* knopf = Finde(uebersicht::Knopf).widget;
    knopf->setMinimumWidth(std::max(220, knopf->sizeHint().width() + 24));
    SetzeKnopfhoehe(knopf);

    auto* spalte = new QVBoxLayout;
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(12);
    FuegeLabel(spalte, ueberschrift);
    FuegeLabel(spalte, Finde(BrunnenzeileName(seite_)).widget);
    spalte->addWidget(text, 1);
    auto* unten = Ablagezeile(false);
    unten->addStretch(1);
    unten->addWidget(knopf);
    spalte->addLayout(unten);
    auto* inhalt = new Textspalte(text);
    inhalt->setLayout(spalte);

    auto* seitenLayout = new QVBoxLayout(this);
    seitenLayout->setContentsMargins(12, 16, 12, 12);
    seitenLayout->addLayout(Zentriert(inhalt), 1);
}

void QtSeite::OrdneAuswertungAn() {
    using namespace auswertung;
    // The well's line, heading, text and buttons in one column of the text's reading
    // measure, centred.
    auto* ergebnis = static_cast<Ergebnistext*>(Finde(Ergebnis).widget);
    auto* ueberschrift = Finde(Ueberschrift).widget;

    // Every button of the page in the order of the page's make-up, all of one width,
    // wrapping into two rows where the column is too narrow for one; the two switch
    // buttons share their place, only one of them is visible. The save buttons stand in
    // a row of their own below, at its left end.
    auto* knoepfe = new Knopffluss(12);
    for (const auto& e : Aufbau(seite_).elemente) {
        if (e.art != Elementart::Knopf || e.ablage)
            continue;
        auto* knopf = Finde(e.name).widget;
        SetzeKnopfhoehe(knopf);
        knoepfe->addWidget(knopf);
    }
    auto* ablage = Ablagezeile(false);
    ablage->addStretch(1);

    auto* spalte = new QVBoxLayout;
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(16);
    FuegeLabel(spalte, Finde(BrunnenzeileName(seite_)).widget);
    FuegeLabel(spalte, ueberschrift);
    spalte->addWidget(ergebnis, 1);
    spalte->addLayout(knoepfe);
    spalte->addLayout(ablage);
    auto* inhalt = new Textspalte(ergebnis);
    inhalt->setLayout(spalte);

    auto* seitenLayout = new QVBoxLayout(this);
    seitenLayout->setContentsMargins(12, 16, 12, 12);
    seitenLayout->addLayout(Zentriert(inhalt), 1);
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
