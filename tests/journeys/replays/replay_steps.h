#pragma once

#include "accounts/match_history.h"
#include "journeys/table_screen/screen_steps.h"
#include "rooms/hand_history.h"

namespace tavlo {

// Ann and Bob play matches across a table, of two hands unless asked otherwise, and then look back on them.
class Replays : public testing::Test {
protected:
    void PlayMatch(int hands = 2) {
        ann.prefs.SetInt("playerCount", 0);
        ann.prefs.SetInt("hand_limit", hands);
        ann.Game().rooms.joiner.CreateRoom(false, {}, {});
        ann.WaitForScene("Game");
        bob.Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, Seat(2), StateOf(ann).room);
        bob.WaitForScene("Game");
        PlayDealtMatch();
    }

    // Both take their seats again, and the room deals its next match.
    void PlayAgain() {
        const std::pair<Player*, Seat> seated[]{{&ann, Seat(0)}, {&bob, Seat(2)}};
        for (const auto& [player, seat] : seated) {
            player->Tap("End/continue");
            player->Tap(QString("PlayerTags/plr%1").arg(player->Game().rooms.seats.FixTurn(seat)));
            world.time.Wait(0.5);
        }
        const auto dealt = [&] {
            const TableState& state = StateOf(bob);
            return state.room->Running() && HistoryId(*state.room, *state.match) != historyId;
        };
        ASSERT_TRUE(world.time.WaitUntil(dealt));
        PlayDealtMatch();
    }

    // The match that has just been dealt, played to its end panel.
    void PlayDealtMatch() {
        world.time.Wait(0.5);
        historyId = HistoryId(*StateOf(ann).room, *StateOf(ann).match);
        PlayToTheEnd(world, {&ann, &bob});
        played = StateOf(ann).match->scores;
        world.time.Wait(4);
    }

    void OpenRecordings(Player& player) {
        player.Tap("End/quit");
        player.WaitForScene("MainMenu");
        player.Tap("Main/Extra");
        player.Tap("Extra/Recordings");
    }

    Playback& PlaybackOf(Player& player) { return ScreenOf(player).playback; }

    // The table shows exactly the state that the position stands for.
    void ExpectShown(Player& player, int hand) {
        SCOPED_TRACE(testing::Message() << "at " << PlaybackOf(player).property("position").toInt() << " of "
                                        << PlaybackOf(player).property("maximum").toInt() << ", marks "
                                        << PlaybackOf(player).property("handMarks").toList().front().toDouble());
        const Match& shown = *StateOf(player).match;
        EXPECT_EQ(shown.h, hand);
        EXPECT_TRUE(ScreenOf(player).table->Displays(shown));
    }

    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, {.handle = "Ann"});
    Player& bob = JoinOnline(world, {.handle = "Bob", .prefs = {{"language", 1}}});
    QString historyId;
    std::vector<int> played;
};

}  // namespace tavlo
