#pragma once

#include <QObject>

#include "platform/base/value.h"
#include "platform/cloud/callback.h"

namespace tavlo {

class Connection;

// The operator's settings, over the game's defaults.
class RemoteConfig : public QObject {
    Q_OBJECT

public:
    explicit RemoteConfig(Connection& connection);

    void SetDefaults(ValueMap values) { defaults = std::move(values); }
    // After a failure the values stay as they were.
    void Fetch(Done done = {});

    // Each reads a value through its text, so 3 and "3" are alike. One that does not convert gives the default.
    QString GetString(const QString& key) const;
    std::int64_t GetInteger(const QString& key) const;
    bool GetFlag(const QString& key) const;

signals:
    // New values are in force that no Fetch asked for.
    void Updated();

private:
    void Adopt(const ValueMap& values);

    Connection& connection;
    ValueMap defaults;
    ValueMap fetched;
};

}  // namespace tavlo
