#pragma once

#include "platform/base/value.h"

namespace tavlo::server {

// The operator's config.json, which clients read in place of their built-in defaults.
class Configuration {
public:
    explicit Configuration(const QString& dataDir);

    const ValueMap& Values() const { return values; }
    // True when the values have changed. A file that does not parse changes nothing.
    bool Reload();

private:
    QString path;
    QByteArray text;
    ValueMap values;
};

}  // namespace tavlo::server
