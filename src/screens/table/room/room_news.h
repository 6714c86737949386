#pragma once

#include <optional>

#include "core/texts/text.h"
#include "rooms/room.h"

namespace tavlo {

// What one update of a room means for the people in it. Only its first change counts.
struct RoomNews {
    bool peopleChanged = false;
    // The viewer has sat down or stood up, and so sees the table from elsewhere.
    bool viewerMoved = false;
    std::optional<Text> banner = {};
};

// By id; nobody is the same as nobody.
inline bool SameUser(const UserPtr& a, const UserPtr& b) { return a && b ? *a == *b : a == b; }

RoomNews CompareRooms(const Room& before, const Room& now, const QString& viewerId);

}  // namespace tavlo
