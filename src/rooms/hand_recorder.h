#pragma once

#include <QObject>

#include "core/match.h"
#include "platform/base/routine.h"
#include "rooms/room.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class TableState;
struct Batch;
struct Document;

// Stores the hands of online matches under "Histories", one document for each match.
//
// The node keeps only a finished hand's summary, so every client that saw the whole hand holds on to it. Whoever wrote
// its last move stores it at once; the others look a little later, in case that player's link has failed.
class HandRecorder : public QObject {
public:
    HandRecorder(const RoomsContext& context, const TableState& state);

    // Stores the hands that have ended and are not in their history yet, or the seat changes of those that the server
    // wrote in.
    void StoreHandHistory();

private:
    struct Hand {
        void AddTo(const Document& stored, Batch& batch) const;

        RoomPtr room;    // These two as last seen...
        MatchPtr match;  // ...before the hand's end.
        ValueList actions;
        Value summary;
        ValueMap seatChanges;
        ValueList privateIds;
    };

    void OnMatchUpdated();
    bool SawWholeHand() const;
    Hand EndedHand() const;
    Routine StandBy();

    RoomsContext context;
    const TableState& state;
    RoomPtr lastRoom;
    MatchPtr lastMatch;
    std::vector<std::shared_ptr<const Hand>> unconfirmed;
    Routines routines;
};

}  // namespace tavlo
