#include "journeys/table_screen/screen_steps.h"

namespace tavlo {
namespace {

// A two-player match between Ann and نور, who reads Arabic.
class ReconnectJourney : public testing::Test {
protected:
    void SetUp() override {
        ann.prefs.SetInt("playerCount", 0);
        ann.Game().rooms.joiner.CreateRoom(false, {}, {});
        ann.WaitForScene("Game");
        noor.Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, Seat(2), StateOf(ann).room);
        noor.WaitForScene("Game");
        ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(noor).room->Running() && StateOf(noor).match; }));
        world.time.Wait(1);
    }
    // Where the match stands, as one player sees it.
    static std::pair<qint64, int> Standing(Player& player) {
        return {StateOf(player).match->h, StateOf(player).match->a};
    }

    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& noor = JoinOnline(world, {.handle = "نور", .prefs = {{"language", 1}}});
};

TEST_F(ReconnectJourney, AfterALostLinkAndARestartedServerBothAreBackInTheirSeats) {
    // The room drops Ann while her link is down; her rejoin fails at first, and the panel offers another.
    QObject::connect(
        &StateOf(ann), &TableState::ConnectionLost, &ann.Game(), [&] { ann.link->Cut(); }, Qt::SingleShotConnection);
    ann.link->Cut();
    const QString annId = ann.Game().account.GetUserId();
    ASSERT_TRUE(world.time.WaitUntil([&] { return !StateOf(noor).room->FindUser(annId); }));
    ann.link->Restore();
    ann.WaitFor("Connection Lost");
    ann.SavePicture("online/connection-lost");
    // The banners that came with the loss leave the whole panel readable.
    const auto onScreen = [](const Node& node) { return node.Item()->mapRectToScene(node.Item()->boundingRect()); };
    const std::vector<Node> banners = ann.FindAll("Banners/Banner");
    EXPECT_EQ(banners.size(), 3u);
    // The title lies in the card's column.
    const QRectF card = onScreen(Node(ann.Find("Connection Lost/title").Item()->parentItem()->parentItem()));
    for (const Node& banner : banners) EXPECT_FALSE(card.intersects(onScreen(banner)));
    ann.link->Restore();
    ASSERT_TRUE(world.time.WaitUntil([&] { return ann.device.Reachable(); }));
    ann.Tap("Connection Lost/reconnect");
    ann.WaitFor("HUD");
    world.time.Wait(1);
    EXPECT_EQ(ann.Game().rooms.seats.GetRealIndex(), Seat(0));

    // The server goes away for a while and comes back with the same tables.
    const auto before = Standing(noor);
    world.backend.Stop();
    world.time.Wait(5);
    world.backend.Start();
    ASSERT_TRUE(world.time.WaitUntil(
        [&] { return ann.device.Reachable() && noor.device.Reachable() && StateOf(ann).room && StateOf(noor).room; }));
    world.time.Wait(3);
    EXPECT_EQ(ann.Game().rooms.seats.GetRealIndex(), Seat(0));
    EXPECT_EQ(noor.Game().rooms.seats.GetRealIndex(), Seat(2));
    EXPECT_EQ(Standing(ann), Standing(noor));
    EXPECT_GE(Standing(noor), before);
}

}  // namespace
}  // namespace tavlo
