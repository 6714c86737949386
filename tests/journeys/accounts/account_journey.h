#pragma once

#include <gtest/gtest.h>

#include "app/client.h"
#include "journeys/harness/world.h"
#include "screens/menu/menu_controller.h"
#include "support/printers.h"

namespace tavlo {

class AccountJourney : public testing::Test {
protected:
    // Long enough for the start-up's greeting and for every counter.
    void Settle() { world.time.Wait(4); }

    static User Me(Player& player) { return *player.Game().account.myAccount(); }
    static QString Top(Player& player) { return player.Game().scenes.Active<MenuController>()->shell.navigator.Top(); }

    static void SetName(Player& player, const QString& handle) {
        player.Type("Set Username/playerNameFirst", handle);
        player.Tap("Set Username/ok");
    }

    static void Edit(Player& player, const QString& what, const QString& text) {
        player.Tap("MyProfile/" + what);
        player.Type("Edit/enter", text);
        player.Tap("Edit/confirm");
    }

    // A newcomer with a handle that an older version stored without claiming it, as it stands in the data folder.
    Player& WithOlderHandle(const QString& handle) {
        Player& player = world.Join({.newcomer = true});
        player.WaitFor("Set Username");
        world.backend.WriteWhileStopped({"Users", player.Game().account.GetUserId()}, {{"handle", handle}});
        Settle();
        return player;
    }

    // The same newcomer, come back.
    Player& ReturnWithOlderHandle(const QString& handle) {
        Player& player = WithOlderHandle(handle);
        player.Restart();
        return player;
    }

    World world{Project::Whist};
};

}  // namespace tavlo
