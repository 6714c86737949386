#pragma once

#include <gmock/gmock.h>

#include "app/client.h"
#include "games/zamrok/card_names.h"
#include "games/zamrok/rules/actions.h"
#include "journeys/zamrok/player/zamrok_player.h"
#include "support/printers.h"

namespace tavlo::zamrok {

// One player who has gone from the menu to a table of robots. The table must never have to be drawn afresh.
class RobotTable {
public:
    using Choices = std::map<QString, int>;

    explicit RobotTable(const Choices& choices, const PlayerSetup& setup = {}, std::uint64_t seed = 1)
        : world(Project::Zamrok, seed), window(world.Join(setup)), player(world, SitDown(choices)) {
        QObject::connect(&window.Game().audio, &AudioManager::SoundStarted, &player,
                         [this](const QString& name) { sounds << name; });
    }
    ~RobotTable() { EXPECT_EQ(player.Redraws(), 0); }

    // Deals again: these hands, by seat, and then this deck, filled up with twos of clubs. The first seat's fifteenth
    // card is the deck's first. The `opening` moves follow at once.
    void Rig(const QStringList& hands, const QString& deck, Actions opening = {}) {
        Cards cards = CardsOf(hands.join(' ') + ' ' + deck);
        cards.resize(player.Live().DealSize(), Named("C2"));
        opening.insert(opening.begin(), Deal(cards));
        window.Game().rooms.writer.UpdateMatch({opening});
        world.time.Wait(1);
        player.WaitForTurn();
    }

    World world;
    Player& window;
    ZamrokPlayer player;
    QStringList sounds;

private:
    Player& SitDown(const Choices& choices) {
        window.Tap("Main/Single");
        for (const auto& [setting, value] : choices) window.Game().options.Choose(setting, value, true);
        window.Tap("Single/start");
        window.WaitForScene("Game");
        return window;
    }
};

}  // namespace tavlo::zamrok
