/*
 * Looks back on finished matches through the history: listing, playback, favourites, paging and
 * sharing in the chat. The fixture's PlayMatch and PlayAgain leave the latest match's id in
 * historyId and its scores in played, overwriting what was there, so a test that needs an older id
 * copies it first. Both leave the players at the end panel, where OpenRecordings starts. Rows are
 * then found by id, and a replay that has run out is compared with the scores of the live match.
 */
#include "accounts/social/entries.h"
#include "journeys/replays/replay_steps.h"
#include "screens/menu/menu_controller.h"

namespace tavlo {
namespace {

TEST_F(Replays, AFinishedMatchIsListedAndPlaysBackToItsLastActionWithTheScoresThatWerePlayed) {
    PlayMatch();
    OpenRecordings(ann);
    const QString row = "Recordings/entries/" + historyId;
    ann.WaitFor(row);
    EXPECT_TRUE(Reads(ann, row, "Ann"));
    EXPECT_TRUE(Reads(ann, row, "Bob"));
    ann.SavePicture("replays/history");

    ann.Tap(row);
    ann.WaitForScene("Game");
    ann.WaitFor("PlaybackControls");
    // Kept from before the replay runs: the hand mark below is scaled by this value, while the end
    // position is compared with the maximum read at the end.
    const int stored = PlaybackOf(ann).property("maximum").toInt();
    // Two hands give one mark, as the first hand needs none.
    EXPECT_EQ(PlaybackOf(ann).property("handMarks").toList().size(), 1);
    ASSERT_TRUE(world.time.WaitUntil([&] { return PlaybackOf(ann).property("showsPlay").toBool(); }, 900));
    const int last = PlaybackOf(ann).property("maximum").toInt();
    EXPECT_EQ(PlaybackOf(ann).property("position").toInt(), last);
    EXPECT_TRUE(StateOf(ann).match->Over(false));
    EXPECT_EQ(StateOf(ann).match->scores, played);
    ann.SavePicture("replays/playback");
    // Play at the end starts nothing.
    ann.Tap("PlaybackControls/play");
    world.time.Wait(1);
    EXPECT_TRUE(PlaybackOf(ann).property("showsPlay").toBool());
    EXPECT_EQ(PlaybackOf(ann).property("position").toInt(), last);

    // Back into the first hand, from the end panel to the table, and forward into the second.
    ann.WaitFor("End");
    PlaybackOf(ann).Drag(2);
    world.time.Wait(1);
    ExpectShown(ann, 0);
    // The panel was waited for before the drag, so its absence here means that the drag took it
    // away.
    EXPECT_FALSE(ann.Sees("End"));
    const double mark = PlaybackOf(ann).property("handMarks").toList().front().toDouble();
    // A mark is a fraction of the whole. With a mark of 0.4 and 50 stored, the second hand starts
    // at 20: the drag goes to 21, one step back to 20 is still hand 1, and the next one to 19 is
    // hand 0.
    const int secondHand = qRound(mark * stored);
    PlaybackOf(ann).Drag(secondHand + 1);
    world.time.Wait(1);
    ExpectShown(ann, 1);
    ann.Tap("PlaybackControls/stepBack");
    world.time.Wait(1);
    ExpectShown(ann, 1);
    ann.Tap("PlaybackControls/stepBack");
    world.time.Wait(1);
    ExpectShown(ann, 0);
    EXPECT_TRUE(PlaybackOf(ann).property("paused").toBool());

    // At the table the back key folds the controls away, and the HUD brings them back. The first press after the
    // table opens only closes a question, as it does at every table.
    ann.Back();
    ann.Back();
    world.time.Wait(1);
    EXPECT_FALSE(ann.Sees("PlaybackControls"));
    ann.SavePicture("replays/playback-folded");
    // With the controls folded, a further press must not bring them back.
    ann.Back();
    world.time.Wait(1);
    EXPECT_FALSE(ann.Sees("PlaybackControls"));
    ann.Tap("HUD/showPlayback");
    ann.WaitFor("PlaybackControls/play");
    EXPECT_FALSE(ann.Sees("HUD/showPlayback"));
    ExpectShown(ann, 0);

    bob.Tap("End/quit");
    bob.WaitForScene("MainMenu");
    bob.Game().users.history.FetchSentHistory(historyId);
    bob.WaitFor("PlaybackControls");
    world.time.Wait(3);
    bob.SavePicture("replays/playback-arabic");
    bob.Back();
    bob.Back();
    bob.WaitFor("HUD/showPlayback");
    bob.SavePicture("replays/playback-folded-arabic");
    bob.Tap("HUD/showPlayback");

    ann.Tap("PlaybackControls/Favorite");
    ann.WaitForText("Added to favorites");
    ann.WaitFor("PlaybackControls/Favorite/added");
    EXPECT_TRUE(ann.Game().account.myAccount()->favorites.contains(historyId));
}

TEST_F(Replays, FavouritesAreKeptOnTheirOwnTabAndLeaveItWhenRemoved) {
    PlayMatch();
    OpenRecordings(bob);
    const QString row = "Recordings/entries/" + historyId;
    bob.WaitFor(row);
    bob.Tap("Recordings/tabs/1");
    // Seen empty first, so that the row found here later can only come from the tap on Favorite.
    bob.WaitFor("Recordings/entries/empty");
    bob.SavePicture("replays/favourites-empty-arabic");
    bob.Tap("Recordings/tabs/0");
    bob.Tap(row + "/Favorite");
    bob.WaitForText("تمت الاضافة الى المفضلة");
    bob.WaitFor(row + "/Favorite/added");
    bob.SavePicture("replays/history-arabic");

    bob.Tap("Recordings/tabs/1");
    bob.WaitFor(row);
    bob.Tap(row + "/Favorite");
    bob.Tap("Confirmation/yes");
    bob.WaitForText("تم الحذف من المفضلة");
    bob.WaitFor("Recordings/entries/empty");
    EXPECT_TRUE(bob.Game().account.myAccount()->favorites.isEmpty());

    // A hundred are as many as a player keeps.
    ValueList hundred;
    // Written straight to the account as kept0 to kept99. The match's own id is not among them, so
    // the tap below asks for a 101st, which must be refused and leave the list at 100.
    for (int i = 0; i < 100; ++i) hundred.push_back(QString("kept%1").arg(i));
    bob.Game().users.writer.UpdateMyAccount("favorites", hundred);
    world.time.Wait(1);
    bob.Tap("Recordings/tabs/0");
    bob.Tap(row + "/Favorite");
    bob.WaitForText("قائمة المفضلة ممتلئة");
    world.time.Wait(1);
    EXPECT_EQ(bob.Game().account.myAccount()->favorites.size(), 100);
    EXPECT_FALSE(bob.Sees(row + "/Favorite/added"));
}

// Counts the entries of the list's model, so rows outside the visible part count as well. The menu
// must be the active scene.
int RowsOf(Player& player) {
    return player.Game().scenes.Active<MenuController>()->history.property("entries").value<Rows*>()->Count();
}

TEST_F(Replays, ElevenMatchesTakeTwoPagesNewestFirst) {
    PlayMatch(1);
    const QString oldest = historyId;
    // One match from PlayMatch and ten from here make eleven: a full page of ten and one left
    // over. Every match moves historyId on to itself, so it ends up naming the newest.
    for (int match = 1; match < 11; ++match) PlayAgain();
    OpenRecordings(ann);
    ann.WaitFor("Recordings/entries/" + historyId);
    EXPECT_EQ(RowsOf(ann), 10);
    EXPECT_FALSE(ann.Sees("Recordings/entries/" + oldest));
    // Each end of the list lacks the button that would lead past it: no newer on the first page,
    // no older on the last.
    EXPECT_FALSE(ann.Sees("Recordings/newer"));

    ann.Tap("Recordings/older");
    ann.WaitFor("Recordings/entries/" + oldest);
    EXPECT_EQ(RowsOf(ann), 1);
    EXPECT_FALSE(ann.Sees("Recordings/older"));
    ann.Tap("Recordings/newer");
    ann.WaitFor("Recordings/entries/" + historyId);
    EXPECT_FALSE(ann.Sees("Recordings/entries/" + oldest));
}

// Cy was not at the table: the match is shared with them in the chat, and plays from the first seat.
TEST_F(Replays, ARoomsSecondMatchIsListedAndAFriendWhoWasNotThereWatchesItFromTheChat) {
    Player& cy = JoinOnline(world, {.handle = "Cy"});
    // Bob picks Cy from the friends in the share panel, so the two must be friends before the
    // match is shared.
    cy.Game().users.social.friends.SendFriendRequest(*bob.Game().account.myAccount());
    ASSERT_TRUE(world.time.WaitUntil([&] { return !bob.Game().account.myAccount()->friendRequests.empty(); }));
    bob.Game().users.social.friends.AddFriend(RequestsOf(*bob.Game().account.myAccount()).back());
    world.time.Wait(4);
    PlayMatch();
    const QString first = historyId;
    PlayAgain();
    // Equal ids would make both row paths the same, and the order check below would mean nothing.
    ASSERT_NE(historyId, first);

    OpenRecordings(bob);
    const QString row = "Recordings/entries/" + historyId;
    bob.WaitFor(row);
    // Bob sat across from Ann, and his own seat comes first, as at the table.
    EXPECT_TRUE(Reads(bob, row + "/table/0", "Bob"));
    EXPECT_TRUE(Reads(bob, row + "/table/1", "Ann"));
    // Newest first.
    EXPECT_GT(bob.Find(row).Position().y(), bob.WaitFor("Recordings/entries/" + first).Position().y());
    bob.Tap(row + "/Share");
    bob.Tap("Share/friends/" + cy.Game().account.GetUserId());
    world.time.Wait(1);

    cy.Tap("Main/Friends");
    cy.Tap("conversations/" + bob.Game().account.GetUserId());
    cy.Tap("messages/0/play");
    cy.WaitForScene("Game");
    cy.WaitFor("PlaybackControls");
    EXPECT_EQ(StateOf(cy).room->id, historyId);
    EXPECT_FALSE(StateOf(cy).perspective.IsValid());
    EXPECT_TRUE(world.time.WaitUntil([&] { return PlaybackOf(cy).property("showsPlay").toBool(); }, 900));
    EXPECT_TRUE(StateOf(cy).match->Over(false));
    // The scores of the second match, since PlayAgain replaced those of the first.
    EXPECT_EQ(StateOf(cy).match->scores, played);
    EXPECT_TRUE(cy.Sees("HUD/share"));
}

}  // namespace
}  // namespace tavlo
