// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorlage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStringList>
#include <QTextDocument>
#include <QTextEdit>

#include "Messung.h"

namespace bench {

namespace {

// Qt reports QWIDGETSIZE_MAX for a widget whose maximum width was never limited; that becomes 0,
// so 0 in a template means "no limit". A widget capped at 300 pixels gives 300.
int Breite(const QWidget* w) { return w->maximumWidth() < QWIDGETSIZE_MAX ? w->maximumWidth() : 0; }

// The pattern is not anchored and needs digits directly after "Frage": a name containing "Frage12"
// gives 12, while "frmFragebogen3" gives 0 because letters follow. Callers treat 0 as "belongs to
// no question".
int FrageAus(const QString& name) {
    static const QRegularExpression muster(QStringLiteral("Frage(\\d+)"));
    const auto treffer = muster.match(name);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
}

}  // namespace

// Reads a live window into a template by walking its named descendants at every depth. Elements
// keep the order in which findChildren returns them, and each name is recorded at most once.
Seitenvorlage LiesSeite(QWidget* fenster) {
    Seitenvorlage seite;
    seite.name = fenster->objectName();
    seite.titel = fenster->windowTitle();
    // A text widget does not match here, since QTextEdit derives from QAbstractScrollArea and not
    // from QScrollArea. Without a scroll area that has a content widget, the width keeps its
    // default.
    if (auto* bereich = fenster->findChild<QScrollArea*>(); bereich && bereich->widget())
        seite.inhaltBreite = Breite(bereich->widget());
    QStringList gesehen;
    for (QWidget* kind : fenster->findChildren<QWidget*>()) {
        const QString name = kind->objectName();
        // Qt gives its own helper widgets names starting with "qt_". A child that is itself a
        // window, such as a dialog, is not part of this page.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || kind->isWindow())
            continue;
        if (name.endsWith(QLatin1String("_Beschriftung")))
            continue;  // the option's caption label
        if (gesehen.contains(name))
            continue;  // e.g. a text widget's viewport
        // Group boxes never become elements; only their title is kept, filed under the question
        // number from the name.
        if (auto* rahmen = qobject_cast<QGroupBox*>(kind)) {
            // A question's frame shows its title; the bare frame shows the same.
            if (const int frage = FrageAus(name); frage > 0 && !rahmen->title().isEmpty())
                seite.rahmentitel[frage] = rahmen->title();
            continue;
        }
        // The order of the tests matters: a QRadioButton is also a QAbstractButton, so it has to
        // be tried first or options would be recorded as push buttons. The line edit inside a spin
        // box or date field is not an input of its own, hence the look at its parent.
        Bedienelement e;
        if (qobject_cast<QRadioButton*>(kind))
            e.art = Bedienelement::Art::Option;
        else if (qobject_cast<QAbstractButton*>(kind))
            e.art = Bedienelement::Art::Knopf;
        else if (qobject_cast<QLabel*>(kind))
            e.art = Bedienelement::Art::Label;
        else if (qobject_cast<QLineEdit*>(kind) && !qobject_cast<QAbstractSpinBox*>(kind->parentWidget()))
            e.art = Bedienelement::Art::Eingabe;
        else if (qobject_cast<QDateEdit*>(kind))
            e.art = Bedienelement::Art::Datum;
        else if (name.startsWith(QLatin1String("lbl")))
            e.art = Bedienelement::Art::Langtext;  // a text shown by another kind of widget
        else
            continue;  // frames, lines, layout helpers
        e.name = name;
        // The general text is only a starting value; the next two tests replace it for input
        // fields and date fields.
        e.text = LesbarerText(kind);
        if (auto* feld = qobject_cast<QLineEdit*>(kind))
            e.text = feld->text();
        // For a date field the display format is stored, not the date it currently shows.
        if (auto* datum = qobject_cast<QDateEdit*>(kind))
            e.text = datum->displayFormat();
        // A font is written only where it differs from the application's, in the string form that
        // QFont::fromString can read back.
        if (kind->font() != QApplication::font())
            e.schrift = kind->font().toString();
        e.frage = FrageAus(name);
        // Visibility is asked relative to the window, so the result is right even while the window
        // itself is hidden; isVisible() would then be false for every child.
        e.sichtbar = kind->isVisibleTo(fenster);
        e.breite = Breite(kind);
        // This replaces the widget font noted above only if the document's font differs from the
        // application's.
        if (auto* text = qobject_cast<QTextEdit*>(kind)) {
            e.rand = text->document()->documentMargin();
            e.ohneFormung = text->document()->defaultFont().styleStrategy() & QFont::PreferNoShaping;
            // The font the text is shown in is the document's (the program's reading size).
            if (text->document()->defaultFont() != QApplication::font())
                e.schrift = text->document()->defaultFont().toString();
        }
        // Names are noted only once an element is recorded, so a skipped widget does not block a
        // later one with the same name.
        gesehen << name;
        seite.elemente << e;
    }
    return seite;
}

// Several widgets can carry the same name, so the longest text wins, and the first one on a tie.
// The result is empty if nothing matches.
QString LiesText(QWidget* fenster, const QString& name) {
    QString laengster;
    for (QWidget* w : fenster->findChildren<QWidget*>(name)) {
        const QString t = LesbarerText(w);
        if (t.size() > laengster.size())
            laengster = t;
    }
    return laengster;
}

// Requires eleven pages (three named here plus frmFragebogen1 to frmFragebogen8) and three long
// texts. The box texts and headings are not checked. The pointer may be null; otherwise it
// receives the missing items, or an empty string when complete.
bool Vorlagen::Vollstaendig(QString* fehlt) const {
    QStringList noetig{
        QStringLiteral("frmStart"), QStringLiteral("frmAuswertung"), QStringLiteral("frmAntwortenübersicht")};
    for (int p = 1; p <= 8; ++p)
        noetig << QStringLiteral("frmFragebogen%1").arg(p);
    QStringList fehlend;
    for (const QString& n : noetig)
        if (!seiten.contains(n))
            fehlend << n;
    if (beschreibung.isEmpty())
        fehlend << QStringLiteral("description text");
    if (massnahmen.isEmpty())
        fehlend << QStringLiteral("measures text");
    if (zusammenfassung.isEmpty())
        fehlend << QStringLiteral("summary text");
    if (fehlt)
        *fehlt = fehlend.join(QStringLiteral(", "));
    return fehlend.isEmpty();
}

// The keys must stay the same as those in Laden. The element kind is stored as its enum number, so
// reordering Bedienelement::Art would change the meaning of files already written.
bool Vorlagen::Speichern(const QString& datei) const {
    QJsonObject wurzel;
    QJsonArray liste;
    for (const auto& s : seiten) {
        QJsonArray elemente;
        for (const auto& e : s.elemente)
            elemente.append(QJsonObject{{QStringLiteral("art"), int(e.art)},
                                        {QStringLiteral("name"), e.name},
                                        {QStringLiteral("text"), e.text},
                                        {QStringLiteral("frage"), e.frage},
                                        {QStringLiteral("sichtbar"), e.sichtbar},
                                        {QStringLiteral("breite"), e.breite},
                                        {QStringLiteral("rand"), e.rand},
                                        {QStringLiteral("ohneFormung"), e.ohneFormung},
                                        {QStringLiteral("schrift"), e.schrift}});
        QJsonObject rahmentitel;
        // JSON object keys are strings, so question 12 is stored as "12" and Laden converts it
        // back with toInt.
        for (auto it = s.rahmentitel.cbegin(); it != s.rahmentitel.cend(); ++it)
            rahmentitel[QString::number(it.key())] = it.value();
        liste.append(QJsonObject{{QStringLiteral("name"), s.name},
                                 {QStringLiteral("titel"), s.titel},
                                 {QStringLiteral("inhaltBreite"), s.inhaltBreite},
                                 {QStringLiteral("rahmentitel"), rahmentitel},
                                 {QStringLiteral("elemente"), elemente}});
    }
    wurzel[QStringLiteral("seiten")] = liste;
    wurzel[QStringLiteral("beschreibung")] = beschreibung;
    wurzel[QStringLiteral("massnahmen")] = massnahmen;
    wurzel[QStringLiteral("zusammenfassung")] = zusammenfassung;
    wurzel[QStringLiteral("druckboxTitel")] = QJsonArray::fromStringList(druckboxTitel);
    wurzel[QStringLiteral("druckboxText")] = QJsonArray::fromStringList(druckboxText);
    wurzel[QStringLiteral("endboxTitel")] = QJsonArray::fromStringList(endboxTitel);
    wurzel[QStringLiteral("endboxText")] = QJsonArray::fromStringList(endboxText);
    wurzel[QStringLiteral("ueberschriftBeschreibung")] = ueberschriftBeschreibung;
    wurzel[QStringLiteral("ueberschriftMassnahmen")] = ueberschriftMassnahmen;
    QFile f(datei);
    // write() returns the number of bytes or -1, hence the comparison with 0.
    return f.open(QIODevice::WriteOnly) && f.write(QJsonDocument(wurzel).toJson()) > 0;
}

// Text that is not valid JSON yields an empty object, so the reads below fall back to defaults
// instead of failing. Pages already held stay unless the file has one with the same name.
bool Vorlagen::Laden(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject wurzel = QJsonDocument::fromJson(f.readAll()).object();
    for (const auto& sv : wurzel[QStringLiteral("seiten")].toArray()) {
        const QJsonObject so = sv.toObject();
        Seitenvorlage s;
        s.name = so[QStringLiteral("name")].toString();
        s.titel = so[QStringLiteral("titel")].toString();
        s.inhaltBreite = so[QStringLiteral("inhaltBreite")].toInt();
        const QJsonObject rahmentitel = so[QStringLiteral("rahmentitel")].toObject();
        for (auto it = rahmentitel.constBegin(); it != rahmentitel.constEnd(); ++it)
            s.rahmentitel[it.key().toInt()] = it.value().toString();
        for (const auto& ev : so[QStringLiteral("elemente")].toArray()) {
            const QJsonObject eo = ev.toObject();
            // The values are passed by position, so their order has to follow Bedienelement. A
            // missing margin becomes -1, which keeps it distinct from a real margin of 0.
            s.elemente << Bedienelement{static_cast<Bedienelement::Art>(eo[QStringLiteral("art")].toInt()),
                                        eo[QStringLiteral("name")].toString(),
                                        eo[QStringLiteral("text")].toString(),
                                        eo[QStringLiteral("frage")].toInt(),
                                        eo[QStringLiteral("sichtbar")].toBool(),
                                        eo[QStringLiteral("breite")].toInt(),
                                        eo[QStringLiteral("rand")].toDouble(-1),
                                        eo[QStringLiteral("ohneFormung")].toBool(),
                                        eo[QStringLiteral("schrift")].toString()};
        }
        seiten[s.name] = s;
    }
    beschreibung = wurzel[QStringLiteral("beschreibung")].toString();
    massnahmen = wurzel[QStringLiteral("massnahmen")].toString();
    zusammenfassung = wurzel[QStringLiteral("zusammenfassung")].toString();
    // A missing key gives an empty list.
    const auto Liste = [&wurzel](const char* schluessel) {
        QStringList liste;
        for (const auto& wert : wurzel[QLatin1String(schluessel)].toArray())
            liste << wert.toString();
        return liste;
    };
    druckboxTitel = Liste("druckboxTitel");
    druckboxText = Liste("druckboxText");
    endboxTitel = Liste("endboxTitel");
    endboxText = Liste("endboxText");
    ueberschriftBeschreibung = wurzel[QStringLiteral("ueberschriftBeschreibung")].toString();
    ueberschriftMassnahmen = wurzel[QStringLiteral("ueberschriftMassnahmen")].toString();
    // The start page alone is enough for success, because the start-up program loads a file with
    // just that page; Vollstaendig makes the stricter check.
    return seiten.contains(QStringLiteral("frmStart"));
}

// Fills only texts that are still empty, so a text already captured or loaded is kept. If a file
// cannot be opened its text stays empty, and Vollstaendig then lists it as missing.
void Vorlagen::ErgaenzeTexte(const QString& testdaten) {
    auto lies = [&](QString& text, const char* datei) {
        QFile f(testdaten + u'/' + QLatin1String(datei));
        if (text.isEmpty() && f.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(f.readAll());
    };
    lies(beschreibung, "description/schwer_geschaedigt.txt");
    lies(massnahmen, "measures/schnell_alternd_standsicherheit.txt");
    lies(zusammenfassung, "summary/vollstaendig.txt");
}

}  // namespace bench
