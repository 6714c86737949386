/*
 * Checks a usage event against a fixed table and appends it to a file as one line of JSON. Log
 * bounds the size, matches name and parameters, builds the line, bills it and only then writes. A
 * step that throws keeps the later ones from running, so a refused event leaves nothing in the
 * file.
 */
#include "server/extras/analytics.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

#include "platform/base/clock.h"
#include "platform/wire/error.h"
#include "server/base/limits.h"
#include "server/base/values.h"

namespace tavlo::server {
namespace {

// What the game reports, each event with the parameters that it gives.
const std::map<QString, QStringList>& Events() {
    static const std::map<QString, QStringList> events{
        {"app_open", {}},
        {"level_start", {"level_name"}},
        {"level_end", {"level_name", "source"}},
        {"disconnect", {"source"}},
        {"level_up", {"level"}},
        {"purchase", {"item_id"}},
        {"unlock_achievement", {"item_id"}},
        {"daily-bonus", {"item_id"}},
    };
    return events;
}

// Keys are unique, so an equal count with each key listed means exactly the listed names:
// level_end with level_name alone has one of two and is refused, while app_open takes only an
// empty map.
void CheckEvent(const QString& name, const ValueMap& parameters) {
    const auto event = Events().find(name);
    if (event == Events().end()) throw Refusal(ErrorCode::BadRequest, "No such usage event");
    bool own = static_cast<qsizetype>(parameters.size()) == event->second.size();
    for (const auto& [key, value] : parameters) own = own && event->second.contains(key) && value.IsText();
    if (!own) throw Refusal(ErrorCode::BadRequest, QString("The event %1 takes texts under its own names").arg(name));
}

}  // namespace

Analytics::Analytics(const Clock& clock, const QString& dataDir)
    : clock(clock), path(QDir(dataDir).filePath("analytics.jsonl")) {}

void Analytics::Log(const QString& userId, const QString& name, const ValueMap& parameters, const Bill& bill) {
    CheckSize(ValueList{name, parameters}, limits::noticeBytes);
    CheckEvent(name, parameters);
    QJsonObject texts;
    for (const auto& [key, value] : parameters) texts[key] = value.ToString();
    const QJsonObject event{
        {"time", Value(clock.UtcNow()).ToString()}, {"user", userId}, {"event", name}, {"parameters", texts}};
    // Compact JSON escapes line breaks inside texts, so the one added here is the line's only one.
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    bill(StoringCost(line.size()));

    // Opened for each event, so that the operator may rotate the file at any time.
    QFile file(path);
    // Unbuffered, so that a short write shows in the count returned here. The bill comes earlier
    // and is not undone here.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(line) != line.size()) {
        throw Refusal(ErrorCode::Storage, "The event could not be stored");
    }
}

}  // namespace tavlo::server
