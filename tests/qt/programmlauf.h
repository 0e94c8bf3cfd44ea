// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program `quellwart` run as a process of its own, and the survey files the tests
// give it.

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <vector>

namespace quellwart::testhilfe {

struct Lauf {
    int status = -1;  // the exit code; -1 when it did not end normally
    QByteArray aus, fehler;
};

// Without a display: neither X nor Wayland nor a Qt platform named.
inline QProcessEnvironment OhneAnzeige() {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    return umgebung;
}

inline Lauf Starte(const QStringList& argumente, const QProcessEnvironment& umgebung = OhneAnzeige()) {
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(QUELLWART_PROGRAMM_BIN), argumente);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A survey file with these answers and fields.
inline void SchreibeBewertung(const QString& datei,
                              const std::vector<int>& antworten,
                              const QJsonObject& brunnen = {}) {
    QJsonArray liste;
    for (const int a : antworten)
        liste.append(a);
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    f.write(
        QJsonDocument(
            QJsonObject{{"format", "quellwart-bewertung"}, {"version", 1}, {"brunnen", brunnen}, {"antworten", liste}})
            .toJson());
}

// A complete survey, as the user answers it: every question answered, the rules kept.
inline const std::vector<int> VollstaendigeAntworten = {1, 1, 1, 1, 3, 1, 1, 1, 0, 1, 1, 2, 1, 0, 0, 1, 1, 0, 3, 1,
                                                        1, 4, 3, 2, 4, 5, 4, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1};

}  // namespace quellwart::testhilfe
