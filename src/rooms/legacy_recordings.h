#pragma once

#include <QFileInfo>
#include <optional>

#include "rooms/room.h"

namespace tavlo {

// Turns the recordings that old releases of a title saved on the device into stored matches. Only a title that
// made them has one.
class LegacyRecordings {
public:
    virtual ~LegacyRecordings() = default;

    // The files that may hold recordings.
    virtual std::vector<QFileInfo> GetRecordings() const = 0;
    // A room node with the recording's match as its history; nothing for a recording that cannot be found or
    // played. Throws DecodeError for a file that is not a recording.
    virtual std::optional<ValueMap> DictFromLegacyHistory(const QFileInfo& file) const = 0;
};

// Every recording that converts, newest first, as a stored room whose id is its name. A file that cannot be read is
// logged and left out.
std::vector<RoomPtr> ListLegacyHistories(const LegacyRecordings& recordings, Instant now);

}  // namespace tavlo
