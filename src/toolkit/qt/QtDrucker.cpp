// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <functional>

#include "schnittstellen/Ablaufmeldungen.h"
#include "toolkit/qt/Eingabesperre.h"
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
constexpr std::string_view PdfTitelMitBrunnen = "Brunnenbewertung – %1";
constexpr std::string_view Seitenzahl = "Seite %1 von %2";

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

// The frame of every page: at least this margin on every side.
constexpr qreal MindestrandMm = 15;

void Einrichten(QPdfWriter& schreiber, QPageLayout rahmen, const QString& titel) {
    schreiber.setResolution(Bildschirmaufloesung());
    // The page is painted whole: the text in the frame, the header and footer in the
    // margin band around it.
    rahmen.setMode(QPageLayout::FullPageMode);
    schreiber.setPageLayout(rahmen);
    schreiber.setTitle(titel);
    schreiber.setCreator(QCoreApplication::applicationName());
}

// The page and its frame in the writer's pixels.
struct Blatt {
    QRectF seite, rahmen;
};
Blatt Vermessen(const QPdfWriter& schreiber) {
    const QPageLayout layout = schreiber.pageLayout();
    const qreal proPunkt = schreiber.resolution() / 72.0;
    const QRectF seite(QPointF(0, 0), layout.fullRect(QPageLayout::Point).size() * proPunkt);
    const QMarginsF rand = layout.margins(QPageLayout::Point) * proPunkt;
    return {seite, seite.marginsRemoved(rand)};
}

