// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rein.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace bench {

namespace {

constexpr int LangerText = 1000;  // labels longer than this are shown in a text widget

// A page that, like the program's, gives its scroll area its content and its text
// widgets their texts once it has its size: given earlier, they would be laid out at a
// first, made-up width for nothing.
class Seite : public QWidget {
public:
    QPointer<QScrollArea> bereich;
    QPointer<QWidget> wartenderInhalt;
    QList<std::pair<QPointer<QTextEdit>, QString>> wartendeTexte;

protected:
    void resizeEvent(QResizeEvent* ereignis) override {
        QWidget::resizeEvent(ereignis);
        if (bereich && wartenderInhalt) {
            wartenderInhalt->resize(bereich->viewport()->width(), wartenderInhalt->height());
            bereich->setWidget(std::exchange(wartenderInhalt, nullptr));
        }
        for (auto& [text, inhalt] : std::exchange(wartendeTexte, {}))
            if (text)
                text->setPlainText(inhalt);
    }
};

// The program's box text at `stelle` of those read, or the bare side's own where none was.
QString Boxtext(const QStringList& gelesen, qsizetype stelle, const QString& eigener) {
    return stelle < gelesen.size() ? gelesen[stelle] : eigener;
}

QString Zeilenumbrueche(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Lines of at most 120 characters, cut at a blank where there is one near the end.
QStringList Druckzeilen(const QString& ueberschrift, const QString& text) {
    QStringList zeilen{QString(), ueberschrift, QString()};
    for (QString rest : text.split(QStringLiteral("\r\n"))) {
        while (rest.size() > 120) {
            qsizetype schnitt = rest.lastIndexOf(u' ', 120);
            if (schnitt < 100)
                schnitt = 120;
            zeilen << rest.left(schnitt);
            rest = rest.mid(schnitt).trimmed();
        }
        zeilen << rest;
    }
    return zeilen;
}

void ZeichneZeilen(const QStringList& zeilen, QPainter& maler, QPdfWriter& drucker) {
    const QFontMetricsF metrik(maler.font(), &drucker);
    qreal oben = 0;
    for (const QString& zeile : zeilen) {
        if (oben > 0 && oben + metrik.height() > drucker.height()) {
            drucker.newPage();
            oben = 0;
        }
        maler.drawText(QPointF(0, oben + metrik.ascent()), zeile);
        oben += metrik.lineSpacing();
    }
}

}  // namespace

Rein::Rein(const Vorlagen& vorlagen, const QString& pdfDatei) : vorlagen_(vorlagen), pdfDatei_(pdfDatei) {}

Rein::~Rein() {
    for (auto& seite : seiten_)
        delete seite.data();
}

QWidget* Rein::Fenster(const QString& seite) const {
    QWidget* w = seiten_.value(seite);
    return w && w->isVisible() ? w : nullptr;
}

QWidget* Rein::Benutze(const QString& seite) {
    if (!seiten_.value(seite)) {
        Seitenvorlage vorlage = vorlagen_.seiten.value(seite);
        vorlage.name = seite;  // also for a page that could not be read: an empty window
        seiten_[seite] = Baue(vorlage);
    }
    return seiten_[seite];
}

QWidget* Rein::Baue(const Seitenvorlage& vorlage) {
    auto* seite = new Seite;
    seite->setObjectName(vorlage.name);
    seite->setWindowTitle(vorlage.titel);
    // A bare Qt program has no window icon (in the benchmark's process the program's
    // icon would otherwise be every window's).
    seite->setWindowIcon(QIcon());
    seite->setProperty(ReinMarke, true);
    const bool druckseite = vorlage.name == QStringLiteral("frmAusdruck");
    auto* spalte = new QVBoxLayout(seite);
    auto* knoepfe = new QHBoxLayout;
    QVBoxLayout* fragen = nullptr;  // questionnaire pages: the frames in a scroll area
    QMap<int, QGridLayout*> gitter;
    QMap<int, QButtonGroup*> gruppen;

    for (const auto& e : vorlage.elemente) {
        QWidget* w = nullptr;
        if (e.art == Bedienelement::Art::Knopf) {
            auto* knopf = new QPushButton(e.text);
            const QString name = e.name;
            const QString seitenname = vorlage.name;
            QObject::connect(
                knopf, &QPushButton::clicked, seite, [this, seitenname, name] { Klick(seitenname, name); });
            knoepfe->addWidget(knopf);
            w = knopf;
        } else if (e.frage > 0) {
            if (!fragen) {
                auto* rollbereich = new QScrollArea;
                rollbereich->setFrameShape(QFrame::NoFrame);
                rollbereich->setWidgetResizable(true);
                rollbereich->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                auto* inhalt = new QWidget(rollbereich->viewport());
                if (vorlage.inhaltBreite > 0)
                    inhalt->setMaximumWidth(vorlage.inhaltBreite);
                fragen = new QVBoxLayout(inhalt);
                seite->bereich = rollbereich;
                seite->wartenderInhalt = inhalt;
                spalte->addWidget(rollbereich, 1);
            }
            QGridLayout*& g = gitter[e.frage];
            if (!g) {
                auto* rahmen = new QGroupBox(vorlage.rahmentitel.value(e.frage));
                g = new QGridLayout(rahmen);
                fragen->addWidget(rahmen);
                gruppen[e.frage] = new QButtonGroup(seite);
            }
            if (e.art == Bedienelement::Art::Option) {
                auto* option = new QRadioButton;
                auto* beschriftung = new QLabel(e.text);
                beschriftung->setWordWrap(true);
                gruppen[e.frage]->addButton(option);
                const int zeile = g->rowCount();
                g->addWidget(option, zeile, 0);
                g->addWidget(beschriftung, zeile, 1);
                w = option;
            } else {
                auto* label = new QLabel(e.text);
                label->setWordWrap(true);
                g->addWidget(label, 0, 0, 1, 2);
                w = label;
            }
        } else if (!druckseite && (e.art == Bedienelement::Art::Langtext || e.text.size() > LangerText)) {
            // The product's widget (a read-only text edit, scroll bar always shown) with
            // the product's settings (its column width, document margin, font without
            // shaping), the text as plain lines: the product's paragraph spacing and
            // summary columns are its own work on top.
            auto* text = new QTextEdit;
            text->setReadOnly(true);
            text->setAcceptRichText(false);
            text->setUndoRedoEnabled(false);
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            if (e.rand >= 0)
                text->document()->setDocumentMargin(e.rand);
            // The text in the program's font (its reading size), without a shaping pass
            // where the program's has none.
            QFont schrift = text->font();
            if (!e.schrift.isEmpty())
                schrift.fromString(e.schrift);
            if (e.ohneFormung)
                schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
            text->document()->setDefaultFont(schrift);
            if (e.breite > 0) {
                // Centred in a row, at most at the column's width.
                text->setMaximumWidth(e.breite);
                auto* zeile = new QHBoxLayout;
                zeile->addStretch(1);
                zeile->addWidget(text, 1000);
                zeile->addStretch(1);
                spalte->addLayout(zeile, 1);
            } else {
                spalte->addWidget(text, 1);
            }
            seite->wartendeTexte.append({text, Zeilenumbrueche(e.text)});
            w = text;
        } else if (e.art == Bedienelement::Art::Eingabe) {
            auto* feld = new QLineEdit(e.text);
            spalte->addWidget(feld);
            w = feld;
        } else if (e.art == Bedienelement::Art::Datum) {
            auto* feld = new QDateEdit(QDate::currentDate());
            feld->setCalendarPopup(true);
            feld->setDisplayFormat(e.text);
            spalte->addWidget(feld);
            w = feld;
        } else {
            auto* label = new QLabel(e.text);
            label->setWordWrap(true);
            spalte->addWidget(label);
            w = label;
        }
        // The program's font where the program gives the control one of its own.
        if (QFont schrift; !qobject_cast<QTextEdit*>(w) && !e.schrift.isEmpty() && schrift.fromString(e.schrift))
            w->setFont(schrift);
        w->setObjectName(e.name);
        if (!e.sichtbar)
            w->hide();
    }
    if (fragen)
        fragen->addStretch(1);
    spalte->addLayout(knoepfe);
    return seite;
}

void Rein::Zeige(const QString& name) {
    QWidget* seite = Benutze(name);
    if (!seite->isVisible())
        seite->resize(seite->screen()->availableGeometry().size());
    seite->showMaximized();
    seite->raise();
    seite->activateWindow();
    // As the program's, a page with a long text opens with the focus in the text.
    if (auto* text = seite->findChild<QTextEdit*>())
        text->setFocus(Qt::OtherFocusReason);
    vorderste_ = seite;
}

void Rein::Verberge(const QString& name) {
    if (QWidget* seite = seiten_.value(name))
        seite->hide();
}

void Rein::Verwerfe(const QString& name) {
    if (QWidget* seite = seiten_.take(name)) {
        seite->hide();
        seite->deleteLater();
    }
}

bool Rein::Vollstaendig(QWidget* seite) {
    const auto gruppen = seite->findChildren<QButtonGroup*>();
    if (std::all_of(gruppen.begin(), gruppen.end(), [](QButtonGroup* g) { return g->checkedButton(); }))
        return true;
    QMessageBox box(QMessageBox::Warning,
                    seite->windowTitle(),
                    QStringLiteral("Es fehlt noch eine Antwort."),
                    QMessageBox::Ok,
                    seite);
    box.exec();
    return false;
}

bool Rein::Frage(const QString& text, const QString& titel) {
    QMessageBox box(QMessageBox::Question,
                    titel.isEmpty() ? QStringLiteral("Frage") : titel,
                    text,
                    QMessageBox::Yes | QMessageBox::No,
                    vorderste_);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Yes);
}

