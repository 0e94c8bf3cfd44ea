#pragma once
// The printer of the product. It collects the documents of one print (the lines of the
// two texts, the image of the print page) and, when the print page has handed over all
// of them, sends each document as a print job of its own to the system's default
// printer. Without a printer it offers to save the documents as one PDF file. Every
// failure is reported in a message box; the program goes on either way.

#include <QPrinterInfo>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/Oberflaeche.h"
#include "evaluation/Drucker.h"

class QPicture;
class QPrinter;
class QPainter;
class QWidget;

namespace quellwart {

class QtOberflaeche;

class QtDrucker : public Drucker {
public:
    // The widget of an existing page (nullptr when there is none), for the page image.
    using Fensterzugriff = std::function<QWidget*(Seite)>;
    // The printer to print on; a null QPrinterInfo when there is none.
    using Druckersuche = std::function<QPrinterInfo()>;
    // Asks for the name of the PDF file; an empty name: the user cancelled.
    using PdfDateiwahl = std::function<QString()>;

    // `ui` shows the message boxes; `fenster` gives the page widgets to render.
    QtDrucker(Oberflaeche& ui, Fensterzugriff fenster);
    // The product's case: boxes and page widgets of the Qt toolkit.
    explicit QtDrucker(QtOberflaeche& ui);
    ~QtDrucker() override;
    QtDrucker(const QtDrucker&) = delete;
    QtDrucker& operator=(const QtDrucker&) = delete;

    // Defaults: the system's default printer, and the save dialog in the documents folder.
    void SetzeDruckersuche(Druckersuche suche) { druckersuche_ = std::move(suche); }
    void SetzePdfDateiwahl(PdfDateiwahl wahl) { pdfDateiwahl_ = std::move(wahl); }

    void DruckeEintrag(std::string_view eintrag) override;
    void BeendeDokument() override;
    void DruckeSeitenbild(const Seitenbild& bild) override;
    void DruckAbgeschlossen() override;

    // The lines of a text document from its print items. Each item ends its line; a CR LF
    // inside an item starts a new line. A pair CR LF that the line cutting split between
    // two items (CR ending one, LF starting the next) is the end of that line, not an
    // extra empty line.
    static QStringList Textzeilen(const std::vector<std::string>& eintraege);

private:
    // The save dialog: German title, "Brunnenbewertung.pdf" in the user's documents folder.
    static QString FragePdfDatei();

    struct Dokument {
        QString name;
        QStringList zeilen;                // a text document
        std::shared_ptr<QPicture> bild;    // or the image of a page
        QSize bildgroesse;                 // in the picture's pixels
    };

    void SchliesseTextdokument();
    bool DruckeAuf(const QPrinterInfo& drucker, QString& fehler) const;
    // All documents into one PDF file, each beginning on a new page; false (with the
    // reason in `fehler`) when the file could not be written.
    bool SchreibePdf(const QString& datei, QString& fehler) const;
    static bool Zeichne(const Dokument& dokument, QPainter& maler, QPrinter& drucker);
    void SpeichereAlsPdf(bool druckerVorhanden);

    Oberflaeche& ui_;
    Fensterzugriff fenster_;
    Druckersuche druckersuche_;
    PdfDateiwahl pdfDateiwahl_;
    std::vector<std::string> eintraege_;  // items of the open text document
    std::vector<Dokument> dokumente_;
};

}  // namespace quellwart
