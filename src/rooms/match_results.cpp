#include "rooms/match_results.h"

#include <cmath>

#include "core/calendar.h"
#include "core/game_rules.h"
#include "core/ranks.h"
#include "platform/base/utility.h"
#include "rooms/room_node.h"
#include "rooms/room_paths.h"

namespace tavlo {
namespace {

struct Tally {
    void Add(const QString& name, qint64 amount, bool weeklyToo) {
        fields[name] = Value::Increment(amount);
        if (weeklyToo) fields[WeeklyField(name, time)] = Value::Increment(amount);
    }

    Instant time;
    ValueMap fields = {};
};

bool IsHuman(const UserPtr& user) { return user && !user->isRobot; }

ValueMap OtherHumans(const SeatedUsers& players, const User& player) {
    ValueMap others;
    for (const UserPtr& other : players) {
        if (IsHuman(other) && other->id != player.id) others[other->id] = other->ShortDict();
    }
    return others;
}

}  // namespace

ValueMap FinishFields(const Match& match) {
    ValueMap fields{{"i", nullptr}, {"k", static_cast<int>(RoomLock::Finished)}, {"q", unlistedQuery}};
    for (const Seat seat : allSeats) fields[SeatKey("p", seat)] = match.Excluded(seat) ? excludedSeat : freeSeat;
    return fields;
}

ValueMap PlayerStatistics(const GameRules& rules, const FinishedMatch& finished, Seat seat) {
    const UserPtr& player = finished.players[seat];
    if (!IsHuman(player)) return {};
    // Only tables that are open to all count towards the weekly boards, or punish leaving.
    const bool open = finished.room->settings.seatingPermissions == Seating::Free;
    const bool won = rules.HasWon(seat, *finished.match);
    const bool special = rules.IsSaimah(*finished.match);

    Tally tally{finished.time};
    if (finished.room->FindUser(player->id)) {
        tally.Add("totalMatches", 1, false);
        tally.Add("stars", rules.GetReceivedPoints(seat, player->stars, *finished.match), false);
        tally.Add(won ? "wins" : "loses", 1, open);
        if (special) tally.Add(rules.weekly_comp() + (won ? "s" : "Loses"), 1, open);
        if (ValueMap others = OtherHumans(finished.players, *player); !others.empty()) {
            tally.fields["playedWith"] = std::move(others);
        }
    } else if (open && rules.HasAbandoned(seat)) {
        tally.Add("totalMatches", 1, true);
        tally.Add("stars", std::lround(GetLoseMultiplier(GetRankFromStars(player->stars)) * finished.leavePenalty),
                  false);
        tally.Add("leaves", 1, true);
        tally.Add(rules.weekly_comp() + "Loses", special && !won ? 1 : 0, true);
    }
    return tally.fields;
}

// A table's room id is "<tournament>_<round>_<table>".
QString TournamentResultPath(const QString& roomId) {
    return TournamentPath(roomId.section('_', 0, 0)) + '/' + roomId.section('_', 1, 1) + '/' + roomId;
}

ValueMap TournamentResult(const GameRules& rules, const Match& match) {
    return {{"r", rules.HasWon(Seat(0), match)}, {"s", Join("|", match.scores)}};
}

}  // namespace tavlo
