// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program itself, put together as its main function does; printing goes to a PDF
// file without asking for a name.

#include <memory>

#include "Programm.h"

namespace bench {

class Produkt : public Programm {
public:
    explicit Produkt(const QString& pdfDatei);
    ~Produkt() override;
    QString Name() const override { return QStringLiteral("product"); }
    void Starten() override;
    QWidget* Fenster(const QString& seite) const override;
    bool KannDrucken() const override { return druckbar_; }

private:
    struct Teile;
    std::unique_ptr<Teile> teile_;
    bool druckbar_ = false;
};

}  // namespace bench
