/*
 * Plays an online match to its end in four projects, then opens it from the history and checks
 * that the replay reaches the same scores and can be dragged back and forth. Each case is a Title,
 * whose settings go into Ann's preferences before she opens the room; Bob joins her, and Cy only
 * looks at the lobby. ExpectSettingsShown serves the lobby row and the history row alike, so both
 * are held to the same settings. A separate test covers how Zamrok's highest threshold is written.
 */
#include "journeys/table_screen/screen_steps.h"
#include "rooms/hand_history.h"

namespace tavlo {
namespace {

struct Title {
    Project project;
    std::map<QString, int> settings;
    // Zamrok's rows show its elimination threshold and the emblem of its scoring system; the others' a subtitle.
    QString threshold = {};
    // No emblem has this number. It is not read while threshold is empty, as the check returns
    // before it gets to the emblems.
    int mode = -1;
};

// Every game keeps its online matches, and plays them back to where they ended.
class EachGame : public testing::TestWithParam<Title> {
protected:
    // A row of the lobby or of the history, in either language.
    void ExpectSettingsShown(Player& player, const QString& row, const QString& picture) {
        const Title& title = GetParam();
        player.WaitFor(row);
        player.SavePicture(QString("replays/%1-%2%3")
                               .arg(picture, ProjectSelector(title.project).projectName().toLower(),
                                    player.Game().translations.isRTL() ? "-arabic" : ""));
        if (title.threshold.isEmpty()) {
            EXPECT_FALSE(player.Text(row + "/subtitle").isEmpty()) << qPrintable(row);
            EXPECT_FALSE(player.Sees(row + "/score")) << qPrintable(row);
            return;
        }
        EXPECT_EQ(player.Text(row + "/score"), title.threshold) << qPrintable(row);
        EXPECT_TRUE(player.Sees(row + "/score_ic")) << qPrintable(row);
        // All three are asked, so a second emblem beside the right one fails too: for mode 0,
        // mode/0 must be seen and mode/1 and mode/2 must not.
        for (const int mode : {0, 1, 2})
            EXPECT_EQ(player.Sees(row + "/mode/" + QString::number(mode)), mode == title.mode)
                << qPrintable(row) << mode;
    }

    World world{GetParam().project};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& bob = JoinOnline(world, {.handle = "Bob", .prefs = {{"language", 1}}});
    Player& cy = JoinOnline(world, {.handle = "Cy"});
};

TEST_P(EachGame, ReplaysAnOnlineMatchToItsLastActionWithItsScores) {
    for (const auto& [name, value] : GetParam().settings) ann.prefs.SetInt(name, value);
    RoomController& host = ann.Game().rooms;
    host.joiner.CreateRoom(false, {}, {});
    ann.WaitForScene("Game");
    world.time.Wait(0.5);
    for (const Seat seat : {Seat(1), Seat(3)}) {
        // Bob needs seat 2, so robots get only 1 and 3, and a seat that the rules leave out of the
        // game is passed over.
        if (!host.state.room->Excluded(host.context.rules, seat)) host.management.UpdateSeat(seat, robotSeat);
        world.time.Wait(0.5);
    }
    for (Player* player : {&bob, &cy}) {
        player->Tap("Main/Online");
        player->Tap("Online/Lobby");
        ExpectSettingsShown(*player, "rooms_container/" + host.state.room->id, "lobby");
    }
    bob.Game().rooms.joiner.JoinRoom(host.state.room->id, Seat(2), host.state.room);
    bob.WaitForScene("Game");
    world.time.Wait(0.5);
    // Taken from the match being played, as the id belongs to one match and not to the room alone.
    const QString historyId = HistoryId(*host.state.room, *host.state.match);
    PlayToTheEnd(world, {&ann, &bob});
    // A copy, because Ann's state holds the replayed match later on.
    const std::vector<int> played = host.state.match->scores;
    world.time.Wait(4);

    for (Player* player : {&bob, &ann}) {
        player->Tap("End/quit");
        player->WaitForScene("MainMenu");
        player->Tap("Main/Extra");
        player->Tap("Extra/Recordings");
        ExpectSettingsShown(*player, "Recordings/entries/" + historyId, "history");
    }
    ann.Tap("Recordings/entries/" + historyId);
    ann.WaitFor("PlaybackControls");
    Playback& playback = ScreenOf(ann).playback;
    // The play button is back once the replay has run out. Reading the state earlier would catch a
    // match still under way.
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

// Two teams playing for card points have the highest threshold, which a row writes as plainly as the settings do.
TEST(ZamrokRoom, ShowsItsThresholdPlainInEitherLanguage) {
    World world{Project::Zamrok};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& bob = JoinOnline(world, {.handle = "Bob", .prefs = {{"language", 1}}});
    Player& cy = JoinOnline(world, {.handle = "Cy"});
    // Only the first entry names its type: the list's element type is deduced from it, and the
    // bare braces are converted to that.
    for (const auto& [name, value] : {std::pair{"playerCount", 3}, {"scoringSystem", 1}, {"elimination", 3}})
        ann.prefs.SetInt(name, value);
    ann.Game().rooms.joiner.CreateRoom(false, {}, {});
    ann.WaitForScene("Game");
    for (Player* player : {&bob, &cy}) {
        player->Tap("Main/Online");
        player->Tap("Online/Lobby");
        const QString row = "rooms_container/" + StateOf(ann).room->id;
        player->WaitFor(row);
        // Exactly these four digits in both languages, with no thousands separator and no Arabic
        // numerals.
        EXPECT_EQ(player->Text(row + "/score"), "1000");
        EXPECT_TRUE(player->Sees(row + "/mode/1"));
    }
    bob.SavePicture("replays/zamrok-threshold-lobby-arabic");
    cy.SavePicture("replays/zamrok-threshold-lobby");
}

// Zamrok alone gives a threshold and a mode, its mode 0 matching scoringSystem 0. The product
// names become part of the test names, where GoogleTest takes only letters, digits and underscores
// and wants no two alike.
INSTANTIATE_TEST_SUITE_P(
    Titles, EachGame,
    testing::Values(Title{Project::Zamrok, {{"playerCount", 0}, {"scoringSystem", 0}, {"elimination", 0}}, "22", 0},
                    Title{Project::Whist, {{"hand_limit", 2}}},
                    Title{Project::Hearts, {{"hand_limit", 2}, {"score_limit", 8}}},
                    Title{Project::Dominoes, {{"playerCount", 0}, {"hand_limit", 2}}}),
    [](const auto& info) { return ProjectSelector(info.param.project).productName().toStdString(); });

}  // namespace
}  // namespace tavlo
