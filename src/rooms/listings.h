#pragma once

#include <QHash>
#include <QObject>

#include "platform/cloud/realtime.h"
#include "rooms/room_node.h"
#include "rooms/rooms_context.h"
#include "rooms/tournament.h"

namespace tavlo {

class Presence;
class ServerTime;

// The index of the player's rank.
int GetMyQuery(const User& account);

// The rooms that gather players and admit this rank: those with free seating, and with `includePermission` those with
// seating by request too. For a quick hand, the rooms of its mode.
TreeQuery BuildRoomQuery(int rank, int limit, bool includePermission, QuickHand quickHand);

// The newest tournaments made since `start`.
TreeQuery BuildTournamentQuery(int limit, Instant start);

// The menu's two live lists. Whoever starts one stops it.
class Listings : public QObject {
    Q_OBJECT

public:
    Listings(const RoomsContext& context, const Presence& presence, const ServerTime& time);

    // These two return false, with a banner, when the player is not online.
    bool ListenToLobby();
    bool ListenToTournaments();
    void StopLobbyListener();
    void StopTournamentListener() { tournamentQuery.Stop(); }

signals:
    // A room that has not changed is the same object as in the list before.
    void LobbyChanged(const std::vector<tavlo::RoomPtr>& rooms);
    void TournamentsChanged(const std::vector<tavlo::TournamentPtr>& tournaments);

private:
    bool MayList() const;
    void OnLobbySnapshot(const Realtime::Children& nodes);
    void OnTournamentsSnapshot(const Realtime::Children& nodes);
    RoomPtr Read(const QString& id, const Value& node) const;

    RoomsContext context;
    const Presence& presence;
    const ServerTime& time;
    // Each room listed, with the node that it was read from.
    struct Listed {
        Value node;
        RoomPtr room;
    };
    QHash<QString, Listed> listed;
    Listener lobbyQuery;
    Listener tournamentQuery;
};

}  // namespace tavlo
