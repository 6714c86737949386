#include "bench/server/played_match.h"

#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "rooms/match_results.h"
#include "rooms/room_node.h"

namespace tavlo::tools {
namespace {

// What a player's game reports as its time to the server, in milliseconds.
constexpr int ping = 3;

}  // namespace

PlayedMatch::PlayedMatch(std::uint64_t seed) : rules(RulesOf(Project::Zamrok)), random(seed) {
    // The host's choices: the default settings for four players, at a table that is open to all.
    const SettingTable& names = rules.matchSettingNames(0);
    const std::vector<int> values = UnpackSettings(names, rules.FourSeatSettings());
    for (std::size_t setting = 0; setting < names.size(); ++setting) prefs.SetInt(names[setting].name, values[setting]);
    for (const PackedSetting& setting : roomSettingNames()) prefs.SetInt(setting.name, setting.defaultValue);
    prefs.SetInt("seatingPermissions", static_cast<int>(Seating::Free));
}

ValueMap PlayedMatch::Create(const QString& hostId, const ValueMap& hostEntry) {
    const Instant now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    ValueMap node = CreateRoomDict(rules, prefs, hostId, false, {}, now);
    AddFirstDeal(node, rules.StartFirstRound(node, random));
    JoinFields join{hostId, hostEntry, Seat(0)};
    join.newRoom = true;
    node = CreateJoinFields(std::move(node), join);
    snapshot = DeepUpdate({}, node);
    checksum = node.At("c").AsInteger();
    players[0] = {hostId, hostEntry};
    seated = 1;
    return node;
}

ValueMap PlayedMatch::SitDown(Seat seat, const QString& id, const ValueMap& entry) {
    players[seat] = {id, entry};
    ValueMap update{{SeatKey("p", seat), id}};
    if (++seated == seatCount) {
        update["k"] = static_cast<int>(RoomLock::Running);
        update["m"] = ++matches;
        update["q"] = unlistedQuery;
    }
    update = Stamped(std::move(update));
    snapshot = DeepUpdate(std::move(snapshot), update);
    snapshot["u"].EditMap()[id] = entry;
    update["u/" + id] = entry;
    if (Seated()) match = rules.CreateMatch(snapshot);
    return update;
}

PlayedMatch::Write PlayedMatch::Next() {
    if (Seated()) {
        const Seat seat = match->turn;
        return {seat, Play()};
    }
    const Seat seat(seated);
    return {seat, SitDown(seat, players[seat].first, players[seat].second)};
}

ValueMap PlayedMatch::Play() {
    const Seat seat = match->turn;
    const Turn turn = rules.RobotTurn(*match, {}, random);
    const Match& after = *turn.after;
    Move move{turn.actions};
    if (after.RoundOver()) move.handEnd = {after.CreateSummary(), rules.StartRound(after, random), after.Over(true)};
    ValueMap update = MoveFields(*match, move);
    snapshot = DeepUpdate(std::move(snapshot), update);
    if (!move.handEnd) {
        match = turn.after;
    } else {
        // The next hand is read from the room, as the players' games read it.
        match = rules.CreateMatch(snapshot);
    }
    if (move.handEnd && move.handEnd->endsMatch) {
        const ValueMap finish = FinishFields(*match);
        snapshot = DeepUpdate(std::move(snapshot), finish);
        for (const auto& [path, value] : finish) update[path] = value;
        seated = 0;
    }
    update[SeatKey("n", seat)] = ping;
    return Stamped(std::move(update));
}

ValueMap PlayedMatch::Stamped(ValueMap update) {
    update["c"] = ++checksum;
    update["t"] = Value::ServerTime();
    return update;
}

}  // namespace tavlo::tools
