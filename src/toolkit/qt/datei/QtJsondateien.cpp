// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt/datei/QtJsondateien.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>
#include <QString>

namespace quellwart {

namespace {

// A path as the program was given it: its bytes in the file system's encoding.
QString Pfad(const std::string& pfad) { return QFile::decodeName(QByteArray::fromStdString(pfad)); }

// The result goes straight into the std::string messages, so the text leaves Qt as UTF-8 here.
std::string Anfuehrung(const QString& text) { return "„" + text.toStdString() + "“"; }

// Copies a Qt value into a Jsonwert by recursion: lists and objects call back in here for each
// child, so the call depth follows the nesting of the document.
Jsonwert AlsWert(const QJsonValue& q) {
    switch (q.type()) {
    case QJsonValue::Bool: {
        Jsonwert w;
        w.art = Jsonwert::Art::Wahrheitswert;
        w.wahr = q.toBool();
        return w;
    }
    // Every JSON number arrives as a double, whole numbers included. Integers beyond 2^53 are
    // rounded: 9007199254740993 becomes 9007199254740992.
    case QJsonValue::Double:
        return Jsonwert::Zahlwert(q.toDouble());
    case QJsonValue::String:
        return Jsonwert::Textwert(q.toString().toStdString());
    case QJsonValue::Array: {
        Jsonwert w = Jsonwert::Listenwert();
        const QJsonArray liste = q.toArray();
        w.liste.reserve(static_cast<std::size_t>(liste.size()));
        for (const auto& element : liste)
            w.liste.push_back(AlsWert(element));
        return w;
    }
    case QJsonValue::Object: {
        Jsonwert w = Jsonwert::Objektwert();
        const QJsonObject objekt = q.toObject();
        // QJsonObject iterates in key order, so the members come out sorted by name and not in the
        // order of the file: {"b":1,"a":2} gives a, then b.
        for (auto it = objekt.begin(); it != objekt.end(); ++it)
            w.objekt.emplace_back(it.key().toStdString(), AlsWert(it.value()));
        return w;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

// The reverse of AlsWert, again by recursion. The switch has no default branch, so a compiler can
// warn when a new Art is not handled here.
QJsonValue AlsQt(const Jsonwert& w) {
    switch (w.art) {
    case Jsonwert::Art::Null:
        return QJsonValue(QJsonValue::Null);
    case Jsonwert::Art::Wahrheitswert:
        return QJsonValue(w.wahr);
    case Jsonwert::Art::Zahl:
        return QJsonValue(w.zahl);
    case Jsonwert::Art::Text:
        return QJsonValue(QString::fromStdString(w.text));
    case Jsonwert::Art::Liste: {
        QJsonArray liste;
        for (const auto& element : w.liste)
            liste.append(AlsQt(element));
        return liste;
    }
    case Jsonwert::Art::Objekt: {
        QJsonObject objekt;
        // insert() replaces a value already stored under the same name, so of two equal names in
        // w.objekt the later one is written.
        for (const auto& [name, wert] : w.objekt)
            objekt.insert(QString::fromStdString(name), AlsQt(wert));
        return objekt;
    }
    }
    return {};
}

// Why a file could not be created in its folder.
std::string Schreibgrund(const QString& pfad) {
    // The checks run from the specific to the general, and the first match becomes the message.
    // This only explains a failure that the caller has already met; it attempts no write itself.
    const QFileInfo info(pfad);
    const QFileInfo ordner(info.absolutePath());
    if (info.isDir())
        return Anfuehrung(pfad) + " ist ein Ordner";
    if (!ordner.exists() || !ordner.isDir())
        return "Der Ordner " + Anfuehrung(ordner.filePath()) + " existiert nicht";
    // A file that does not exist yet counts as not writable, hence the exists() test: for a new
    // file only the folder's permission decides.
    if (!ordner.isWritable() || (info.exists() && !info.isWritable()))
        return "Keine Berechtigung, dort zu schreiben";
    return "Die Datei kann dort nicht angelegt werden";
}

}  // namespace

// Returns an empty string on success and otherwise a message for the user. Each failure returns
// before the assignment at the end, so wert keeps its old content unless the whole file was read
// and parsed.
std::string QtJsondateien::Lies(const std::string& pfad, std::size_t hoechstens, Jsonwert& wert) {
    const QString name = Pfad(pfad);
    const QFileInfo info(name);
    if (!info.exists())
        return "Die Datei existiert nicht";
    if (info.isDir())
        return "Das ist ein Ordner, keine Datei";
    if (!info.isFile())
        return "Das ist keine gewöhnliche Datei";
    // Built up front because two checks use it. The division drops the remainder: a limit of 1500
    // bytes is shown as 1 KiB.
    const std::string zuGross = "Die Datei ist zu groß (höchstens " + std::to_string(hoechstens / 1024) + " KiB)";
    if (static_cast<std::size_t>(info.size()) > hoechstens)
        return zuGross;
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly))
        return datei.error() == QFileDevice::PermissionsError ? "Keine Berechtigung, die Datei zu lesen"
                                                              : "Die Datei kann nicht gelesen werden";
    // A file that grows meanwhile is read no further than the limit.
    const QByteArray inhalt = datei.read(static_cast<qint64>(hoechstens) + 1);
    // Must come before parsing, or a broken read would be reported as invalid JSON.
    if (datei.error() != QFileDevice::NoError)
        return "Beim Lesen der Datei ist ein Fehler aufgetreten";
    // The read asked for one byte more than allowed, and that byte tells the cases apart: with a
    // limit of 1024, a result of 1024 bytes passes and 1025 means too large.
    if (static_cast<std::size_t>(inhalt.size()) > hoechstens)
        return zuGross;
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(inhalt, &fehler);
    if (fehler.error == QJsonParseError::IllegalUTF8String)
        return "Die Datei ist kein gültiger UTF-8-Text (Byte " + std::to_string(fehler.offset) + ")";
    if (fehler.error != QJsonParseError::NoError)
        return "Die Datei ist kein gültiges JSON (Fehler bei Byte " + std::to_string(fehler.offset) + ")";
    wert = dokument.isObject() ? AlsWert(dokument.object())
                               : (dokument.isArray() ? AlsWert(dokument.array()) : Jsonwert{});
    return {};
}

// Returns an empty string on success, as Lies does. The JSON text is complete in memory before the
// target is touched, and a list or an object is expected at the top level.
std::string QtJsondateien::Schreibe(const std::string& pfad, const Jsonwert& wert) {
    const QString name = Pfad(pfad);
    const QJsonValue q = AlsQt(wert);
    const QJsonDocument dokument = q.isArray() ? QJsonDocument(q.toArray()) : QJsonDocument(q.toObject());
    const QByteArray inhalt = dokument.toJson(QJsonDocument::Indented);
    if (QFileInfo(name).isDir())
        return Schreibgrund(name);
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly))
        return Schreibgrund(name);
    // Catches both a short count and the -1 of a failed write.
    if (datei.write(inhalt) != inhalt.size()) {
        datei.cancelWriting();
        datei.commit();  // removes the temporary file, leaves the target as it was
        return "Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?)";
    }
    // Buffered data may reach the disk only now, so a full disk can still show up here, with the
    // same message as above.
    if (!datei.commit())
        return datei.error() == QFileDevice::WriteError
                   ? "Beim Schreiben ist ein Fehler aufgetreten (ist der Datenträger voll?)"
                   : "Die Datei konnte nicht ersetzt werden";
    return {};
}

}  // namespace quellwart
