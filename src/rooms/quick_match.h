#pragma once

#include "platform/cloud/realtime.h"
#include "rooms/room_joiner.h"

namespace tavlo {

// Seats the player at a random open table, or at a new one when none will have them.
class QuickMatch : public QObject {
public:
    QuickMatch(const RoomsContext& context, const Presence& presence, RoomJoiner& joiner);

    void JoinRandom(QuickHand quickHand, RoomJoiner::OnJoined done = {}, int attemptNum = 0);

private:
    struct Opening {
        RoomPtr room;
        std::vector<Seat> seats;
    };

    std::vector<Opening> Openings(const Realtime::Children& rooms) const;
    std::vector<Seat> SeatsOnOffer(const Room& room) const;
    bool HostBlockedPlayer(const Room& room) const;

    RoomsContext context;
    const Presence& presence;
    RoomJoiner& joiner;
};

}  // namespace tavlo
