#include "server/extras/analytics.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/base/clock.h"
#include "platform/wire/error.h"
#include "server/limits.h"
#include "server/values.h"

namespace tavlo::server {

Analytics::Analytics(const Clock& clock, const QString& dataDir)
    : clock(clock), path(QDir(dataDir).filePath("analytics.jsonl")) {}

void Analytics::Log(const QString& userId, const QString& name, const ValueMap& parameters) {
    CheckSize(ValueList{name, parameters}, limits::noticeBytes);
    QJsonObject texts;
    for (const auto& [key, value] : parameters) texts[key] = value.ToString();
    const QJsonObject event{
        {"time", Value(clock.UtcNow()).ToString()}, {"user", userId}, {"event", name}, {"parameters", texts}};
    const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';

    // Opened for each event, so that the operator may rotate the file at any time.
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || file.write(line) != line.size()) {
        throw Refusal(ErrorCode::Storage, "The event could not be stored");
    }
}

}  // namespace tavlo::server
