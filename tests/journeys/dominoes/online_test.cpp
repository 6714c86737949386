#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

#include "app/client.h"
#include "games/dominoes/rules/robot.h"
#include "games/dominoes/rules/turns.h"
#include "journeys/dominoes/player/dominoes_player.h"
#include "support/printers.h"

namespace tavlo::dominoes {
namespace {

// Whether the robot, playing for the seat on turn, would make the next seat pass.
bool ForcesAPass(const DominoesMatch& match) {
    const Turn turn = PlayTurn(match, GetMove(match.tiles[match.turn], match.middles).value());
    return turn.actions.size() == 2 && !turn.after->RoundOver();
}

// All of them known to the server as present, the host opens a table and each guest sits down at his seat in turn.
RoomController& OpenTable(World& world, const std::vector<DominoesPlayer*>& present, DominoesPlayer& host,
                          const std::vector<std::pair<DominoesPlayer*, Seat>>& guests) {
    world.time.Wait(1);
    for (const DominoesPlayer* one : present) one->player.Game().rooms.presence.AttachPresenceCheck();
    world.time.Wait(1);
    RoomController& rooms = host.player.Game().rooms;
    rooms.joiner.CreateRoom(false, {}, {});
    host.player.WaitForScene("Game");
    for (const auto& [guest, seat] : guests) {
        guest->player.Game().rooms.joiner.JoinRoom(rooms.state.room->id, seat, rooms.state.room);
        guest->player.WaitForScene("Game");
        world.time.Wait(0.5);
    }
    return rooms;
}

TEST(DominoesOnline, ATimeOutBeforeAnAutomaticPassFlagsOnlyTheLatePlayer) {
    World world(Project::Dominoes);
    DominoesPlayer ann(world, {.handle = "Ann", .prefs = {{"playerCount", 1}, {"hand_limit", 3}}});
    DominoesPlayer bob(world, {.handle = "Bob"});
    DominoesPlayer lina(world, {.handle = "Lina", .culture = "ar_JO"});
    DominoesPlayer eve(world, {.handle = "Eve"});
    std::vector players{&ann, &bob, &lina};
    RoomController& host = OpenTable(world, {&ann, &bob, &lina, &eve}, ann, {{&bob, Seat(1)}, {&lina, Seat(3)}});

    const auto isLate = [](const DominoesPlayer* one) { return one->CanMove() && ForcesAPass(one->Live()); };
    ASSERT_TRUE(PlayUntil(world, players, [&] { return std::ranges::any_of(players, isLate); }));
    DominoesPlayer& late = **std::ranges::find_if(players, isLate);
    const Seat lateSeat = late.Live().turn;

    // A spectator who arrives now finds the same line, and no hand to look into.
    eve.player.Game().rooms.joiner.JoinRoom(host.state.room->id, Seat::None());
    eve.player.WaitForScene("Game");
    eve.player.SavePicture("dominoes/spectator");
    for (const End end : {End::Left, End::Right}) EXPECT_EQ(eve.PlaceOf(end), late.PlaceOf(end));
    for (const Node& hand : eve.player.Find("GRAPHICS").Find("tiles").Children())
        for (const Node& tile : hand.Children()) EXPECT_FALSE(tile.Get("faceUp").toBool());

    // Without a connection, a tile let go over its end goes back, and nothing is written.
    const Move move = *GetMove(late.Hand(), late.Live().middles);
    const Node held = late.TileInHand(move.tile);
    const QPointF home = held.Position();
    const int state = late.Live().GetHashCode();
    late.player.Press(held);
    late.player.DragTo(late.PlaceOf(move.end));
    ASSERT_TRUE(late.Guide());
    late.player.device.SetReachable(false);
    late.player.Release();
    world.time.Wait(0.5);
    EXPECT_FALSE(late.Guide());
    EXPECT_LT(QLineF(held.Position(), home).length(), 1);
    EXPECT_EQ(late.Live().GetHashCode(), state);
    late.player.device.SetReachable(true);

    // The time runs out with a tile in the air.
    world.time.Wait(1);
    late.player.Press(late.TileInHand(move.tile));
    late.player.DragTo(late.PlaceOf(move.end));
    late.player.SavePicture("dominoes/online");
    ASSERT_TRUE(late.Guide());
    ASSERT_TRUE(world.time.WaitUntil([&] { return late.Shown()->action == Event::Pass; }, 20));
    EXPECT_FALSE(late.Guide());
    late.player.Release();

    for (const DominoesPlayer* one : players)
        for (const Seat seat : allSeats) EXPECT_EQ(one->Live().inactivePlayers[seat], seat == lateSeat) << seat.Index();

    const std::vector everybody{&ann, &bob, &lina, &eve};
    std::erase(players, &late);
    ASSERT_TRUE(PlayUntil(world, players, [&] { return std::ranges::all_of(everybody, &DominoesPlayer::SeesEnd); }));
    ann.player.SavePicture("dominoes/end-online");
    eve.player.SavePicture("dominoes/end-spectator");
    EXPECT_TRUE(eve.player.Text("End").contains(QRegularExpression("Won!|Saaimah!")));
}

// Four at four tables: the one who is to open hands it on, and the partner, offered the same, opens.
TEST(DominoesOnline, TheOpeningIsHandedToThePartnerAtEveryTable) {
    World world(Project::Dominoes);
    DominoesPlayer ann(world, {.handle = "Ann", .prefs = {{"playerCount", 2}}});
    DominoesPlayer bob(world, {.handle = "Bob"});
    DominoesPlayer lina(world, {.handle = "Lina", .culture = "ar_JO"});
    DominoesPlayer sam(world, {.handle = "Sam"});
    const std::vector players{&ann, &bob, &lina, &sam};
    OpenTable(world, players, ann, {{&bob, Seat(1)}, {&lina, Seat(2)}, {&sam, Seat(3)}});

    const auto offered = [](const DominoesPlayer* one) { return one->CanMove() && CanPassOpening(one->Live()); };
    ASSERT_TRUE(PlayUntil(world, players, [&] { return std::ranges::any_of(players, offered); }));
    DominoesPlayer& opener = **std::ranges::find_if(players, offered);
    const Seat from = opener.Live().turn;
    DominoesPlayer& partner = *players[from.Partner().Index()];
    opener.player.WaitFor("passTurn/yes");
    opener.player.SavePicture("dominoes/offer-online");
    opener.player.Tap("passTurn/yes");

    // Each table marks the seat that handed it on, for a moment.
    const auto marksTheHandOver = [&](const DominoesPlayer* one) {
        const int position = one->player.Game().rooms.seats.FixTurn(from);
        return one->Shown()->action == Event::PassTurn && one->player.Sees(QString("passes/%1").arg(position));
    };
    std::set<const DominoesPlayer*> marked;
    EXPECT_TRUE(world.time.WaitUntil(
        [&] {
            std::ranges::copy_if(players, std::inserter(marked, marked.end()), marksTheHandOver);
            return marked.size() == players.size();
        },
        2))
        << marked.size();
    for (const DominoesPlayer* one : players) EXPECT_EQ(one->Live().turn, from.Partner());

    ASSERT_TRUE(world.time.WaitUntil([&] { return offered(&partner); }, 2));
    partner.player.Tap("passTurn/no");
    EXPECT_FALSE(partner.player.Sees("passTurn"));
    partner.TakeTurn();
    for (const DominoesPlayer* one : players) {
        EXPECT_TRUE(world.time.WaitUntil([&] { return one->Shown()->action == Event::Play; }, 2));
        EXPECT_EQ(one->Shown()->PrevTurn(), from.Partner());
        for (const Seat seat : allSeats) EXPECT_FALSE(one->Live().inactivePlayers[seat]);
    }
}

// Two newcomers finish a match, go on from the end panel and sit down again, which starts the next match. Its first
// hand was dealt by the write that ended the last one, and read as that match's until then, with the last hand's
// winner to open: each table must now show the new match's opener on turn, and let him, and only him, move.
TEST(DominoesOnline, BothTablesAgreeWhoOpensTheNextMatchAfterContinuing) {
    World world(Project::Dominoes);
    DominoesPlayer ann(world, {.handle = "Ann", .prefs = {{"playerCount", 0}, {"hand_limit", 3}}});
    DominoesPlayer bob(world, {.handle = "Bob", .prefs = {{"language", 1}}});
    const std::vector players{&ann, &bob};
    OpenTable(world, players, ann, {{&bob, Seat(2)}});
    ASSERT_TRUE(PlayUntil(world, players, [&] { return std::ranges::all_of(players, &DominoesPlayer::SeesEnd); }));
    world.time.Wait(4);

    for (DominoesPlayer* one : players) {
        one->player.Tap("End/continue");
        one->player.WaitFor("HUD");
    }
    for (const auto& [one, seat] : {std::pair(&ann, Seat(0)), std::pair(&bob, Seat(2))})
        one->player.Tap(QString("PlayerTags/plr%1").arg(one->player.Game().rooms.seats.FixTurn(seat)));
    const auto started = [](const DominoesPlayer* one) {
        return one->player.Game().rooms.state.room->Running() && one->Live().curMatch == 2 && one->Shown();
    };
    ASSERT_TRUE(world.time.WaitUntil([&] { return std::ranges::all_of(players, started); }));
    world.time.Wait(2);

    const Seat opener = ann.Live().turn;
    for (const DominoesPlayer* one : players) {
        const SeatMap& seats = one->player.Game().rooms.seats;
        EXPECT_EQ(one->Live().turn, opener);
        EXPECT_EQ(one->Shown()->turn, opener);
        for (const Seat seat : {Seat(0), Seat(2)})
            EXPECT_EQ(one->player.Sees(QString("PlayerTags/plr%1/glow").arg(seats.FixTurn(seat))), seat == opener)
                << seat.Index();
        EXPECT_EQ(one->CanMove(), seats.GetRealIndex() == opener);
    }
    ann.player.SavePicture("dominoes/next-match");
    bob.player.SavePicture("dominoes/next-match-arabic");
    DominoesPlayer& onTurn = opener == Seat(0) ? ann : bob;
    const int before = onTurn.Live().GetHashCode();
    onTurn.TakeTurn();
    for (const DominoesPlayer* one : players)
        EXPECT_TRUE(world.time.WaitUntil([&] { return one->Shown()->GetHashCode() != before; }, 2));
}

}  // namespace
}  // namespace tavlo::dominoes