void Rein::ZeigeErgebnis(bool massnahmen) {
    QWidget* seite = seiten_.value(QStringLiteral("frmAuswertung"));
    if (!seite)
        return;
    // The new text, with the focus in it, as the program gives it.
    if (auto* text = seite->findChild<QTextEdit*>(QStringLiteral("lblErgebnis"))) {
        text->setPlainText(Zeilenumbrueche(massnahmen ? vorlagen_.massnahmen : vorlagen_.beschreibung));
        text->setFocus(Qt::OtherFocusReason);
    }
    if (auto* kopf = seite->findChild<QLabel*>(QStringLiteral("lblÜberschriftAuswertung")))
        kopf->setText(massnahmen ? vorlagen_.ueberschriftMassnahmen : vorlagen_.ueberschriftBeschreibung);
    if (auto* k = seite->findChild<QWidget*>(QStringLiteral("cmdMaßnahmen")))
        k->setVisible(!massnahmen);
    if (auto* k = seite->findChild<QWidget*>(QStringLiteral("cmdBeschreibung")))
        k->setVisible(massnahmen);
}

void Rein::Klick(const QString& seite, const QString& element) {
    const QString fragebogen = QStringLiteral("frmFragebogen");
    if (element == QStringLiteral("cmdStart")) {
        Zeige(fragebogen + u'1');
        Verberge(seite);
    } else if (element.startsWith(QStringLiteral("cmdWeiterForm"))) {
        if (!Vollstaendig(seiten_.value(seite)))
            return;
        const int nummer = seite.mid(fragebogen.size()).toInt();
        Zeige(fragebogen + QString::number(nummer + 1));
        Verberge(seite);
    } else if (element == QStringLiteral("cmdAuswertungForm8")) {
        if (!Vollstaendig(seiten_.value(seite)))
            return;
        Zeige(QStringLiteral("frmAuswertung"));
        Zeige(QStringLiteral("frmAntwortenübersicht"));
        Verberge(seite);
    } else if (seite == QStringLiteral("frmAntwortenübersicht")) {
        Verwerfe(seite);
        vorderste_ = seiten_.value(QStringLiteral("frmAuswertung"));
    } else if (element == QStringLiteral("cmdAntwortenübersicht")) {
        Zeige(QStringLiteral("frmAntwortenübersicht"));
    } else if (element == QStringLiteral("cmdMaßnahmen") || element == QStringLiteral("cmdBeschreibung")) {
        ZeigeErgebnis(element == QStringLiteral("cmdMaßnahmen"));
    } else if (element == QStringLiteral("cmdDruckenAuswertung")) {
        Drucken();
    } else if (element == QStringLiteral("cmdBeendenAuswertung") || element.startsWith(QStringLiteral("cmdAbbruch"))) {
        if (!Frage(Boxtext(vorlagen_.endboxText, 0, QStringLiteral("Soll die Bewertung wirklich beendet werden?")),
                   Boxtext(vorlagen_.endboxTitel, 0, {})))
            return;
        for (const QString& name : seiten_.keys())
            if (name != QStringLiteral("frmStart"))
                Verwerfe(name);
        Zeige(QStringLiteral("frmStart"));
    }
}

