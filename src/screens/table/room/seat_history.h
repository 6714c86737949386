#pragma once

#include <optional>

#include "rooms/room.h"

namespace tavlo {

class TableState;

// Keeps `seatUpdateHistory`, from which a replay knows who sat where at each action of a hand.
class SeatHistory {
public:
    explicit SeatHistory(TableState& state) : state(state) {}

    // A new hand starts afresh, with its seats as entry "0". Within a hand, each change of seats adds an entry.
    void Note();

private:
    TableState& state;
    std::optional<qint64> hand;
    SeatedUsers noted;
};

}  // namespace tavlo
