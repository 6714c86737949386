/*
 * Tries to fill or empty seats, and to start or end matches, against the rules, with a rightful
 * change to the same state beside each attempt. SeatHoles returns the cases as a table whose
 * entries give a title, a preparation, a reader, the attempt and the counterpart. The helpers
 * above it prepare scenes on the rig, from a half-filled room to a dealt match and a tournament's
 * table. Seats reads a room's "p" and Lock its "k", the two nodes in which many entries show their
 * outcome.
 */
#include "games/titles/titles.h"
#include "server/base/values.h"
#include "server/operator.h"
#include "server/service/hostile.h"
#include "server/tournaments/bracket.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;

Value Seats(Hostile& rig, const QString& room = roomId) { return rig.Player().Node("r10/" + room)["p"]; }
// The updates below write 2 here to start a match and 1 to end it.
Value Lock(Hostile& rig) { return rig.Player().Node(roomPath)["k"]; }

// The host, two seats taken, one free: [host, "", "", robot] less what "more" fills.
void Gathering(RawClient& host, const ValueMap& more = {}) { CreateRoom(host, roomId, With({{"p/2", ""}}, more)); }

void MakeAdmin(Hostile& rig, const RawClient& player) {
    // The right is granted through the data directory and not over a connection, so the wait comes
    // before any write that relies on it.
    MakeAdministrator(rig.options.dataDir, player.id);
    rig.Wait(2s);
}

// The holder may be a player's id, "robot" for a robot, or an empty string to free the seat.
UpdateTree Seat(int seat, const QString& holder) { return InRoom({{"p/" + QString::number(seat), holder}}); }

// What a join writes that fills the last free seat of a room that starts by itself.
UpdateTree JoinAndStart(const RawClient& player, int seat) {
    // The join, the seat and the start go in one update. Sent apart, the seat would fill first and
    // leave a full room that had not started.
    return InRoom({{"u/" + player.id, ShortMap()},
                   {"p/" + QString::number(seat), player.id},
                   {"t", Value::ServerTime()},
                   {"k", 2},
                   {"m", 1},
                   {"q", 100}});
}

ValueMap Emptied(ValueMap finish) {
    // All four seats are set, over whatever the given map held for them. The map was taken by
    // value, so the caller's copy stays as it was.
    for (const QString seat : {"p/0", "p/1", "p/2", "p/3"}) finish[seat] = "";
    return finish;
}

// The entitled host in seat 0 and the victim in seat 1 play a dealt match, which "hostile" watches.
void Playing(Hostile& rig) {
    // The deal follows the title's own rules, because LastHand later plays this match out under
    // the same rules.
    CreateRoom(rig.entitled, roomId, RealDeal(tavlo::RulesOf(rig.options.title)));
    Join(rig.victim, 1);
    Join(rig.hostile);
    rig.entitled.Do(StartMatch());
}

// The match's last hand, as its finisher writes it, once the hands before it are written; less what `drop` names and
// with what `more` gives.
UpdateTree LastHand(Hostile& rig, const QStringList& drop = {}, const ValueMap& more = {}) {
    // This plays as well as builds: the earlier hands are already written when it returns, even if
    // the last one is then refused. It needs a running match, as Playing leaves it.
    UpdateTree last = PlayToTheEnd(rig.victim, tavlo::RulesOf(rig.options.title));
    // Dropping comes before adding, so a key in both ends with the value from `more`.
    for (const QString& key : drop) last.updates.Erase(key);
    last.updates = With(std::move(last.updates), more);
    return last;
}

// A tournament's table, which the server made: seat 0 is kept for the victim, robots hold the rest.
void TournamentTable(Hostile& rig) {
    const ValueMap reserved = With(ShortMap("Victim"), {{"i", rig.victim.id}});
    rig.Seed("r10", cupTable, CupTable(reserved, 1));
}

// Sits down at the tournament table, over a new connection since the seeding restarted the service.
void SitAtTheCup(Hostile& rig, const RawClient& player) {
    RawClient& again = rig.Reconnect(player);
    again.Do(SetTree{"s/" + again.id, cupTable});
    // Uses Try for both players: the same write has to fail for "hostile" and succeed for the
    // victim, whose id is in the seat's "i".
    again.Try(UpdateTree{"r10/" + cupTable, {{"u/" + again.id, ShortMap()}, {"p/0", again.id}}});
}

