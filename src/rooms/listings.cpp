/*
 * Keeps two live queries open, one for rooms and one for tournaments, and emits each snapshot as
 * decoded objects. A Listen call stops its old listener before it asks MayList, so a refused call
 * leaves that list with no query. The bounds of a query come from the player's rank or the
 * server's time at the moment of the call and stay fixed until the next one. Room snapshots are
 * compared with `listed`, which spares unchanged rooms a second decoding.
 */
#include "rooms/listings.h"

#include "core/account_state.h"
#include "core/banners.h"
#include "core/constants.h"
#include "core/ranks.h"
#include "platform/base/clock.h"
#include "rooms/presence.h"
#include "rooms/room_paths.h"
#include "rooms/server_time.h"

namespace tavlo {
namespace {

constexpr int tournamentsListed = 5;
constexpr std::chrono::days tournamentWindow{5};

}  // namespace

int GetMyQuery(const User& account) { return GetIndexOfRank(GetRankFromStars(account.stars)); }

TreeQuery BuildRoomQuery(int rank, int limit, bool includePermission, QuickHand quickHand) {
    const auto query = [&](Seating seating, int minRank) {
        return GetRoomQuery(RoomLock::Gathering, seating, minRank, quickHand);
    };
    // The range starts at the player's own rank. For rank 3 without permission it runs from Free
    // with minimum 3 to Free with minimum 0, so a room asking for more than 3 stays outside.
    const int last = includePermission ? query(Seating::ByRequest, rank) : query(Seating::Free, 0);
    return {.orderBy = "q", .startAt = query(Seating::Free, rank), .endAt = last, .limit = limit};
}

TreeQuery BuildTournamentQuery(int limit, Instant start) {
    // "t" holds negated times, so ascending order puts the newest first. With a start of 1000 the
    // range ends at -1000: a tournament made at 1500 is in, one made at 900 is out.
    return {.orderBy = "t", .endAt = -ToUnixMs(start), .limit = limit};
}

Listings::Listings(const RoomsContext& context, const Presence& presence, const ServerTime& time)
    : context(context), presence(presence), time(time) {}

bool Listings::ListenToLobby() {
    StopLobbyListener();
    if (!MayList()) return false;
    // The account may be dereferenced here because MayList has passed, and ReadyForTables refuses
    // without one.
    const TreeQuery query = BuildRoomQuery(GetMyQuery(*context.account.myAccount()), lobby_limit, true, {});
    lobbyQuery = context.realtime.ListenToQuery(r_col, query, std::bind_front(&Listings::OnLobbySnapshot, this));
    return true;
}

bool Listings::ListenToTournaments() {
    StopTournamentListener();
    if (!MayList()) return false;
    const TreeQuery query = BuildTournamentQuery(tournamentsListed, time.GetServerTime() - tournamentWindow);
    tournamentQuery =
        context.realtime.ListenToQuery(t_col, query, std::bind_front(&Listings::OnTournamentsSnapshot, this));
    return true;
}

// The rooms read stay: those that have not changed when the lobby is opened again need not be read again.
void Listings::StopLobbyListener() { lobbyQuery.Stop(); }

bool Listings::MayList() const {
    if (presence.CheckNetworkReachability() && presence.ReadyForTables()) return true;
    context.banners.ShowBanner({"Please try again later", "الرجاء معاودة المحاولة لاحقا"});
    return false;
}

void Listings::OnLobbySnapshot(const Realtime::Children& nodes) {
    std::vector<RoomPtr> rooms;
    QHash<QString, Listed> next;
    next.reserve(static_cast<qsizetype>(nodes.size()));
    for (const auto& [id, node] : nodes) {
        if (RoomPtr room = Read(id, node)) {
            next.insert(id, {node, room});
            rooms.push_back(std::move(room));
        }
    }
    // Replaced only after the loop, since Read still looks up the previous snapshot. Rooms that
    // are gone or unreadable drop out here.
    listed = std::move(next);
    emit LobbyChanged(rooms);
}

RoomPtr Listings::Read(const QString& id, const Value& node) const {
    const auto known = listed.constFind(id);
    if (known == listed.cend()) return Room::Read(context.rules, id, node, context.clock.UtcNow());
    if (known->node == node) return known->room;
    // The older room goes along so that a seat holder who has left since keeps his profile.
    return Room::Read(context.rules, id, node, context.clock.UtcNow(), known->room.get());
}

void Listings::OnTournamentsSnapshot(const Realtime::Children& nodes) {
    std::vector<TournamentPtr> tournaments;
    for (const auto& [id, node] : nodes) {
        if (!Tournament::IsValid(id, node)) continue;
        tournaments.push_back(std::make_shared<Tournament>(id, node.AsMap(), context.clock.UtcNow()));
    }
    emit TournamentsChanged(tournaments);
}

}  // namespace tavlo
