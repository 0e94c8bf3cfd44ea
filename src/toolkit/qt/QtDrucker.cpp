#include "toolkit/qt/QtDrucker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>

#include "dialogue/Seitenaufbau.h"
#include "dialogue/Texte.h"
#include "model/Zeichen.h"
#include "toolkit/qt/QtOberflaeche.h"

namespace quellwart {

namespace {

constexpr std::string_view KeinDrucker =
    "Es ist kein Drucker eingerichtet. Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?";
constexpr std::string_view KeinStandarddrucker =
    "Es ist kein Standarddrucker festgelegt. Möchten Sie die Ergebnisse stattdessen als PDF-Datei speichern?";
constexpr std::string_view DruckFehlgeschlagen = "Der Ausdruck ist fehlgeschlagen: %1";
constexpr std::string_view DruckerNichtGeoeffnet = "Der Drucker „%1“ ließ sich nicht öffnen.";
constexpr std::string_view DruckerMeldetFehler = "Der Drucker „%1“ hat einen Fehler gemeldet.";
constexpr std::string_view PdfFehlgeschlagen = "Die PDF-Datei wurde nicht gespeichert: %1";
constexpr std::string_view PdfNichtGeoeffnet = "Die Datei „%1“ ließ sich nicht zum Schreiben öffnen.";
constexpr std::string_view PdfSchreibfehler = "Beim Schreiben der Datei „%1“ ist ein Fehler aufgetreten.";
constexpr std::string_view PdfDialogTitel = "Ergebnisse als PDF-Datei speichern";
constexpr std::string_view PdfFilter = "PDF-Dateien (*.pdf)";
constexpr std::string_view PdfVorschlag = "Brunnenbewertung.pdf";
constexpr std::string_view PdfDokumentname = "Brunnenbewertung";

// Printers work at the screen's resolution: the page image is recorded there, and a
// recorded font is resolved again for the device it is played on, so at any other
// resolution its text would come out at the wrong size. The output stays vector text.
constexpr auto Aufloesung = QPrinter::ScreenResolution;

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string U(const QString& text) { return text.toStdString(); }

// The part of a page that holds its visible controls, from the page's top left corner, so
// that the image shows the controls where the page lays them out.
QRect Bildbereich(QWidget& seite) {
    QRect belegt;
    for (QWidget* kind : seite.findChildren<QWidget*>()) {
        if (kind->isWindow() || !kind->isVisibleTo(&seite)) continue;
        belegt |= QRect(kind->mapTo(&seite, QPoint(0, 0)), kind->size());
    }
    if (belegt.isEmpty()) return seite.rect();
    return QRect(QPoint(0, 0), belegt.bottomRight());
}

bool ZeichneText(const QStringList& zeilen, QPainter& maler, QPrinter& drucker) {
    // The painter's font on a printer is the default font; nothing is set here.
    const QFontMetricsF metrik(maler.font(), &drucker);
    const qreal breite = drucker.width();
    const qreal hoehe = drucker.height();
    qreal oben = 0;
    for (const QString& zeile : zeilen) {
        if (oben > 0 && oben + metrik.height() > hoehe) {
            if (!drucker.newPage()) return false;
            oben = 0;
        }
        const qreal laenge = metrik.horizontalAdvance(zeile);
        maler.save();
        maler.translate(0, oben + metrik.ascent());
        // A line wider than the paper is narrowed to fit instead of being cut off.
        if (laenge > breite) maler.scale(breite / laenge, 1);
        maler.drawText(QPointF(0, 0), zeile);
        maler.restore();
        oben += metrik.lineSpacing();
    }
    return true;
}

bool ZeichneBild(const QPicture& bild, QSize groesse, QPainter& maler, QPrinter& drucker) {
    if (groesse.isEmpty()) return true;
    // At the size the page has on screen, made smaller where the paper is too small.
    qreal massstab = qreal(drucker.logicalDpiX()) / qreal(bild.logicalDpiX());
    massstab = std::min({massstab, drucker.width() / qreal(groesse.width()),
                         drucker.height() / qreal(groesse.height())});
    maler.save();
    maler.scale(massstab, massstab);
    maler.drawPicture(0, 0, bild);
    maler.restore();
    return true;
}

}  // namespace

QtDrucker::QtDrucker(Oberflaeche& ui, Fensterzugriff fenster) : ui_(ui), fenster_(std::move(fenster)) {}

QtDrucker::QtDrucker(QtOberflaeche& ui) : QtDrucker(ui, [&ui](Seite seite) { return ui.Fenster(seite); }) {}

QtDrucker::~QtDrucker() = default;

QStringList QtDrucker::Textzeilen(const std::vector<std::string>& eintraege) {
    QStringList zeilen;
    bool crOffen = false;  // the last item ended with the CR of a pair split by the cutting
    for (const auto& eintrag : eintraege) {
        QString text = QString::fromStdString(eintrag);
        if (crOffen && text.startsWith(u'\n')) text.remove(0, 1);
        crOffen = false;
        if (text.endsWith(u"\r\n")) text.chop(2);  // the end of the item's line
        if (text.endsWith(u'\r')) {
            text.chop(1);
            crOffen = true;
        }
        for (QString zeile : text.split(QStringLiteral("\r\n"))) {
            zeile.remove(u'\r');
            zeile.remove(u'\n');
            zeilen << zeile;
        }
    }
    return zeilen;
}

void QtDrucker::DruckeEintrag(std::string_view eintrag) { eintraege_.emplace_back(eintrag); }

void QtDrucker::BeendeDokument() { SchliesseTextdokument(); }

void QtDrucker::SchliesseTextdokument() {
    if (eintraege_.empty()) return;
    Dokument dokument;
    dokument.zeilen = Textzeilen(eintraege_);
    const auto ueberschrift =
        std::find_if(dokument.zeilen.cbegin(), dokument.zeilen.cend(), [](const QString& z) { return !z.isEmpty(); });
    dokument.name = ueberschrift != dokument.zeilen.cend() ? *ueberschrift : Q(PdfDokumentname);
    dokumente_.push_back(std::move(dokument));
    eintraege_.clear();
}

void QtDrucker::DruckeSeitenbild(const Seitenbild& bild) {
    SchliesseTextdokument();
    Dokument dokument;
    dokument.name = Q(Aufbau(bild.seite).caption);
    QWidget* seite = fenster_ ? fenster_(bild.seite) : nullptr;
    if (seite) {
        // Recorded now, while the page shows what is to be printed; played back on the
        // printer when the print is delivered.
        const QRect bereich = Bildbereich(*seite);
        dokument.bild = std::make_shared<QPicture>();
        QPainter maler(dokument.bild.get());
        seite->render(&maler, QPoint(0, 0), QRegion(bereich),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
        maler.end();
        dokument.bildgroesse = bereich.size();
    } else {
        // Without the page's widget: its visible labels as text.
        std::vector<std::string> texte;
        for (const auto& [name, text] : bild.labels) texte.push_back(text + std::string(CrLf));
        dokument.zeilen = Textzeilen(texte);
    }
    dokumente_.push_back(std::move(dokument));
}

bool QtDrucker::Zeichne(const Dokument& dokument, QPainter& maler, QPrinter& drucker) {
    if (dokument.bild) return ZeichneBild(*dokument.bild, dokument.bildgroesse, maler, drucker);
    return ZeichneText(dokument.zeilen, maler, drucker);
}

bool QtDrucker::DruckeAuf(const QPrinterInfo& info, QString& fehler) const {
    for (const auto& dokument : dokumente_) {
        // Each document is a print job of its own.
        QPrinter drucker(info, Aufloesung);
        drucker.setDocName(dokument.name);
        QPainter maler;
        if (!maler.begin(&drucker)) {
            fehler = Q(DruckerNichtGeoeffnet).arg(info.printerName());
            return false;
        }
        const bool gezeichnet = Zeichne(dokument, maler, drucker);
        const bool beendet = maler.end();
        if (!gezeichnet || !beendet || drucker.printerState() == QPrinter::Error) {
            fehler = Q(DruckerMeldetFehler).arg(info.printerName());
            return false;
        }
    }
    return true;
}

bool QtDrucker::SchreibePdf(const QString& datei, QString& fehler) const {
    QPrinter drucker(Aufloesung);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setDocName(Q(PdfDokumentname));
    QPainter maler;
    if (!maler.begin(&drucker)) {
        fehler = Q(PdfNichtGeoeffnet).arg(QDir::toNativeSeparators(datei));
        return false;
    }
    bool gut = true;
    for (std::size_t i = 0; gut && i < dokumente_.size(); ++i) {
        if (i > 0) gut = drucker.newPage();  // each document begins on a new page
        gut = gut && Zeichne(dokumente_[i], maler, drucker);
    }
    gut = maler.end() && gut && drucker.printerState() != QPrinter::Error;
    if (gut) {
        const QFileInfo geschrieben(datei);
        gut = geschrieben.exists() && geschrieben.size() > 0;
    }
    if (!gut) fehler = Q(PdfSchreibfehler).arg(QDir::toNativeSeparators(datei));
    return gut;
}

QString QtDrucker::FragePdfDatei() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString datei = QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(PdfDialogTitel),
                                                 QDir(ordner).filePath(Q(PdfVorschlag)), Q(PdfFilter));
    if (!datei.isEmpty() && QFileInfo(datei).suffix().isEmpty()) datei += QStringLiteral(".pdf");
    return datei;
}

void QtDrucker::SpeichereAlsPdf(bool druckerVorhanden) {
    if (!ui_.JaNeinFrage(druckerVorhanden ? KeinStandarddrucker : KeinDrucker, texte::TitelFrage)) return;
    const QString datei = pdfDateiwahl_ ? pdfDateiwahl_() : FragePdfDatei();
    if (datei.isEmpty()) return;
    QString fehler;
    if (!SchreibePdf(datei, fehler)) ui_.Meldung(U(Q(PdfFehlgeschlagen).arg(fehler)), texte::TitelAchtung);
}

void QtDrucker::DruckAbgeschlossen() {
    SchliesseTextdokument();
    if (dokumente_.empty()) return;
    const QPrinterInfo drucker = druckersuche_ ? druckersuche_() : QPrinterInfo::defaultPrinter();
    if (drucker.isNull()) {
        SpeichereAlsPdf(!QPrinterInfo::availablePrinterNames().isEmpty());
    } else {
        QString fehler;
        if (!DruckeAuf(drucker, fehler)) ui_.Meldung(U(Q(DruckFehlgeschlagen).arg(fehler)), texte::TitelAchtung);
    }
    dokumente_.clear();
}

}  // namespace quellwart
