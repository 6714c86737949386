/*
 * Shared steps for tests that play at a table: reaching a player's screen and state, bringing a
 * player online and playing a match to its end.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "rooms/logic_controller.h"
#include "screens/table/ui_controller.h"
#include "support/printers.h"
#include "table/graphics_controller.h"

namespace tavlo {

// Only for a player whose active scene is the table, since the result is dereferenced.
inline UIController& ScreenOf(Player& player) { return *player.Game().scenes.Active<UIController>(); }
inline TableState& StateOf(Player& player) { return player.Game().rooms.state; }

// A part of the text is enough: "Ann" is also found in "Anna".
inline bool Reads(Player& player, const QString& path, const QString& text) { return player.Text(path).contains(text); }

// Signed in, and known to the server as present.
inline Player& JoinOnline(World& world, const PlayerSetup& setup) {
    Player& player = world.Join(setup);
    world.time.Wait(1);
    player.Game().rooms.presence.AttachPresenceCheck();
    return player;
}

// Makes the players' moves for them, whatever the game, until all of them see the end panel.
inline void PlayToTheEnd(World& world, const std::vector<Player*>& players) {
    const auto step = [&] {
        for (Player* player : players) {
            const TableState& state = StateOf(*player);
            const Seat own = player->Game().rooms.seats.GetRealIndex();
            // A player moves only on their own turn and once their screen has caught up; otherwise
            // the next step tries again.
            if (state.room->Running() && state.match->turn == own && !state.match->Over(false) && state.match->a > 0 &&
                ScreenOf(*player).table->queue.CaughtUp())
                ScreenOf(*player).logic->RobotTurn(false, -1);
        }
        return std::ranges::all_of(players, [](Player* player) { return ScreenOf(*player).TopPanel() == "End"; });
    };
    // On a timeout this fails the test but returns only from here, so the caller's next lines
    // still run.
    ASSERT_TRUE(world.time.WaitUntil(step, 600));
}

}  // namespace tavlo
