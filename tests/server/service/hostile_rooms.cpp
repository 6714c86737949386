/*
 * Tries forbidden changes to a room's members, seats, start and talk, and to a tournament's
 * register, each beside a rightful change to the same state. RoomHoles returns the cases as a
 * table: a title, a preparation, a reader of the state at stake, the attempt and its counterpart.
 * The helpers above it build the scenes on the rig, whose clients "hostile", "entitled", "victim"
 * and "third" play the parts. Attempts end in Try, which yields an error code, while steps that
 * have to succeed are as a rule sent with Do. Two tests at the end cover sequences: a registration
 * taken back, and who may hear a room's talk.
 */
#include "core/room_settings.h"
#include "server/base/values.h"
#include "server/operator.h"
#include "server/service/hostile.h"
#include "server/tournaments/bracket.h"

namespace tavlo::server {
namespace {

using namespace std::chrono_literals;
using namespace wire;

const QString cupId = "cup01";

// The room's settings "h", as its host chose them.
ValueMap Settings(void (*choose)(RoomSettings&)) {
    RoomSettings settings;
    choose(settings);
    return {{"h", settings.Pack()}};
}

void NoSpectators(RoomSettings& s) { s.spectators = false; }
void ByRequest(RoomSettings& s) { s.seatingPermissions = Seating::ByRequest; }
void PrivateByRequest(RoomSettings& s) {
    ByRequest(s);
    NoSpectators(s);
}
void FromRankC(RoomSettings& s) { s.minRank = 1; }
// Three levels appear in the entries below: 2 refuses even a phrase such as "t3|1|" with a handle,
// the default takes the phrase but refuses free text, and 0 takes free text.
void NoText(RoomSettings& s) { s.textChat = 2; }
void NoVoice(RoomSettings& s) { s.voiceChat = false; }
void NoEmoji(RoomSettings& s) { s.emoji = false; }
void HostStarts(RoomSettings& s) {
    s.seatingPermissions = Seating::Unlisted;
    s.autoStart = false;
}

Value Room(Hostile& rig, const QString& id = roomId) { return rig.Player().Node("r10/" + id); }
Value Members(Hostile& rig) { return Room(rig)["u"]; }
// As the host hears it.
Value Talk(Hostile& rig) { return rig.entitled.Node("c10/" + roomId); }

// A join as the game writes it, which may be refused.
ErrorCode TryJoin(RawClient& player, std::optional<int> seat = {}, const QString& id = roomId) {
    // Membership under "u" and the optional seat under "p" go into one update, so a refused seat
    // shows as a missing member too. With seat 1 the update gains "p/1"; without a seat the player
    // only watches.
    ValueMap update{{"u/" + player.id, ShortMap()}, {"t", Value::ServerTime()}};
    if (seat) update["p/" + QString::number(*seat)] = player.id;
    // The player's own "s/" entry is pointed at the room before the room update is tried. Only the
    // second write's code is returned, and nothing here takes the first one back after a refusal.
    player.Do(SetTree{"s/" + player.id, id});
    return player.Try(UpdateTree{"r10/" + id, update});
}

// Clears only the player's own "s/" entry. Neither "u" nor "p" of the room is written here, so the
// entries about coming back depend on what the service keeps of him.
void Leave(RawClient& player) { player.Do(SetTree{"s/" + player.id, {}}); }

// "third" hosts a room with these settings, in seat 0, with seat 1 free.
void Hosted(Hostile& rig, void (*choose)(RoomSettings&)) { CreateRoom(rig.third, roomId, Settings(choose)); }

void Ask(RawClient& player) { player.Do(UpdateTree{roomPath + "/w", {{player.id, With(ShortMap(), {{"w", 0}})}}}); }

// Moves a request from "w" 0, as Ask writes it, to 2. It touches that single field, so the request
// has to be there first.
void Accept(RawClient& master, const RawClient& player) {
    master.Do(UpdateTree{roomPath + "/w/" + player.id, {{"w", 2}}});
}

// The end of the ban is counted from the rig's clock. A span of 0h sets it to the present moment,
// which is how the entry about the banned host lifts a ban.
void Ban(Hostile& rig, const RawClient& player, std::chrono::hours span = 24h) {
    rig.Administrator().Do(Update(player.document(), {{"bannedUntil", rig.clock.UtcNow() + span}}));
}

// A tournament's table where nobody may watch: seat 0 is kept for "entitled", and the victim plays in the tournament,
// whose registration has a long while to run.
void PrivateCupTable(Hostile& rig) {
    // The time is stored as a negative number, so a later tournament sorts before an earlier one
    // when ordered by "t". Only the victim is listed under "u"; "entitled" gets his right to enter
    // from the reserved seat instead.
    rig.Seed("t10", cupId,
             ValueMap{{"i", cupId},
                      {"t", -ToUnixMs(rig.clock.UtcNow())},
                      {"tr", 0},
                      {"td", 1000},
                      {"tn", 30},
                      {"x", 4},
                      {"u", ValueMap{{rig.victim.id, ShortMap()}}}});
    const ValueMap reserved = With(ShortMap(), {{"i", rig.entitled.id}});
    rig.Seed("r10", cupTable, CupTable(reserved, Settings(NoSpectators).At("h")));
}

// Seeding restarts the service, so the player needs a new connection before he can write. No seat
// is passed: the two cup entries test entering the table, not sitting down.
ErrorCode EnterTheCup(Hostile& rig, const RawClient& player) { return TryJoin(rig.Reconnect(player), {}, cupTable); }

// An open tournament whose registration has begun.
QString OpenCup(Hostile& rig) {
    const QString cup = CreateTournament(rig.options.dataDir, {.name = "Cup", .places = 4});
    rig.Wait(2s);
    return cup;
}

QString CupOf(Hostile& rig) {
    // The entries' later steps are not handed the id that OpenCup returned, so it is read back as
    // the first tournament by "t". At least one has to exist, since the first element is taken
    // unconditionally.
    return rig.Player().Do(ReadTree{"t10", TreeQuery{.orderBy = "t", .limit = 1}}).AsMap().begin()->first;
}

UpdateTree Registration(Hostile& rig, const RawClient& player, std::int64_t count = 1) {
    // "c" is written as an absolute total, not as an increment, so the caller has to say what it
    // will be after this registration: 1 for the first player, 2 for the second.
    return UpdateTree{"t10/" + CupOf(rig), {{"u/" + player.id, With(ShortMap(), {{"k", player.id}})}, {"c", count}}};
}

// "entitled" hosts a full room that has not started, at which the victim sits and "hostile" watches.
void Waiting(Hostile& rig) {
    CreateRoom(rig.entitled);
    Join(rig.victim, 1);
    Join(rig.hostile);
}

// "entitled" hosts in seat 0, "hostile" sits in seat 1.
void Talking(Hostile& rig, void (*choose)(RoomSettings&)) {
    // The handle goes into the account and, below, into the member entry as well, because a line
    // of talk names its speaker: "t3|0|Host" is the host's own, and "t3|1|Host" borrows his name.
    rig.entitled.Do(Update(rig.entitled.document(), {{"handle", "Host"}, {"handleLower", "host"}}));
    CreateRoom(rig.entitled, roomId, With(Settings(choose), {{"u", ValueMap{{rig.entitled.id, ShortMap("Host")}}}}));
    Join(rig.hostile, 1);
}

void Defaults(RoomSettings&) {}

// Replaces the whole packed value under "h" and not one setting. With Defaults it therefore undoes
// whatever Talking chose, such as NoText or NoEmoji.
UpdateTree SettingsNow(void (*choose)(RoomSettings&)) { return InRoom(Settings(choose)); }

// The room's talk is a single node that the next message overwrites, so Talk sees just the latest
// one.
void Say(RawClient& player, const Value& said) { player.Do(SetTree{"c10/" + roomId, said}); }
void TrySay(RawClient& player, const Value& said) { player.Try(SetTree{"c10/" + roomId, said}); }
// Into the room's voice, which then owes him one notice of it, and the notice.
void JoinVoiceAndTell(RawClient& player) {
    player.Do(JoinVoice{roomId});
    Say(player, "v" + player.id);
}

}  // namespace

std::vector<Hole> RoomHoles() {
    const auto members = [](Hostile& r) { return Members(r); };
    return {
        // Joins without a seat, where nobody may simply watch.
        {"a stranger watching where nobody may", [](Hostile& r) { Hosted(r, NoSpectators); }, members,
         [](Hostile& r) { TryJoin(r.hostile); },
         [](Hostile& r) {
             Invite(r, r.third, r.entitled);
             Join(r.entitled);
         }},
        {"an invitation that the stranger wrote himself", [](Hostile& r) { Hosted(r, NoSpectators); }, members,
         [](Hostile& r) {
             // The inviter comes before the invited. Here "hostile" writes to the host, so the
             // only invitation he could point to is one of his own making, which must not open the
             // room.
             TryInvite(r, r.hostile, r.third);
             TryJoin(r.hostile);
         },
         [](Hostile& r) {
             Invite(r, r.third, r.entitled);
             Join(r.entitled);
         }},
        {"an invitation from one who is not at the table", [](Hostile& r) { Hosted(r, NoSpectators); }, members,
         [](Hostile& r) {
             TryInvite(r, r.victim, r.hostile);
             TryJoin(r.hostile);
         },
         [](Hostile& r) {
             Join(r.victim, 1);
             Invite(r, r.victim, r.entitled);
             Join(r.entitled);
         }},
        {"a stranger coming back to a seat that was never his",
         [](Hostile& r) {
             Hosted(r, NoSpectators);
             Join(r.entitled, 1);
             // Seat 1 was the last free one, so the match can start now. "entitled" then leaves in
             // the middle of it, and his return rests on the seat he held.
             r.third.Do(StartMatch());
             Leave(r.entitled);
         },
         members, [](Hostile& r) { TryJoin(r.hostile); }, [](Hostile& r) { Join(r.entitled); }},
        {"a stranger entering the host's room in his absence",
         [](Hostile& r) {
             Hosted(r, NoSpectators);
             Leave(r.third);
         },
         members, [](Hostile& r) { TryJoin(r.hostile); }, [](Hostile& r) { Join(r.third); }},
        {"a stranger whose request is not answered",
         [](Hostile& r) {
             Hosted(r, PrivateByRequest);
             Ask(r.entitled);
             Ask(r.hostile);
             Accept(r.third, r.entitled);
         },
         members, [](Hostile& r) { TryJoin(r.hostile); }, [](Hostile& r) { Join(r.entitled); }},
        {"a stranger coming back where he never was",
         [](Hostile& r) {
             Hosted(r, PrivateByRequest);
             Ask(r.entitled);
             Accept(r.third, r.entitled);
             r.entitled.Do(SetTree{"s/" + r.entitled.id, roomId});
             // Writes the join by hand so that the answered request is removed in the same update;
             // a null value deletes the node. After this his return can rest only on having been a
             // member, not on the acceptance.
             r.entitled.Do(InRoom({{"u/" + r.entitled.id, ShortMap()}, {"w/" + r.entitled.id, nullptr}}));
             Leave(r.entitled);
         },
         members, [](Hostile& r) { TryJoin(r.hostile); }, [](Hostile& r) { Join(r.entitled); }},
        {"a stranger at a tournament's table", PrivateCupTable, [](Hostile& r) { return Room(r, cupTable)["u"]; },
         [](Hostile& r) { EnterTheCup(r, r.hostile); }, [](Hostile& r) { EnterTheCup(r, r.entitled); }},
        {"a stranger watching a tournament's table", PrivateCupTable, [](Hostile& r) { return Room(r, cupTable)["u"]; },
         [](Hostile& r) { EnterTheCup(r, r.hostile); }, [](Hostile& r) { EnterTheCup(r, r.victim); }},

        // Joins that take a seat.
        {"a seat without a request where seating is by request", [](Hostile& r) { Hosted(r, ByRequest); }, members,
         [](Hostile& r) {
             Ask(r.hostile);
             TryJoin(r.hostile, 1);
         },
         [](Hostile& r) {
             Ask(r.entitled);
             Accept(r.third, r.entitled);
             Join(r.entitled, 1);
         }},
        {"a seat below the room's rank", [](Hostile& r) { Hosted(r, FromRankC); }, members,
         [](Hostile& r) { TryJoin(r.hostile, 1); },
         [](Hostile& r) {
             r.entitled.Do(Update(r.entitled.document(), {{"stars", 501}}));
             Join(r.entitled, 1);
         }},

        // Bans.
        {"a banned player sitting down",
         [](Hostile& r) {
             Hosted(r, Defaults);
             Join(r.hostile);
             Join(r.entitled);
             // The ban falls after both have joined, so membership is not in question and the
             // attempt is about taking seat 1 alone.
             Ban(r, r.hostile);
         },
         [](Hostile& r) { return Room(r)["p"]; },
         [](Hostile& r) {
             r.hostile.Try(InRoom({{"p/1", r.hostile.id}}));
         },
         [](Hostile& r) {
             r.entitled.Do(InRoom({{"p/1", r.entitled.id}}));
         }},
        {"a banned host starting the match",
         [](Hostile& r) {
             CreateRoom(r.hostile);
             Join(r.victim, 1);
             Ban(r, r.hostile);
         },
         [](Hostile& r) { return Room(r)["k"]; }, [](Hostile& r) { r.hostile.Try(StartMatch()); },
         [](Hostile& r) {
             Ban(r, r.hostile, 0h);
             r.hostile.Do(StartMatch());
         }},
        {"a banned player registering for a tournament",
         [](Hostile& r) {
             OpenCup(r);
             Ban(r, r.hostile);
         },
         [](Hostile& r) { return r.Player().Node("t10/" + CupOf(r))["u"]; },
         [](Hostile& r) { r.hostile.Try(Registration(r, r.hostile)); },
         [](Hostile& r) { r.entitled.Do(Registration(r, r.entitled)); }},

        // The lock, the lobby's order and the tournament's count move only as the game moves them.
        {"a waiting room dropped out of the lobby", Waiting, [](Hostile& r) { return Room(r)["q"]; },
         [](Hostile& r) {
             // A start writes "k" 2, "m" 1 and "q" 100 together. This entry and the next two try
             // pieces of it: "q" alone, "m" alone, and then "k" with "m" but no "q", which even
             // the host may not do.
             r.hostile.Try(InRoom({{"q", 100}}));
         },
         [](Hostile& r) { r.entitled.Do(StartMatch()); }},
        {"a match counted that has not started", Waiting, [](Hostile& r) { return Room(r)["m"]; },
         [](Hostile& r) {
             r.hostile.Try(InRoom({{"m", 1}}));
         },
         [](Hostile& r) { r.entitled.Do(StartMatch()); }},
        {"a start that keeps the room in the lobby", Waiting, [](Hostile& r) { return Room(r)["k"]; },
         [](Hostile& r) {
             r.entitled.Try(InRoom({{"k", 2}, {"m", 1}}));
         },
         [](Hostile& r) { r.entitled.Do(StartMatch()); }},
        {"a start by the last to sit where the host starts matches himself", [](Hostile& r) { Hosted(r, HostStarts); },
         [](Hostile& r) { return Room(r)["k"]; },
         [](Hostile& r) {
             // TryJoin cannot carry the start's fields, so the join is spelled out here with "k",
             // "m" and "q" added. It is the update that would be right in a room that starts by
             // itself.
             r.hostile.Do(SetTree{"s/" + r.hostile.id, roomId});
             r.hostile.Try(UpdateTree{roomPath,
                                      {{"u/" + r.hostile.id, ShortMap()},
                                       {"p/1", r.hostile.id},
                                       {"t", Value::ServerTime()},
                                       {"k", 2},
                                       {"m", 1},
                                       {"q", 100}}});
         },
         [](Hostile& r) {
             Join(r.hostile, 1);
             r.third.Do(StartMatch());
         }},
        {"a tournament's count made up", OpenCup, [](Hostile& r) { return r.Player().Node("t10/" + CupOf(r)); },
         [](Hostile& r) { r.hostile.Try(Registration(r, r.hostile, 999)); },
         [](Hostile& r) { r.entitled.Do(Registration(r, r.entitled)); }},

        // Table talk.
        {"a line under the host's handle", [](Hostile& r) { Talking(r, Defaults); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, "t3|1|Host"); }, [](Hostile& r) { Say(r.entitled, "t3|0|Host"); }},
        {"a line from the host's seat", [](Hostile& r) { Talking(r, Defaults); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, "t3|0|" + nameless); },
         [](Hostile& r) { Say(r.hostile, "t3|1|" + nameless); }},
        {"a line from a seat by one who watches",
         [](Hostile& r) {
             Talking(r, Defaults);
             Join(r.victim);
         },
         Talk, [](Hostile& r) { TrySay(r.victim, "t3|1|" + nameless); },
         [](Hostile& r) { Say(r.victim, "t3|-1|" + nameless); }},
        {"an emoji from the host's seat", [](Hostile& r) { Talking(r, Defaults); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, 2 * 32 + 0 * 4); }, [](Hostile& r) { Say(r.hostile, 2 * 32 + 1 * 4); }},
        {"an emoji where the host turned emoji off", [](Hostile& r) { Talking(r, NoEmoji); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, 2 * 32 + 1 * 4); },
         [](Hostile& r) {
             r.entitled.Do(SettingsNow(Defaults));
             Say(r.hostile, 2 * 32 + 1 * 4);
         }},
        {"a line where the host turned text chat off", [](Hostile& r) { Talking(r, NoText); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, "t3|1|" + nameless); },
         [](Hostile& r) {
             r.entitled.Do(SettingsNow(Defaults));
             Say(r.hostile, "t3|1|" + nameless);
         }},
        {"free text where the host offers only phrases", [](Hostile& r) { Talking(r, Defaults); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, "tgood luck|1|" + nameless); },
         [](Hostile& r) {
             r.entitled.Do(SettingsNow([](RoomSettings& s) { s.textChat = 0; }));
             Say(r.hostile, "tgood luck|1|" + nameless);
         }},
        {"a voice join announced for the host",
         [](Hostile& r) {
             Talking(r, Defaults);
             r.entitled.Do(JoinVoice{roomId});
         },
         Talk, [](Hostile& r) { TrySay(r.hostile, "v" + r.entitled.id); },
         [](Hostile& r) { Say(r.entitled, "v" + r.entitled.id); }},
        {"a voice join where the host turned voice off", [](Hostile& r) { Talking(r, NoVoice); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, "v" + r.hostile.id); },
         [](Hostile& r) {
             r.entitled.Do(SettingsNow(Defaults));
             JoinVoiceAndTell(r.hostile);
         }},
        // Each notice shows a banner at every seat, so a join is told once, and only a join that the voice saw.
        {"a voice join announced without one", [](Hostile& r) { Talking(r, Defaults); }, Talk,
         [](Hostile& r) { TrySay(r.hostile, "v" + r.hostile.id); }, [](Hostile& r) { JoinVoiceAndTell(r.hostile); }},
        {"a voice join announced twice",
         [](Hostile& r) {
             Talking(r, Defaults);
             JoinVoiceAndTell(r.hostile);
             // Puts another message into the node between the two notices. Without it a repeated
             // "v" would equal what is already there, and Talk could not show whether it was
             // taken.
             Say(r.hostile, "t3|1|" + nameless);
         },
         Talk, [](Hostile& r) { TrySay(r.hostile, "v" + r.hostile.id); },
         [](Hostile& r) {
             r.hostile.Do(LeaveVoice{});
             JoinVoiceAndTell(r.hostile);
         }},
        {"a voice join announced after leaving the voice",
         [](Hostile& r) {
             Talking(r, Defaults);
             // Joins and leaves without telling, so a notice was owed for a moment; leaving must
             // cancel it.
             r.hostile.Do(JoinVoice{roomId});
             r.hostile.Do(LeaveVoice{});
         },
         Talk, [](Hostile& r) { TrySay(r.hostile, "v" + r.hostile.id); },
         [](Hostile& r) { JoinVoiceAndTell(r.hostile); }},
    };
}

