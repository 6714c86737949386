#pragma once

#include "platform/base/value.h"

namespace tavlo {

// One value in a file that only its owner can read, replaced as a whole or not at all.
class PrivateFile {
public:
    // Without a folder nothing is kept, and saving succeeds.
    PrivateFile(const QString& folder, const QString& name);

    // Null when the file is missing or damaged.
    Value Load() const;
    bool Save(const Value& value) const;

private:
    QString path;
};

}  // namespace tavlo
