// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// JSON files through Qt's JSON classes: read whole and parsed by QJsonDocument, written
// through QSaveFile (a temporary file in the target's folder, renamed over the target
// only once it is complete). Needs Qt Core only, no application object.

#include "model/Jsonwert.h"

namespace quellwart {

class QtJsondateien : public Jsondateien {
public:
    std::string Lies(const std::string& pfad, std::size_t hoechstens, Jsonwert& wert) override;
    std::string Schreibe(const std::string& pfad, const Jsonwert& wert) override;
};

}  // namespace quellwart