// A registration whose fee could not be paid is taken back with the count read before it, which others' registrations
// may have passed meanwhile.
TEST(TournamentCount, LetsAFailedFeeTakeBackItsRegistration) {
    Hostile rig;
    const QString cup = OpenCup(rig);
    rig.entitled.Do(Registration(rig, rig.entitled, 1));
    rig.third.Do(Registration(rig, rig.third, 2));
    rig.entitled.Do(UpdateTree{"t10/" + cup, {{"u/" + rig.entitled.id, nullptr}, {"c", 1}}});
    const Value tournament = rig.Player().Node("t10/" + cup);
    EXPECT_TRUE(tournament["u"][rig.entitled.id].IsNull());
    EXPECT_FALSE(tournament["u"][rig.third.id].IsNull());
    // With one player left, the next registration makes 2, so 4 is refused: the leeway for taking
    // back does not extend to registering.
    EXPECT_EQ(rig.hostile.Try(Registration(rig, rig.hostile, 4)), ErrorCode::Denied);
}

// What is said at a table where nobody may watch reaches only those who were let in.
TEST(TableTalk, IsHeardOnlyByTheMembers) {
    Hostile rig;
    CreateRoom(rig.third, roomId, Settings(NoSpectators));
    rig.third.Do(SetTree{"c10/" + roomId, "t3|0|" + nameless});
    EXPECT_EQ(TryJoin(rig.hostile), ErrorCode::Denied);
    EXPECT_EQ(rig.hostile.Try(ReadTree{"c10/" + roomId}), ErrorCode::Denied);
    // A single read and a lasting subscription are separate requests, so both are checked.
    EXPECT_EQ(rig.hostile.Try(ListenToTree{"c10/" + roomId}), ErrorCode::Denied);

    Invite(rig, rig.third, rig.entitled);
    Join(rig.entitled);
    EXPECT_EQ(rig.entitled.Node("c10/" + roomId), "t3|0|" + nameless);
}

}  // namespace tavlo::server
