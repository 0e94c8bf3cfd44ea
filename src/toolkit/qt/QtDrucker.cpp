#include "toolkit/qt/QtDrucker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>

#include "toolkit/qt/QtOberflaeche.h"
#include "toolkit/qt/Utf8.h"

namespace quellwart {

namespace {

constexpr std::string_view PdfNichtGeoeffnet = "Die Datei „%1“ ließ sich nicht zum Schreiben öffnen.";
constexpr std::string_view PdfSchreibfehler = "Beim Schreiben der Datei „%1“ ist ein Fehler aufgetreten.";
constexpr std::string_view AuftragNichtErstellt = "Das Dokument „%1“ ließ sich nicht für den Druck aufbereiten.";
constexpr std::string_view SeiteFehlt = "Die Seite „%1“ ist nicht vorhanden.";
constexpr std::string_view PdfDialogTitel = "Ergebnisse als PDF-Datei speichern";
constexpr std::string_view PdfFilter = "PDF-Dateien (*.pdf)";
constexpr std::string_view PdfVorschlag = "Brunnenbewertung.pdf";
constexpr std::string_view PdfTitel = "Brunnenbewertung";

// The busy cursor while the print service is asked.
struct Beschaeftigt {
    Beschaeftigt() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Beschaeftigt() { QGuiApplication::restoreOverrideCursor(); }
    Beschaeftigt(const Beschaeftigt&) = delete;
    Beschaeftigt& operator=(const Beschaeftigt&) = delete;
};

// The page image is rendered at the resolution the page has on screen: a widget's fonts
// are resolved for the device it is painted on, so at any other resolution its text would
// come out at the wrong size. The output stays vector text.
int Bildschirmaufloesung() {
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? qRound(bildschirm->logicalDotsPerInch()) : 96;
}

void Einrichten(QPdfWriter& schreiber, const std::optional<QPageLayout>& layout, const QString& titel) {
    schreiber.setResolution(Bildschirmaufloesung());
    if (layout)
        schreiber.setPageLayout(*layout);
    schreiber.setTitle(titel);
    schreiber.setCreator(QCoreApplication::applicationName());
}

// Text copied from the PDF reads as plain letters: the fonts are used without ligatures.
QFont OhneLigaturen(QFont schrift) {
    schrift.setStyleStrategy(QFont::StyleStrategy(schrift.styleStrategy() | QFont::PreferNoShaping));
    return schrift;
}

// The part of a page that holds its visible controls, from the page's top left corner, so
// that the image shows the controls where the page lays them out.
QRect Bildbereich(QWidget& seite) {
    QRect belegt;
    for (QWidget* kind : seite.findChildren<QWidget*>()) {
        if (kind->isWindow() || !kind->isVisibleTo(&seite))
            continue;
        belegt |= QRect(kind->mapTo(&seite, QPoint(0, 0)), kind->size());
    }
    if (belegt.isEmpty())
        return seite.rect();
    return QRect(QPoint(0, 0), belegt.bottomRight());
}

bool ZeichneText(const std::vector<std::string>& zeilen, QPainter& maler, QPdfWriter& schreiber) {
    const QFontMetricsF metrik(maler.font(), &schreiber);
    const qreal breite = schreiber.width();
    const qreal hoehe = schreiber.height();
    const qreal breitestesZeichen = metrik.maxWidth();
    qreal oben = 0;
    for (const auto& text : zeilen) {
        if (oben > 0 && oben + metrik.height() > hoehe) {
            if (!schreiber.newPage())
                return false;
            oben = 0;
        }
        const QString zeile = QString::fromStdString(text);
        const QPointF grundlinie(0, oben + metrik.ascent());
        oben += metrik.lineSpacing();
        // Only a line that might be wider than the paper is measured; one wider than the
        // paper is narrowed to fit instead of being cut off.
        const qreal laenge = zeile.size() * breitestesZeichen > breite ? metrik.horizontalAdvance(zeile) : 0;
        if (laenge <= breite) {
            maler.drawText(grundlinie, zeile);
            continue;
        }
        maler.save();
        maler.translate(grundlinie);
        maler.scale(breite / laenge, 1);
        maler.drawText(QPointF(0, 0), zeile);
        maler.restore();
    }
    return true;
}

void ZeichneBild(QWidget& seite, QPainter& maler, QPdfWriter& schreiber) {
    seite.setFont(OhneLigaturen(seite.font()));
    for (QWidget* kind : seite.findChildren<QWidget*>())
        kind->setFont(OhneLigaturen(kind->font()));
    if (seite.layout())
        seite.layout()->activate();
    const QRect bereich = Bildbereich(seite);
    if (bereich.isEmpty())
        return;
    // At the size the page has on screen, made smaller where the paper is too small.
    const qreal massstab =
        std::min({1.0, schreiber.width() / qreal(bereich.width()), schreiber.height() / qreal(bereich.height())});
    maler.save();
    maler.scale(massstab, massstab);
    seite.render(&maler, QPoint(0, 0), QRegion(bereich), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    maler.restore();
}

}  // namespace

QtDrucker::QtDrucker(QtOberflaeche& ui, int zeitlimitMs) : ui_(ui), dienst_(zeitlimitMs) {}

QString QtDrucker::PdfOrdner() {
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QDir(dokumente).exists())
        return dokumente;
    return QDir::homePath();
}

bool QtDrucker::Zeichne(QPdfWriter& schreiber, const std::vector<Druckdokument>& dokumente) const {
    QPainter maler;
    if (!maler.begin(&schreiber))
        return false;
    // The default font, only without ligatures.
    maler.setFont(OhneLigaturen(maler.font()));
    bool gut = true;
    for (std::size_t i = 0; gut && i < dokumente.size(); ++i) {
        if (i > 0)
            gut = schreiber.newPage();  // each document begins on a new page
        const Druckdokument& dokument = dokumente[i];
        if (!gut)
            break;
        if (!dokument.istSeitenbild) {
            gut = ZeichneText(dokument.zeilen, maler, schreiber);
        } else if (QWidget* seite = ui_.Fenster(dokument.bild.seite)) {
            ZeichneBild(*seite, maler, schreiber);
        } else {
            gut = false;
        }
    }
    return maler.end() && gut;
}

Druckbereitschaft QtDrucker::Bereitschaft() {
    Beschaeftigt beschaeftigt;
    return dienst_.Verbinde();
}

std::string QtDrucker::Sende(const Druckdokument& dokument) {
    Beschaeftigt beschaeftigt;
    const QString name = QString::fromStdString(dokument.name);
    if (dokument.istSeitenbild && !ui_.Fenster(dokument.bild.seite))
        return Q(SeiteFehlt).arg(name).toStdString();
    QTemporaryFile datei(QDir::temp().filePath(QStringLiteral("quellwart-XXXXXX.pdf")));
    bool gut = datei.open();
    if (gut) {
        QPdfWriter schreiber(&datei);
        Einrichten(schreiber, dienst_.Seitenlayout(), name);
        gut = Zeichne(schreiber, {dokument});
    }
    gut = gut && datei.flush() && datei.error() == QFileDevice::NoError && datei.size() > 0;
    if (!gut)
        return Q(AuftragNichtErstellt).arg(name).toStdString();
    return dienst_.Sende(datei.fileName(), name);
}

std::string QtDrucker::WaehlePdfDatei() {
    if (pdfDateiwahl_)
        return pdfDateiwahl_().toStdString();
    QFileDialog dialog(QApplication::activeWindow(), Q(PdfDialogTitel), PdfOrdner(), Q(PdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix itself, so that its question before overwriting a file
    // is about the file that will be written.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(Q(PdfVorschlag));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

std::string QtDrucker::SpeicherePdf(const std::string& datei, const std::vector<Druckdokument>& dokumente) {
    const QString pfad = QString::fromStdString(datei);
    const QString anzeige = QDir::toNativeSeparators(pfad);
    // The new content goes to a temporary file beside the target; only a complete file
    // replaces the target, so a failure leaves no file behind and an old one unchanged.
    QSaveFile ziel(pfad);
    if (!ziel.open(QIODevice::WriteOnly))
        return Q(PdfNichtGeoeffnet).arg(anzeige).toStdString();
    bool gut = false;
    {
        QPdfWriter schreiber(&ziel);
        Einrichten(schreiber, dienst_.Seitenlayout(), Q(PdfTitel));
        gut = Zeichne(schreiber, dokumente);
    }
    gut = gut && ziel.error() == QFileDevice::NoError && ziel.size() > 0;
    if (!gut)
        ziel.cancelWriting();
    if (!ziel.commit() || !gut)
        return Q(PdfSchreibfehler).arg(anzeige).toStdString();
    return {};
}

}  // namespace quellwart