// A tournament's only table, where "entitled" sits in the seat kept for him, the victim's is still free, and "hostile"
// watches.
void GatheringTable(Hostile& rig) {
    const QString cup =
        CreateTournament(rig.options.dataDir, {.name = "Cup", .places = 4, .registration = 1, .round = 4});
    rig.Wait(2s);
    for (RawClient* player : {&rig.entitled, &rig.victim}) {
        player->Do(UpdateTree{"t10/" + cup, {{"u/" + player->id, With(ShortMap(), {{"k", player->id}})}, {"c", 1}}});
    }
    // The wait lets the registration run out, since the table is entered right after it.
    rig.Wait(1min);
    const QString table = bracket::RoomId(cup, 0, 0);
    Join(rig.entitled, {}, table);
    Join(rig.hostile, {}, table);
    // Which seat is kept for whom is not known here, so it is looked up: if the entry under "2"
    // carries his id in "i", he writes "p/2".
    for (const auto& [seat, reserved] : EntriesOf(rig.entitled.Node("r10/" + table)["v"])) {
        if (reserved["i"] == rig.entitled.id)
            rig.entitled.Do(UpdateTree{"r10/" + table, {{"p/" + seat, rig.entitled.id}}});
    }
}

QString TableOf(RawClient& player) { return TextOf(player.Node("s/" + player.id)); }

UpdateTree StartsTheTable(Hostile& rig, RawClient& writer) {
    return StartTable(writer, tavlo::RulesOf(rig.options.title), TableOf(writer));
}

}  // namespace

