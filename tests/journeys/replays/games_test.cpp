#include "journeys/table_screen/screen_steps.h"
#include "rooms/hand_history.h"

namespace tavlo {
namespace {

struct Title {
    Project project;
    std::map<QString, int> settings;
};

// Every game keeps its online matches, and plays them back to where they ended.
class EachGame : public testing::TestWithParam<Title> {
protected:
    World world{GetParam().project};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& bob = JoinOnline(world, {.handle = "Bob"});
};

TEST_P(EachGame, ReplaysAnOnlineMatchToItsLastActionWithItsScores) {
    for (const auto& [name, value] : GetParam().settings) ann.prefs.SetInt(name, value);
    RoomController& host = ann.Game().rooms;
    host.joiner.CreateRoom(false, {}, {});
    ann.WaitForScene("Game");
    world.time.Wait(0.5);
    for (const Seat seat : {Seat(1), Seat(3)}) {
        if (!host.state.room->Excluded(host.context.rules, seat)) host.management.UpdateSeat(seat, robotSeat);
        world.time.Wait(0.5);
    }
    bob.Game().rooms.joiner.JoinRoom(host.state.room->id, Seat(2), host.state.room);
    bob.WaitForScene("Game");
    world.time.Wait(0.5);
    const QString historyId = HistoryId(*host.state.room, *host.state.match);
    PlayToTheEnd(world, {&ann, &bob});
    const std::vector<int> played = host.state.match->scores;
    world.time.Wait(4);

    ann.Tap("End/quit");
    ann.WaitForScene("MainMenu");
    ann.Tap("Main/Extra");
    ann.Tap("Extra/Recordings");
    ann.Tap("Recordings/entries/" + historyId);
    ann.WaitFor("PlaybackControls");
    Playback& playback = ScreenOf(ann).playback;
    ASSERT_TRUE(world.time.WaitUntil([&] { return playback.property("showsPlay").toBool(); }, 1800));
    EXPECT_TRUE(StateOf(ann).match->Over(false));
    EXPECT_EQ(StateOf(ann).match->scores, played);

    // Into the first hand and back out to the last.
    const int last = playback.property("position").toInt();
    playback.Drag(1);
    world.time.Wait(1);
    EXPECT_EQ(StateOf(ann).match->h, 0);
    EXPECT_TRUE(ScreenOf(ann).table->Displays(*StateOf(ann).match));
    playback.Drag(last - 1);
    world.time.Wait(1);
    EXPECT_TRUE(ScreenOf(ann).table->Displays(*StateOf(ann).match));
    EXPECT_GT(StateOf(ann).match->h, 0);
}

INSTANTIATE_TEST_SUITE_P(Titles, EachGame,
                         testing::Values(Title{Project::Zamrok, {{"playerCount", 0}, {"elimination", 0}}},
                                         Title{Project::Whist, {{"hand_limit", 2}}},
                                         Title{Project::Hearts, {{"hand_limit", 2}, {"score_limit", 8}}},
                                         Title{Project::Dominoes, {{"playerCount", 0}, {"hand_limit", 2}}}),
                         [](const auto& info) {
                             return ProjectSelector(info.param.project).productName().toStdString();
                         });

}  // namespace
}  // namespace tavlo
