#include "core/room_settings.h"
#include "games/titles/titles.h"
#include "server/service/hostile.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;

Value Room(Hostile& rig, const QString& id = roomId) { return rig.Player().Node("r10/" + id); }
Value Members(Hostile& rig) { return Room(rig)["u"]; }

ValueMap Settings(const RoomSettings& settings) { return {{"h", settings.Pack()}}; }

void Leave(RawClient& player) { player.Do(SetTree{"s/" + player.id, {}}); }

// Lets the frames and the news of a change arrive.
void Settle(Hostile& rig) { rig.clock.Advance(1ms); }

// What a player heard in a voice channel: who joined, and the frames.
Value Heard(const RawClient& player) {
    ValueList heard;
    for (const ServerMessage& message : player.voice) {
        if (const auto* joined = std::get_if<VoiceJoined>(&message)) heard.emplace_back("+" + joined->user);
        if (const auto* frame = std::get_if<VoiceHeard>(&message)) heard.emplace_back(frame->user + ':' + frame->frame);
    }
    return heard;
}

// The same, of every connection that the player has had.
Value HeardBy(Hostile& rig, const RawClient& player) {
    ValueList heard;
    for (const RawClient& client : rig.clients) {
        if (client.id == player.id) std::ranges::copy(Heard(client).AsList(), std::back_inserter(heard));
    }
    return heard;
}

// "entitled" hosts in seat 0 and "hostile" plays seat 1 of a running match; robots hold the others.
void Playing(Hostile& rig) {
    CreateRoom(rig.entitled);
    Join(rig.hostile, 1);
    rig.entitled.Do(StartMatch());
}

// The same, with both in the table's voice.
void Talking(Hostile& rig) {
    Playing(rig);
    rig.entitled.Do(JoinVoice{roomId});
    rig.hostile.Do(JoinVoice{roomId});
    Settle(rig);
}

void Speak(Hostile& rig) {
    rig.entitled.Post(SendVoice{1, "AAAA"});
    Settle(rig);
}

// A join without a seat, as a link or an invitation makes it, which may be refused.
void TryWatch(RawClient& player, const QString& id = roomId) {
    player.Do(SetTree{"s/" + player.id, id});
    player.Try(UpdateTree{"r10/" + id, {{"u/" + player.id, ShortMap()}, {"t", Value::ServerTime()}}});
}

// "third" hosts a table that the lobby does not list and nobody may watch, from rank C, with seat 1 free: only its link
// brings players.
void Unlisted(Hostile& rig) {
    RoomSettings settings;
    settings.seatingPermissions = Seating::Unlisted;
    settings.spectators = false;
    settings.minRank = 1;
    CreateRoom(rig.third, roomId, Settings(settings));
}

// "third" hosts a table where nobody may watch, and the victim, who sat there, invited "entitled" and went.
void InvitedAndLeft(Hostile& rig) {
    RoomSettings settings;
    settings.spectators = false;
    CreateRoom(rig.third, roomId, Settings(settings));
    Join(rig.victim, 1);
    Invite(rig, rig.victim, rig.entitled);
    Leave(rig.victim);
}

// "third" hosts a table where nobody may watch, and "hostile", who sat there, went.
void SatAndLeft(Hostile& rig) {
    RoomSettings settings;
    settings.spectators = false;
    CreateRoom(rig.third, roomId, Settings(settings));
    Join(rig.hostile, 1);
    Leave(rig.hostile);
}

// A tournament's table that gathers its players for two minutes: seat 0 is kept for "entitled", and seat 2's player
// never came.
constexpr auto gathering = 2min;
void GatheringCupTable(Hostile& rig) {
    const ValueMap reserved = With(ShortMap(), {{"i", rig.entitled.id}});
    ValueMap table = CupTable(reserved, RoomSettings().Pack());
    table["g"] = RulesOf(rig.options.title).FourSeatSettings();
    table["p"] = ValueList{"", "robot", "", "robot"};
    table["tc"] = ToUnixMs(rig.clock.UtcNow());
    table["ts"] = std::chrono::duration_cast<std::chrono::minutes>(gathering).count();
    rig.Seed("r10", cupTable, table);
    Join(rig.Reconnect(rig.entitled), {}, cupTable);
}

// The player's connection since the service last started.
RawClient& Latest(Hostile& rig, const RawClient& player) {
    return *std::ranges::find(rig.clients.rbegin(), rig.clients.rend(), player.id, &RawClient::id);
}

// The start that its one seated player writes once the countdown on his screen has ended, `early` before the server's
// clock says the time is up.
void StartAtTheDeadline(Hostile& rig, Duration early) {
    rig.Wait(gathering - early);
    RawClient& player = Latest(rig, rig.entitled);
    player.Try(StartTable(player, RulesOf(rig.options.title), cupTable));
}

// A Whist room whose turns last so long.
ValueMap TurnsOf(Hostile& rig, int seconds) {
    const GameRules& rules = RulesOf(rig.options.title);
    const auto timed = [&](const PackedSetting& setting) {
        return setting.name == u"time" ? seconds : setting.defaultValue;
    };
    return {{"g", rules.PackMatchSettings(0, timed)}};
}

