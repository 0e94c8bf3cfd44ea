// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bare reference program: the same pages with plain Qt widgets and no logic beyond
// the page flow. A questionnaire page is a scroll area of group boxes, each a grid of
// radio buttons with their caption labels; the evaluation and summary pages show their
// long texts in a read-only QTextEdit; printing draws the same lines and the print
// page straight into a PDF file with QPdfWriter. Message boxes are the same QMessageBox
// questions the program asks.

#include <QMap>
#include <QPointer>
#include <QWidget>

#include <functional>

#include "Programm.h"
#include "Vorlage.h"

namespace bench {

class Rein : public Programm {
public:
    Rein(const Vorlagen& vorlagen, const QString& pdfDatei);
    ~Rein() override;
    QString Name() const override { return QStringLiteral("bare Qt"); }
    void Starten() override { Zeige(QStringLiteral("frmStart")); }
    QWidget* Fenster(const QString& seite) const override;
    // Asks the print system for its default printer before the print question (the
    // start-up binary, which never prints, links no print support).
    void SetzeDruckerfrage(std::function<void()> frage) { druckerfrage_ = std::move(frage); }

private:
    QWidget* Benutze(const QString& seite);
    QWidget* Baue(const Seitenvorlage& vorlage);
    void Zeige(const QString& seite);
    void Verberge(const QString& seite);
    void Verwerfe(const QString& seite);
    void Klick(const QString& seite, const QString& element);
    bool Vollstaendig(QWidget* seite);
    bool Frage(const QString& text, const QString& titel);
    void Drucken();
    void SchreibePdf(QWidget* druckseite);
    void ZeigeErgebnis(bool massnahmen);

    const Vorlagen& vorlagen_;
    QString pdfDatei_;
    QMap<QString, QPointer<QWidget>> seiten_;
    QPointer<QWidget> vorderste_;
    std::function<void()> druckerfrage_;
};

}  // namespace bench
