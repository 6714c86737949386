/*
 * Puts old recording files into a player's folder and checks what the third tab of the recordings
 * makes of them. Save writes sound files and damaged ones made from the same good recording. The
 * tests then look for rows by file name, count them in the list's model, and play one back from
 * the seat of the player who recorded it.
 */
#include <QDir>
#include <QFile>

#include "games/whist/recordings/recording_fixture.h"
#include "journeys/harness/window/warnings.h"
#include "journeys/table_screen/screen_steps.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {
namespace {

// The row is named by the middle of the file name: evening is saved as rec_evening.whist and
// listed as entries/evening. A failed ASSERT leaves only Save, and the test goes on.
void Save(const Player& player, const QString& name, const QByteArray& bytes) {
    const QString folder = player.folder.path() + "/recordings/";
    QDir().mkpath(folder);
    QFile file(folder + "rec_" + name + ".whist");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(LegacyRecordings, TheOldRecordingsTabListsWhatReadsAndPlaysItFromTheRecordersSeat) {
    World world{Project::Whist};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    const QByteArray good = test::StreamWriter::Write(test::GoodRecording());
    Save(ann, "evening", good);
    // One file ends nine bytes early and one is too large; neither may get a row, and each must
    // bring its warning.
    Save(ann, "cut", good.first(good.size() - 9));
    Save(ann, "huge", test::Oversized(good));

    const ExpectedWarning leftOut("rec_cut.whist");
    const ExpectedWarning tooLong("rec_huge.whist");
    // The first tab's page is still on its way when the player moves on, and is dropped when it comes.
    ann.link->SetDelay(Seconds(2));
    ann.Tap("Main/Extra");
    ann.Tap("Extra/Recordings");
    ann.Tap("Recordings/tabs/2");
    ann.WaitFor("Recordings/entries/evening");
    EXPECT_FALSE(ann.Sees("Recordings/loading"));
    // Outlasts the link's delay of two seconds, so the late page has come by the time the row is
    // looked for again.
    world.time.Wait(3);
    ann.link->SetDelay({});
    EXPECT_TRUE(ann.Sees("Recordings/entries/evening"));
    EXPECT_FALSE(ann.Sees("Recordings/entries/cut") || ann.Sees("Recordings/entries/huge"));
    EXPECT_FALSE(ann.Sees("Recordings/entries/evening/Share") || ann.Sees("Recordings/entries/evening/Favorite"));
    ann.SavePicture("replays/old-recordings");

    ann.Tap("Recordings/entries/evening");
    ann.WaitForScene("Game");
    ann.WaitFor("PlaybackControls");
    const TableState& state = StateOf(ann);
    EXPECT_TRUE(state.isWatching);
    EXPECT_TRUE(state.legacyHistory);
    EXPECT_EQ(state.perspective, Seat(0));
    EXPECT_EQ(state.room->dict.At("p/0").AsText(), test::me);
    EXPECT_FALSE(ann.Sees("HUD/share") || ann.Sees("PlaybackControls/Favorite"));
    // Two hands passed out, and the third one dealt.
    ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(ann).match->h == 2; }, 900));
}

int RowsOf(Player& player) {
    return player.Game().scenes.Active<MenuController>()->history.property("entries").value<Rows*>()->Count();
}

// The old recordings take one page: an empty tab says nothing, and "older" turns to a page that lists them all again.
TEST(LegacyRecordings, TheOldRecordingsTabKeepsEveryFileOnItsOnePage) {
    World world{Project::Whist};
    Player& ann = JoinOnline(world, {.handle = "Ann", .prefs = {{"language", 1}}});
    ann.Tap("Main/Extra");
    ann.Tap("Extra/Recordings");
    ann.Tap("Recordings/tabs/2");
    ann.WaitFor("Recordings/entries/empty");
    EXPECT_TRUE(ann.Text("Recordings/entries/empty").isEmpty());

    const QByteArray good = test::StreamWriter::Write(test::GoodRecording());
    // Ten files are as many as a page of online matches holds, and the older button shows.
    for (int i = 0; i < 10; ++i) Save(ann, QString("night%1").arg(i), good);
    // The tab was opened before these files existed; leaving it and coming back makes it list the
    // folder anew.
    ann.Tap("Recordings/tabs/0");
    ann.Tap("Recordings/tabs/2");
    ann.WaitFor("Recordings/older");
    ann.Tap("Recordings/older");
    ann.WaitFor("Recordings/newer");
    ann.SavePicture("replays/old-recordings-arabic");
    EXPECT_EQ(RowsOf(ann), 10);
    ann.Tap("Recordings/newer");
    world.time.Wait(1);
    EXPECT_FALSE(ann.Sees("Recordings/newer"));
    EXPECT_EQ(RowsOf(ann), 10);
}

}  // namespace
}  // namespace tavlo