void TryCreate(RawClient& host, const ValueMap& more) {
    host.Do(SetTree{"s/" + host.id, roomId});
    host.Try(UpdateTree{roomPath, With(NewRoom(host.id, host.Host().options.title), more)});
}

// The ways out of a table other than removing s/id, each giving the connection by which the player would come back
// without joining again.
struct WayOut {
    const char* name;
    RawClient& (*leave)(Hostile&);
};

constexpr WayOut waysOut[] = {
    {"the voice kept by one who moved to another table",
     [](Hostile& r) -> RawClient& {
         r.hostile.Do(SetTree{"s/" + r.hostile.id, "Other01234"});
         return r.hostile;
     }},
    {"the voice kept by one who took his entry out",
     [](Hostile& r) -> RawClient& {
         r.hostile.Do(InRoom({{"u/" + r.hostile.id, nullptr}}));
         return r.hostile;
     }},
    {"the voice kept by one whose link dropped",
     [](Hostile& r) -> RawClient& {
         r.service->Disconnect(r.hostile.connection);
         r.hostile.closed = true;
         RawClient& back = r.Reconnect(r.hostile);
         back.Do(SetTree{"s/" + back.id, roomId});
         return back;
     }},
};

}  // namespace

std::vector<Hole> DoorHoles() {
    std::vector<Hole> holes{
        // The voice is for the members who sit at the table.
        {"the voice heard by one who has left the table", Talking, [](Hostile& r) { return Heard(r.hostile); },
         [](Hostile& r) {
             Leave(r.hostile);
             Speak(r);
         },
         Speak},
        {"the voice joined by one who has left the table",
         [](Hostile& r) {
             Playing(r);
             r.entitled.Do(JoinVoice{roomId});
             Leave(r.hostile);
         },
         [](Hostile& r) { return Heard(r.entitled); },
         [](Hostile& r) {
             r.hostile.Try(JoinVoice{roomId});
             Settle(r);
         },
         [](Hostile& r) {
             Join(r.hostile);
             r.hostile.Do(JoinVoice{roomId});
             Settle(r);
         }},
        {"a voice notice by a spectator",
         [](Hostile& r) {
             CreateRoom(r.entitled);
             Join(r.hostile);
         },
         [](Hostile& r) { return r.entitled.Node("c10/" + roomId); },
         [](Hostile& r) {
             r.hostile.Try(SetTree{"c10/" + roomId, "v" + r.hostile.id});
         },
         [](Hostile& r) {
             r.entitled.Do(JoinVoice{roomId});
             r.entitled.Do(SetTree{"c10/" + roomId, "v" + r.entitled.id});
         }},

        // The doors of a room.
        {"an unlisted table's link by a player below its rank", Unlisted, Members,
         [](Hostile& r) { TryWatch(r.hostile); },
         [](Hostile& r) {
             r.entitled.Do(Update(r.entitled.document(), {{"stars", 501}}));
             TryWatch(r.entitled);
         }},
        {"an invitation by one who never was at the table", InvitedAndLeft, Members,
         [](Hostile& r) {
             TryInvite(r, r.Player(), r.hostile);
             TryWatch(r.hostile);
         },
         [](Hostile& r) { TryWatch(r.entitled); }},
        {"an invitation by one who has gone out of the table", SatAndLeft, Members,
         [](Hostile& r) {
             TryInvite(r, r.hostile, r.victim);
             TryWatch(r.victim);
         },
         [](Hostile& r) {
             Invite(r, r.third, r.victim);
             TryWatch(r.victim);
         }},
        {"a tournament table's start before its deadline", GatheringCupTable,
         [](Hostile& r) { return Room(r, cupTable)["k"]; }, [](Hostile& r) { StartAtTheDeadline(r, 5s); },
         [](Hostile& r) { StartAtTheDeadline(r, 1s); }},
        {"a tournament table's settings rewritten by its player", GatheringCupTable,
         [](Hostile& r) { return Room(r, cupTable); },
         [](Hostile& r) {
             const Value twoSeats = RulesOf(r.options.title).PackMatchSettings(0, DefaultOf);
             Latest(r, r.entitled).Try(UpdateTree{"r10/" + cupTable, {{"g", twoSeats}}});
         },
         [](Hostile& r) { StartAtTheDeadline(r, 0s); }},
        {"a turn time that the host page does not offer", [](Hostile&) {}, [](Hostile& r) { return Room(r); },
         [](Hostile& r) { TryCreate(r.hostile, TurnsOf(r, 2)); },
         [](Hostile& r) { CreateRoom(r.entitled, roomId, TurnsOf(r, 5)); }, Project::Whist},
    };
    // Whichever way he went, the seat that his match keeps neither lets him hear nor lets him in again.
    for (const WayOut& way : waysOut) {
        const auto leaveAndTry = [leave = way.leave](Hostile& r) {
            RawClient& gone = leave(r);
            Settle(r);
            gone.Try(JoinVoice{roomId});
            Speak(r);
        };
        holes.push_back({way.name, Talking, [](Hostile& r) { return HeardBy(r, r.hostile); }, leaveAndTry, Speak});
    }
    return holes;
}

}  // namespace tavlo::server