void Rein::Drucken() {
    if (!Frage(Boxtext(vorlagen_.druckboxText, 0, QStringLiteral("Sollen die Ergebnisse jetzt gedruckt werden?")),
               Boxtext(vorlagen_.druckboxTitel, 0, {})))
        return;
    // As the program's, the print page is built and laid out but never shown: the
    // evaluation page stays in front, behind the boxes.
    QWidget* druckseite = Benutze(QStringLiteral("frmAusdruck"));
    druckseite->adjustSize();
    // The print system is asked for its default printer, as the program asks before it
    // can say that there is none.
    if (druckerfrage_)
        druckerfrage_();
    if (Frage(Boxtext(vorlagen_.druckboxText,
                      1,
                      QStringLiteral("Kein Drucker vorhanden. Sollen die Ergebnisse als PDF-Datei gespeichert werden?")),
              Boxtext(vorlagen_.druckboxTitel, 1, {}))) {
        SchreibePdf(druckseite);
        // As the program, the saved file is told in a box of the same kind.
        QMessageBox box(
            QMessageBox::Warning,
            Boxtext(vorlagen_.druckboxTitel, 2, QStringLiteral("PDF-Datei")),
            Boxtext(vorlagen_.druckboxText, 2, QStringLiteral("Die Ergebnisse wurden in der Datei „%1“ gespeichert."))
                .arg(pdfDatei_),
            QMessageBox::Ok,
            vorderste_);
        box.exec();
    }
    Verwerfe(QStringLiteral("frmAusdruck"));
    vorderste_ = seiten_.value(QStringLiteral("frmAuswertung"));
}

void Rein::SchreibePdf(QWidget* druckseite) {
    QPdfWriter drucker(pdfDatei_);
    drucker.setResolution(druckseite->logicalDpiX());  // the page image at its size on screen
    QPainter maler(&drucker);
    // The program's print font: without a shaping pass.
    QFont schrift = maler.font();
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
    maler.setFont(schrift);
    ZeichneZeilen(Druckzeilen(vorlagen_.ueberschriftBeschreibung, vorlagen_.beschreibung), maler, drucker);
    drucker.newPage();
    ZeichneZeilen(Druckzeilen(vorlagen_.ueberschriftMassnahmen, vorlagen_.massnahmen), maler, drucker);
    drucker.newPage();
    const QRect bereich = druckseite->childrenRect();
    const qreal massstab = std::min({1.0,
                                     drucker.width() / qreal(std::max(1, bereich.right())),
                                     drucker.height() / qreal(std::max(1, bereich.bottom()))});
    maler.scale(massstab, massstab);
    druckseite->render(&maler,
                       QPoint(),
                       QRegion(QRect(QPoint(0, 0), bereich.bottomRight())),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    maler.end();
}

}  // namespace bench
