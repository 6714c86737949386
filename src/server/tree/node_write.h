#pragma once

#include <algorithm>

#include "platform/wire/patch.h"

namespace tavlo::server {

// What one request does to one child of a top-level realtime node. All values are in stored form.
struct NodeWrite {
    QString root;
    QString key;
    Value before;
    Value after;
    // With paths below the node. They name what was written, also where that changes nothing.
    std::vector<Change> changes;
    // The server's clock as the write was planned, at which its placeholders stand.
    Instant at = {};

    bool Touches(QStringView child) const {
        return std::ranges::any_of(
            changes, [&](const Change& change) { return change.path.isEmpty() || change.path[0] == child; });
    }
};

}  // namespace tavlo::server