QFont Verkleinert(QFont schrift, qreal faktor) {
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    else if (schrift.pixelSize() > 0)
        schrift.setPixelSize(std::max(1, qRound(schrift.pixelSize() * faktor)));
    return schrift;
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

using Rand = std::function<void(int nummer, int seiten)>;

// One font size for the whole text: the default, or as much smaller as its longest line
// needs to fit the frame's width (a line is never squeezed on its own). The text is drawn
// in the default font, scaled alike in both directions, so that the size is exact and
// not rounded to the font's pixel sizes.
qreal Textmassstab(const QStringList& zeilen, const QFontMetricsF& metrik, qreal breite) {
    // Only a line that might be wider than the frame is measured: one of so few letters
    // that even the widest letter of the font would fit is never the one that decides.
    const qreal breitestesZeichen = metrik.maxWidth();
    qreal laengste = 0;
    for (const QString& zeile : zeilen)
        if (zeile.size() * breitestesZeichen > breite)
            laengste = std::max(laengste, metrik.horizontalAdvance(zeile));
    return laengste > breite ? breite / laengste : 1.0;
}

bool ZeichneText(const std::vector<std::string>& text, QPainter& maler, QPdfWriter& schreiber, const Rand& rand) {
    const QRectF rahmen = Vermessen(schreiber).rahmen;
    QStringList zeilen;
    for (const auto& zeile : text)
        zeilen << QString::fromStdString(zeile);
    const QFontMetricsF metrik(maler.font(), &schreiber);
    const qreal massstab = Textmassstab(zeilen, metrik, rahmen.width());
    const qreal hoehe = rahmen.height() / massstab;  // of the frame, in the unscaled font's units
    // The pages first, so that every page can name their number.
    std::vector<qsizetype> anfaenge{0};
    qreal oben = 0;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (oben > 0 && oben + metrik.height() > hoehe) {
            anfaenge.push_back(i);
            oben = 0;
        }
        oben += metrik.lineSpacing();
    }
    anfaenge.push_back(zeilen.size());
    const int seiten = static_cast<int>(anfaenge.size()) - 1;
    for (int seite = 0; seite < seiten; ++seite) {
        if (seite > 0 && !schreiber.newPage())
            return false;
        rand(seite + 1, seiten);
        maler.save();
        maler.translate(rahmen.topLeft());
        maler.scale(massstab, massstab);
        qreal zeile = 0;
        for (qsizetype i = anfaenge[seite]; i < anfaenge[seite + 1]; ++i, ++zeile)
            maler.drawText(QPointF(0, zeile * metrik.lineSpacing() + metrik.ascent()), zeilen[i]);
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
    // At the size the page has on screen, made smaller where the frame is too small.
    const QRectF rahmen = Vermessen(schreiber).rahmen;
    const qreal massstab =
        std::min({1.0, rahmen.width() / qreal(bereich.width()), rahmen.height() / qreal(bereich.height())});
    maler.save();
    maler.translate(rahmen.topLeft());
    maler.scale(massstab, massstab);
    seite.render(&maler, QPoint(0, 0), QRegion(bereich), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    maler.restore();
}

}  // namespace

QtDrucker::QtDrucker(QtOberflaeche& ui, int zeitlimitMs, const QString& cupsModul)
    : ui_(ui), dienst_(zeitlimitMs, cupsModul) {
    pruefer_.setInterval(200);
    QObject::connect(&pruefer_, &QTimer::timeout, &pruefer_, [this] { Pruefe(); });
}

QPageSize QtDrucker::PdfPapier(QLocale::MeasurementSystem masse) {
    return QPageSize(masse == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout QtDrucker::Seitenrahmen(const QPageSize& papier, const QMarginsF& geraeteraender) {
    const QMarginsF rand(std::max(MindestrandMm, geraeteraender.left()),
                         std::max(MindestrandMm, geraeteraender.top()),
                         std::max(MindestrandMm, geraeteraender.right()),
                         std::max(MindestrandMm, geraeteraender.bottom()));
    return QPageLayout(papier, QPageLayout::Portrait, rand, QPageLayout::Millimeter);
}

void QtDrucker::ZeichneRand(QPainter& maler, const QRectF& seite, const QRectF& rahmen, int nummer, int seiten) const {
    maler.save();
    maler.setFont(Verkleinert(maler.font(), 0.85));
    const QFontMetricsF metrik(maler.font(), maler.device());
    // Each line in the middle of its band, the header above the frame, the footer below.
    const qreal kopf = (rahmen.top() - metrik.height()) / 2;
    const qreal fuss = rahmen.bottom() + (seite.bottom() - rahmen.bottom() - metrik.height()) / 2;
    const QRectF kopfzeile(rahmen.left(), kopf, rahmen.width(), metrik.height());
    maler.drawText(kopfzeile, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(kopf_.brunnen));
    maler.drawText(kopfzeile, Qt::AlignRight | Qt::AlignTop, QString::fromStdString(kopf_.datum));
    maler.drawText(QRectF(rahmen.left(), fuss, rahmen.width(), metrik.height()),
                   Qt::AlignHCenter | Qt::AlignTop,
                   Q(Seitenzahl).arg(nummer).arg(seiten));
    maler.restore();
}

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
        const Blatt blatt = Vermessen(schreiber);
        const Rand rand = [&](int nummer, int seiten) { ZeichneRand(maler, blatt.seite, blatt.rahmen, nummer, seiten); };
        if (!dokument.istSeitenbild) {
            gut = ZeichneText(dokument.zeilen, maler, schreiber, rand);
        } else if (QWidget* seite = ui_.Fenster(dokument.bild.seite)) {
            rand(1, 1);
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
        // The printer's paper; its hardware margins where they are larger than the frame's.
        const auto& drucker = dienst_.Seitenlayout();
        Einrichten(schreiber,
                   drucker ? Seitenrahmen(drucker->pageSize(), drucker->margins(QPageLayout::Millimeter))
                           : Seitenrahmen(PdfPapier(QLocale::system().measurementSystem())),
                   name);
        gut = Zeichne(schreiber, {dokument});
    }
    gut = gut && datei.flush() && datei.error() == QFileDevice::NoError && datei.size() > 0;
    if (!gut)
        return Q(AuftragNichtErstellt).arg(name).toStdString();
    return dienst_.Sende(datei.fileName(), name);
}

void QtDrucker::VerfolgeAuftraege() {
    auto lauf = dienst_.Verfolge(Verfolgungsdauer);
    if (!lauf)
        return;
    verfolgungen_.push_back({std::move(lauf), QThread::currentThread()->loopLevel()});
    pruefer_.start();
}

bool QtDrucker::FensterFrei(int ebene) const {
    return ui_.Vorderste().has_value() && !QApplication::activeModalWidget() && !Eingabesperre::Aktiv() &&
           QThread::currentThread()->loopLevel() <= ebene;
}

void QtDrucker::Pruefe() {
    // A follow that has ended is joined at once: its thread is done.
    std::erase_if(verfolgungen_, [this](Verfolgung& verfolgung) {
        if (!verfolgung.lauf->Beendet())
            return false;
        if (!verfolgung.lauf->Bericht().empty())
            berichte_.push_back({verfolgung.lauf->Bericht(), verfolgung.ebene});
        return true;
    });
    if (berichte_.empty()) {
        if (verfolgungen_.empty())
            pruefer_.stop();
        return;
    }
    if (!FensterFrei(berichte_.front().ebene))
        return;  // again on the next turn
    const std::string text = std::move(berichte_.front().text);
    berichte_.pop_front();
    // The box runs an event loop of its own, in which this is called again and finds
    // the window busy; nothing here is used after it.
    ui_.Meldung(text, texte::TitelAchtung);
}

std::string QtDrucker::WaehlePdfDatei() {
    if (pdfDateiwahl_)
        return pdfDateiwahl_().toStdString();
    // Over the page in front, which takes the keyboard back when the dialog closes.
    const auto vorne = ui_.Vorderste();
    QFileDialog dialog(vorne ? ui_.Fenster(*vorne) : QApplication::activeWindow(),
                       Q(PdfDialogTitel),
                       PdfOrdner(),
                       Q(PdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix itself, so that its question before overwriting a file
    // is about the file that will be written.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(Q(PdfVorschlag));
    const bool gewaehlt = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    ui_.GibTastaturZurueck();
    if (!gewaehlt)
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
        Einrichten(schreiber,
                   Seitenrahmen(PdfPapier(QLocale::system().measurementSystem())),
                   kopf_.brunnen.empty() ? Q(PdfTitel) : Q(PdfTitelMitBrunnen).arg(QString::fromStdString(kopf_.brunnen)));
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
