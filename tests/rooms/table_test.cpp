/*
 * Plays whole tables between guests who share one test backend and one virtual clock. What a guest
 * writes reaches the others only as the clock moves, so the tests settle after a step before they
 * look at its effect. Turns are played by the robot logic in a guest's name. The results are then
 * read from each guest's table state and from the stored documents, which must agree on who
 * played, who left and what was counted.
 */
#include "core/calendar.h"
#include "rooms/fake_rules.h"
#include "rooms/guest.h"
#include "rooms/logic_controller.h"

namespace tavlo {
namespace {

// The hook for achievements at the end of a match does nothing here, so these tests need none of
// that bookkeeping.
struct Logic : LogicController {
    using LogicController::LogicController;
    void CalculateMatchEndAchivs(const Match&) override {}
};

// The controller is new at each call, so whatever has to last from one turn to the next must live
// in the guest's rooms.
void PlayTurn(Guest& guest) { Logic(guest.rooms).RobotTurn(false, -1); }

TEST_F(RoomsTest, TwoQuickMatchesMeetAndEachSeesTheTableFromTheirSeat) {
    SeatBoth();
    EXPECT_EQ(ann.state.room->id, bob.state.room->id);
    EXPECT_TRUE(ann.rooms.management.IsMaster());
    EXPECT_FALSE(bob.rooms.management.IsMaster());
    const SeatMap& seats = bob.rooms.seats;
    EXPECT_EQ(seats.FixTurn(seats.GetRealIndex()), 0);
    // Turning a seat into a place and back must give the same seat, or a tap would act on another
    // player's seat.
    for (const Seat seat : allSeats) EXPECT_EQ(seats.UnFixTurn(seats.FixTurn(seat)), seat);

    // Ann hosts, so when she leaves, the role of master has to pass to Bob or nobody could manage
    // the table.
    ann.rooms.joiner.LeaveRoom();
    Settle();
    EXPECT_TRUE(bob.rooms.management.IsMaster());
}

TEST_F(RoomsTest, RacingWritersFinishAMatchThatCountsOnceAndReplays) {
    SeatBoth();
    int actionsSeen = 0;
    for (int turn = 0; ann.state.room->Running(); ++turn) {
        // A match that gets stuck fails here instead of looping forever.
        ASSERT_LT(turn, 500);
        // All three calls come before the clock moves, so they start from the same known state,
        // and Ann writes a second time before her first answer is back. However the writes
        // interleave, both guests must hold the same snapshot afterwards.
        for (Guest* guest : {&ann, &bob, &ann}) PlayTurn(*guest);
        Settle();
        ASSERT_EQ(ann.state.snapshot, bob.state.snapshot);
        ++actionsSeen;
    }
    for (Guest* guest : {&ann, &bob}) EXPECT_EQ(Stored(*guest, guest->player.document()).At("totalMatches"), 1);
    EXPECT_TRUE(ann.state.room->ClearedByFinish());
    // The finish has emptied the seats of the room, so Bob's seat can only come from the cached
    // ones that were noted while the match ran.
    EXPECT_EQ(bob.rooms.seats.GetGraphicalIndex(), SeatOf(bob.state.cachedSeats, bob.player.id()));

    const QString historyId = ann.state.room->id + "1";
    const ValueMap stored = Stored(bob, {"Histories", historyId});
    const int total = stored.At("history")["c"].AsInt();
    // This counts the rounds of the loop and not the entries written, so it serves only as a lower
    // bound.
    EXPECT_GT(total, actionsSeen);
    // The live table and the playback show through the same table state, so Bob leaves the one
    // before he opens the other.
    bob.rooms.joiner.LeaveRoom();
    bob.rooms.history.Watch(std::make_shared<Room>(historyId, stored, clock.UtcNow()), Seat(0));
    // Going from the last entry to the first and back shows that a snapshot can be built for any
    // pointer, not only by stepping forward.
    for (const int pointer : {total - 1, 0, total - 1}) {
        bob.state.OnMatchChanged(bob.rooms.history.SnapshotFromHistory(pointer));
        EXPECT_EQ(bob.state.match->Over(true), pointer > 0);
    }
    // The hand number has already moved past the last hand, so that hand's summary is under h - 1.
    EXPECT_EQ(bob.state.match->CreateSummary(), ann.state.snapshot.At(QString::number(ann.state.match->h - 1)));
}

TEST_F(RoomsTest, EveryHandOfAFinishedMatchKeepsWhoSatWhereAsItsPlayersSawIt) {
    SeatBoth();
    // What the table screen notes of the seats, as each hand begins: each holder's short map and id.
    ValueMap seated;
    for (const Seat seat : allSeats) {
        // Taking the reference creates the entry, so an empty seat is kept as a null under its
        // number instead of being left out.
        Value& noted = seated[QString::number(seat.Index())];
        if (const UserPtr& user = ann.state.room->seats[seat]) {
            ValueMap entry = user->ShortDict();
            entry["i"] = user->id;
            noted = std::move(entry);
        }
    }
    const ValueMap seats{{"0", seated}};
    // Either guest may be the one whose write finishes the match and stores its history, so both
    // need the same notes.
    for (Guest* guest : {&ann, &bob}) guest->state.seatUpdateHistory = seats;
    for (int turn = 0; ann.state.room->Running(); ++turn) {
        ASSERT_LT(turn, 500);
        PlayTurn(turn % 2 == 0 ? ann : bob);
        Settle();
    }
    clock.Advance(Seconds(10));

    const ValueMap history = Stored(bob, {"Histories", ann.state.room->id + "1"}).At("history").AsMap();
    int hands = 0;
    // Hands are stored under consecutive numbers from 0, and the loop ends at the first number
    // that is missing. Without the check after it, a history with no hands would pass.
    for (; history.Contains(QString::number(hands)); ++hands) {
        EXPECT_EQ(history.Get("s" + QString::number(hands)), seats) << "hand " << hands;
    }
    EXPECT_GE(hands, 1);
}

TEST_F(RoomsTest, AMoveCarriesTheWritersPingAndFlagsTheSeatItWasPlayedFor) {
    SeatBoth();
    Guest eve(backend, clock, 3);
    eve.rooms.joiner.JoinRoom(ann.state.room->id, Seat::None());
    Settle();
    ASSERT_TRUE(eve.state.room);

    Random random(4);
    const Turn turn = RulesOf(Project::Dominoes).RobotTurn(*ann.state.match, {}, random);
    // The seat given here is fixed at 1, whoever writes the move. The flag must follow this seat,
    // while the ping goes under the writer's own.
    const Move move{turn.actions, Seat(1)};
    const ValueMap seated = ann.rooms.writer.CreateUpdateDict(move);
    EXPECT_EQ(seated.Get("i/1"), true);
    EXPECT_EQ(seated.Get(SeatKey("n", ann.rooms.seats.GetRealIndex())), ann.rooms.time.ping());
    // The counter has to grow with each write, so that a newer state can be told from an older
    // one.
    EXPECT_GT(seated.At("c").AsInteger(), ann.state.room->c);
    const ValueMap watched = eve.rooms.writer.CreateUpdateDict(move);
    // Eve only watches and has no seat of her own to file a ping under.
    EXPECT_FALSE(std::ranges::any_of(watched, [](const auto& entry) { return entry.first.startsWith("n/"); }));
}

TEST_F(RoomsTest, APlayerWhoLeavesPaysThePenalty) {
    SeatBoth();
    bob.rooms.joiner.LeaveRoom();
    for (int turn = 0; turn < 500 && ann.state.room->Running(); ++turn) {
        Settle();
        // Settling may have ended the match, so its state is checked again before Ann plays.
        if (ann.state.room->Running()) PlayTurn(ann);
    }
    const Value leaver = Stored(bob, bob.player.document());
    EXPECT_EQ(leaver["leaves"], 1);
    EXPECT_EQ(leaver["stars"], -6);
    // The key is worked out after the match, yet the leave was counted earlier. The loop moves the
    // clock by at most 500 seconds, which keeps both in the same week unless a week ends in
    // between.
    EXPECT_EQ(leaver["leavesWeekly2025"][WeekKey(clock.UtcNow())], 1);
}

// Bob goes; Ann frees his seat and Eve, who watched, plays it to the end. Bob pays for leaving all the same, and Eve is
// counted as the seat's player.
TEST_F(RoomsTest, ALeaverWhoseSeatGoesToAnotherStillPaysAndTheNewcomerIsCounted) {
    SeatBoth();
    Guest eve(backend, clock, 3);
    eve.rooms.joiner.JoinRoom(ann.state.room->id, Seat::None());
    Settle();
    // Noted before Bob goes, because afterwards he has no seat to ask for.
    const Seat seat = bob.rooms.seats.GetRealIndex();
    bob.rooms.joiner.LeaveRoom();
    Settle();
    ASSERT_TRUE(eve.state.room->absent[seat]);
    ASSERT_FALSE(eve.state.room->absent[seat]->handle.isEmpty()) << "he was known before he went";
    // The steps depend on each other: the absent player still holds the seat until the master
    // frees it, and only then can Eve take it. Each one must settle before the next guest acts on
    // it.
    ann.rooms.management.UpdateSeat(seat, freeSeat);
    Settle();
    ASSERT_FALSE(eve.state.room->Holder(seat));
    eve.rooms.management.UpdateSeat(seat, eve.player.id());
    Settle();
    ASSERT_TRUE(ann.state.room->seats[seat] && ann.state.room->seats[seat]->id == eve.player.id());

    for (int turn = 0; turn < 500 && ann.state.room->Running(); ++turn) {
        Settle();
        if (!ann.state.room->Running()) break;
        // Eve now answers for Bob's old seat, and Ann plays whenever another seat is on turn.
        PlayTurn(ann.state.match->turn == seat ? eve : ann);
    }
    ASSERT_FALSE(ann.state.room->Running());
    const Value leaver = Stored(bob, bob.player.document());
    EXPECT_EQ(leaver["leaves"], 1);
    EXPECT_EQ(leaver["stars"], -6);
    const Value newcomer = Stored(eve, eve.player.document());
    EXPECT_EQ(newcomer["totalMatches"], 1);
    // Null means that the field was never written, which is stricter than a count of zero.
    EXPECT_TRUE(newcomer["leaves"].IsNull());
    EXPECT_EQ(Stored(ann, ann.player.document())["totalMatches"], 1);
}

TEST_F(RoomsTest, ASlowLinkLowersThePingAndALostOneIsReported) {
    SeatBoth();
    // Whoever is on turn, his time runs out, so that Ann may play it.
    clock.Advance(Seconds(30));
    // The delay applies each way, so the round trip takes 1.2 seconds. That falls in the band from
    // 1 to 2 seconds, which is level 1, and the server time is off by a single delay of 0.6.
    ann.player.link().SetDelay(Seconds(0.6));
    PlayTurn(ann);
    clock.Advance(Seconds(2));
    EXPECT_EQ(ann.rooms.time.ping(), 1);
    EXPECT_EQ(ann.rooms.time.serverTimeOffset(), Seconds(0.6));

    bool lost = false;
    QObject::connect(&bob.state, &TableState::ConnectionLost, [&] { lost = true; });
    bob.player.link().Break();
    ASSERT_TRUE(clock.AdvanceUntil([&] { return lost; }));
    // He asks for no seat, but his old one is still in his name, so he is seated again.
    bob.rooms.joiner.JoinRoom(bob.state.cachedRoomId, Seat::None());
    Settle();
    EXPECT_TRUE(bob.rooms.seats.GetRealIndex().IsValid());
}

TEST_F(RoomsTest, ThePingFollowsTheRoundTripAndTheServerTimeNeedsATable) {
    ServerTime& time = ann.rooms.time;
    clock.Advance(Seconds(10));
    // Each limit belongs to the worse level: 0.49 still gives 3, while 0.5 already gives 2.
    const std::vector<std::pair<double, int>> levels{{0.49, 3}, {0.5, 2}, {0.99, 2}, {1.0, 1}, {1.99, 1}, {2.0, 0}};
    for (const auto& [trip, level] : levels) {
        time.UpdatePing({clock.Now() - Seconds(trip), clock.UtcNow()});
        EXPECT_EQ(time.ping(), level) << trip;
    }

    // Online but without a table there is no server timestamp to go by, so one call returns the
    // minimum and the other falls back on the leaderboard's time. Offline, the device's own clock
    // serves.
    ann.state.online = true;
    EXPECT_EQ(time.CurrentTimestamp(), Instant::min());
    EXPECT_EQ(time.GetServerTime(), ann.account.leaderboardTime());
    ann.state.online = false;
    EXPECT_EQ(time.CurrentTimestamp(), clock.UtcNow());
    EXPECT_EQ(time.GetCalibratedTime(), clock.UtcNow());
}

TEST_F(RoomsTest, ARequestIsAnsweredThroughTheLobby) {
    ann.prefs.SetInt("seatingPermissions", static_cast<int>(Seating::ByRequest));
    ann.rooms.joiner.CreateRoom(false, {}, {});
    std::vector<RoomPtr> lobby;
    // Connected before listening starts, so that the first list is not missed. Each change
    // replaces the whole list, and the checks below therefore read the latest rooms.
    QObject::connect(&bob.rooms.listings, &Listings::LobbyChanged, [&](const auto& rooms) { lobby = rooms; });
    ASSERT_TRUE(bob.rooms.listings.ListenToLobby());
    Settle();
    ASSERT_EQ(lobby.size(), 1u);
    bob.rooms.management.SendJoinRequest(lobby[0]->id);
    Settle();
    EXPECT_FALSE(lobby[0]->HasPermission(bob.player.id()));
    ann.rooms.management.AcceptJoinRequest(lobby[0]->id, bob.player.id());
    Settle();
    EXPECT_TRUE(lobby[0]->HasPermission(bob.player.id()));
}

TEST_F(RoomsTest, AJoinThatFailsLeavesNoCurrentTable) {
    // An empty id, one with path characters and a well-formed one without a room must all report
    // an error and leave the player's record of his current table empty.
    for (const QString id : {"", "../o", "NoSuchRoom"}) {
        EXPECT_TRUE(
            backend.Await<QString>([&](auto done) { ann.rooms.joiner.JoinRoom(id, Seat::None(), {}, done); }).error);
        EXPECT_TRUE(backend.Await<Value>([&](auto done) { ann.player->realtime.Read("s/" + ann.player.id(), done); })
                        .result.IsNull());
    }
}

TEST_F(RoomsTest, OfflineNeedsNoAccountAndSurvivesARefusedMove) {
    ann.account.SetUserId({});
    ann.rooms.offlineTable.Start();
    const ValueMap dealt = ann.state.snapshot;
    ann.rooms.writer.UpdateMatch({{Action("not a deal")}});
    EXPECT_EQ(ann.state.snapshot, dealt);
    // Nothing listens to a table against robots, so a change that is no move goes nowhere and is never answered.
    bool answered = false;
    ann.rooms.writer.UpdateRoom({{"k", 1}}, {&ann.state, [&](const Error&) { answered = true; }});
    Settle();
    EXPECT_FALSE(answered);
    EXPECT_EQ(ann.state.snapshot, dealt);

    ann.account.SetUserId(ann.player.id());
    // Signing in while the offline table is open must not cost the player his place: he stays in
    // the first seat.
    ann.account.SetMyAccount(User::FromShortMap(ann.player.id()), clock.UtcNow());
    EXPECT_EQ(ann.rooms.seats.GetRealIndex(), Seat(0));
    // No settling is needed between turns, since a table against robots applies its moves at once.
    for (int turn = 0; turn < 500 && ann.state.match->m == 1; ++turn) PlayTurn(ann);
    EXPECT_EQ(ann.state.match->m, 2);
}

TEST_F(RoomsTest, AnOfflineTableThatCannotBeDealtLeavesNoTableBehind) {
    FakeRules rules;
    rules.refusesDeals = true;
    Guest carl(backend, clock, 3, rules);
    // The error reaches the caller, and neither a room nor a match may remain, or the rest of the
    // program would take the half-made table for a real one.
    EXPECT_THROW(carl.rooms.offlineTable.Start(), DecodeError);
    EXPECT_EQ(carl.state.room, nullptr);
    EXPECT_EQ(carl.state.match, nullptr);
}

}  // namespace
}  // namespace tavlo