std::vector<Hole> SeatHoles() {
    return {
        {"a stranger in a new room's seat", [](Hostile&) {}, [](Hostile& r) { return r.Player().Node(roomPath); },
         [](Hostile& r) {
             r.hostile.Do(SetTree{"s/" + r.hostile.id, roomId});
             // The attempt seats two others who have not joined; the counterpart puts only the
             // creator's own id into the extra seat.
             r.hostile.Try(InRoom(With(NewRoom(r.hostile.id), {{"p/1", r.victim.id}, {"p/2", r.third.id}})));
         },
         [](Hostile& r) {
             r.victim.Do(SetTree{"s/" + r.victim.id, roomId});
             r.victim.Do(InRoom(With(NewRoom(r.victim.id), {{"p/1", r.victim.id}})));
         }},
        {"a new room that is already running", [](Hostile&) {}, [](Hostile& r) { return r.Player().Node(roomPath); },
         [](Hostile& r) {
             r.hostile.Do(SetTree{"s/" + r.hostile.id, roomId});
             r.hostile.Try(InRoom(With(NewRoom(r.hostile.id), {{"k", 2}, {"m", 1}})));
         },
         [](Hostile& r) {
             r.victim.Do(SetTree{"s/" + r.victim.id, roomId});
             r.victim.Do(InRoom(NewRoom(r.victim.id)));
         }},
        {"a stranger seated by a member",
         [](Hostile& r) {
             Gathering(r.entitled);
             Join(r.hostile);
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.hostile.Try(Seat(1, r.victim.id)); },
         [](Hostile& r) { Join(r.victim, 1); }},
        {"a stranger seated by the master from the seat menu",
         [](Hostile& r) {
             Gathering(r.hostile);
             // Being master and administrator gives "hostile" the seat menu, so what stops him is
             // that the victim is not in the room. Once the victim has joined, the same write
             // passes.
             MakeAdmin(r, r.hostile);
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.hostile.Try(Seat(1, r.victim.id)); },
         [](Hostile& r) {
             Join(r.victim);
             r.hostile.Do(Seat(1, r.victim.id));
         }},
        {"a member seated by another member",
         [](Hostile& r) {
             Gathering(r.entitled);
             Join(r.hostile, 2);
             Join(r.victim);
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.hostile.Try(Seat(1, r.victim.id)); },
         [](Hostile& r) { r.victim.Do(Seat(1, r.victim.id)); }},
        {"a member seated by a master who has no seat menu",
         [](Hostile& r) {
             Gathering(r.entitled);
             Join(r.victim);
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.entitled.Try(Seat(1, r.victim.id)); },
         [](Hostile& r) {
             // The room and the write stay as in the attempt; only the administrator's right is
             // new.
             MakeAdmin(r, r.entitled);
             r.entitled.Do(Seat(1, r.victim.id));
         }},
        {"a robot seated by a member who is not the master",
         [](Hostile& r) {
             Gathering(r.entitled);
             Join(r.hostile, 1);
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.hostile.Try(Seat(2, "robot")); },
         [](Hostile& r) { r.entitled.Do(Seat(2, "robot")); }},
        {"a second seat for oneself",
         [](Hostile& r) {
             Gathering(r.entitled);
             Join(r.hostile, 1);
             // Seat 2 is free for both; the victim may take it because he has none yet.
             Join(r.victim);
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.hostile.Try(Seat(2, r.hostile.id)); },
         [](Hostile& r) { r.victim.Do(Seat(2, r.victim.id)); }},
        {"a member unseated by another member",
         [](Hostile& r) {
             Gathering(r.entitled);
             Join(r.victim, 1);
             Join(r.hostile, 2);
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.hostile.Try(Seat(1, "")); },
         [](Hostile& r) { r.victim.Do(Seat(1, "")); }},
        {"a member moved by another member",
         [](Hostile& r) {
             Gathering(r.entitled);
             Join(r.victim, 1);
             Join(r.hostile);
         },
         [](Hostile& r) { return Seats(r); },
         [](Hostile& r) {
             // A move empties one seat and fills another in one update; here it is only the writer
             // who differs.
             r.hostile.Try(InRoom({{"p/1", ""}, {"p/2", r.victim.id}}));
         },
         [](Hostile& r) {
             r.victim.Do(InRoom({{"p/1", ""}, {"p/2", r.victim.id}}));
         }},
        {"a present player unseated by the master",
         [](Hostile& r) {
             CreateRoom(r.entitled);
             Join(r.victim, 1);
             r.entitled.Do(StartMatch());
         },
         [](Hostile& r) { return Seats(r); }, [](Hostile& r) { r.entitled.Try(Seat(1, "")); },
         [](Hostile& r) {
             // Once the victim has gone, his seat in the running match may be cleared by the
             // master.
             r.victim.Do(SetTree{"s/" + r.victim.id, {}});
             r.entitled.Do(Seat(1, ""));
         }},
        {"a reserved seat at a tournament table", TournamentTable, [](Hostile& r) { return Seats(r, cupTable); },
         [](Hostile& r) { SitAtTheCup(r, r.hostile); }, [](Hostile& r) { SitAtTheCup(r, r.victim); }},
        {"a tournament table started by one who does not sit there", GatheringTable,
         [](Hostile& r) { return r.Player().Node("r10/" + TableOf(r.entitled))["k"]; },
         [](Hostile& r) {
             // Both halves wait 2 minutes, so time is not the reason for the refusal: "hostile"
             // watches and has no seat.
             r.Wait(2min);
             r.hostile.Try(StartsTheTable(r, r.hostile));
         },
         [](Hostile& r) {
             r.Wait(2min);
             r.entitled.Do(StartsTheTable(r, r.entitled));
         }},
        {"a tournament table started before its players have had their time to sit", GatheringTable,
         [](Hostile& r) { return r.Player().Node("r10/" + TableOf(r.entitled))["k"]; },
         [](Hostile& r) { r.entitled.Try(StartsTheTable(r, r.entitled)); },
         [](Hostile& r) {
             // The same start by the same player as in the attempt, only 2 minutes later.
             r.Wait(2min);
             r.entitled.Do(StartsTheTable(r, r.entitled));
         }},
        {"a start by a member who is not the master",
         [](Hostile& r) {
             CreateRoom(r.entitled);
             Join(r.hostile, 1);
         },
         [](Hostile& r) { return Lock(r); }, [](Hostile& r) { r.hostile.Try(StartMatch()); },
         [](Hostile& r) { r.entitled.Do(StartMatch()); }},
        {"a start while a seat is free",
         [](Hostile& r) {
             Gathering(r.entitled);
             // Leaves [host, hostile, "", robot], so seat 2 still stands in the way of a start.
             Join(r.hostile, 1);
         },
         [](Hostile& r) { return Lock(r); }, [](Hostile& r) { r.entitled.Try(StartMatch()); },
         [](Hostile& r) {
             Join(r.victim);
             r.victim.Do(JoinAndStart(r.victim, 2));
         }},
        {"an end of a match that is not running",
         [](Hostile& r) {
             CreateRoom(r.entitled, roomId, RealDeal(tavlo::RulesOf(r.options.title)));
             Join(r.hostile, 1);
         },
         [](Hostile& r) { return Lock(r); }, [](Hostile& r) { r.hostile.Try(FinishMatch()); },
         [](Hostile& r) {
             r.entitled.Do(StartMatch());
             r.hostile.Do(PlayToTheEnd(r.hostile, tavlo::RulesOf(r.options.title)));
         }},
        {"an end before the match is over", Playing, [](Hostile& r) { return Lock(r); },
         [](Hostile& r) {
             // Has the look of a finish, with "k" 1 and the seats emptied, but no hand has been
             // played.
             r.hostile.Try(InRoom(Emptied({{"k", 1}})));
         },
         [](Hostile& r) { r.victim.Do(LastHand(r)); }},
        {"an end that keeps the players in their seats", Playing, [](Hostile& r) { return Lock(r); },
         [](Hostile& r) {
             r.victim.Try(LastHand(r, {"p/0", "p/1", "p/2", "p/3"}));
         },
         [](Hostile& r) { r.victim.Do(LastHand(r)); }},
        {"an end that shuts a seat for good", Playing, [](Hostile& r) { return Lock(r); },
         [](Hostile& r) {
             // A single blank is not an empty string, so the seat would be neither held by a
             // player nor free for one.
             r.victim.Try(LastHand(r, {}, {{"p/1", " "}}));
         },
         [](Hostile& r) { r.victim.Do(LastHand(r)); }},
    };
}

}  // namespace tavlo::server
