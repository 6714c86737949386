/*
 * Reads config.json into a map of settings and tells whether a reload changed them. Unchanged text
 * is not parsed again, and settings of an unsupported kind are skipped one by one.
 */
#include "server/base/configuration.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/base/log.h"

namespace tavlo::server {
namespace {

// A setting is a flag, a whole number or a text. A fraction travels as its text.
Value ToSetting(const QJsonValue& json) {
    if (json.isBool()) return json.toBool();
    // A fraction makes toInteger return 0, so 1.5 fails the comparison and becomes the text "1.5",
    // while 3.0 passes as 3.
    if (json.isDouble() && static_cast<double>(json.toInteger()) == json.toDouble()) return json.toInteger();
    return json.isDouble() || json.isString() ? Value(json.toVariant().toString()) : Value();
}

}  // namespace

Configuration::Configuration(const QString& dataDir) : path(QDir(dataDir).filePath("config.json")) { Reload(); }

bool Configuration::Reload() {
    QFile file(path);
    // A file that cannot be opened counts as an empty object, so removing it clears the settings.
    const QByteArray latest = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("{}");
    // The text is kept even if it then fails to parse, so a broken file is warned about once, not
    // at each reload.
    if (std::exchange(text, latest) == latest) return false;

    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject()) {
        qCWarning(logTavlo).noquote() << path << "is not a JSON object, and is ignored.";
        return false;
    }
    ValueMap read;
    const QJsonObject settings = document.object();
    for (const QString& key : settings.keys()) {
        const Value setting = ToSetting(settings[key]);
        if (setting.IsNull()) {
            qCWarning(logTavlo).noquote()
                << "The setting" << key << "is not a flag, a number or a text, and is ignored.";
        } else {
            read[key] = setting;
        }
    }
    return std::exchange(values, read) != read;
}

}  // namespace tavlo::server
