/*
 * Checks that quick play from the online page brings together players who want the same kind of
 * match. Tap walks from the main page to one entry; the tests then compare the room ids and
 * settings that the players' own tables hold.
 */
#include "journeys/table_screen/screen_steps.h"

namespace tavlo {
namespace {

void Tap(Player& player, const QString& entry) {
    player.Tap("Main/Online");
    player.Tap("Online/" + entry);
}

TEST(QuickMatchJourney, TwoQuickMatchesMeetAndSoDoTwoQuickHands) {
    World world(Project::Dominoes);
    std::vector<Player*> players;
    for (const char* handle : {"Ann", "Bob", "Cy", "Dan"}) {
        Player& player = JoinOnline(world, {.handle = handle});
        player.prefs.SetInt("playerCount", 0);
        players.push_back(&player);
    }
    Player &ann = *players[0], &bob = *players[1], &cy = *players[2], &dan = *players[3];
    // One at a time, so that Ann is at a table before Bob looks for one.
    for (Player* player : {&ann, &bob}) {
        Tap(*player, "random");
        player->WaitForScene("Game");
        world.time.Wait(1);
    }
    for (Player* player : {&cy, &dan}) {
        Tap(*player, "quickHand");
        player->WaitForScene("Game");
        world.time.Wait(1);
    }
    EXPECT_EQ(StateOf(ann).room->id, StateOf(bob).room->id);
    EXPECT_FALSE(StateOf(ann).room->settings.quickHand);
    EXPECT_EQ(StateOf(cy).room->id, StateOf(dan).room->id);
    EXPECT_TRUE(StateOf(cy).room->settings.quickHand);
    EXPECT_NE(StateOf(ann).room->id, StateOf(cy).room->id);
    // Asked of the second comer in each pair, whose arrival fills the table.
    EXPECT_TRUE(StateOf(bob).room->Running() && StateOf(dan).room->Running());
}

TEST(QuickMatchJourney, AQuickHandOfAGameWithModesIsOfTheChosenMode) {
    World world(Project::Zamrok);
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Tap(ann, "quickHand");
    // Here the entry leads to a choice of modes first, and choice 1 must arrive in the room as
    // quickHandMode 1.
    ann.Tap("QuickHandDrop/1");
    ann.WaitForScene("Game");
    EXPECT_TRUE(StateOf(ann).room->settings.quickHand);
    EXPECT_EQ(StateOf(ann).room->settings.quickHandMode, 1);
}

}  // namespace
}  // namespace tavlo
