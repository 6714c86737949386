#pragma once

#include "app/client.h"
#include "journeys/harness/world.h"
#include "sim/online/ledger.h"

namespace tavlo {
class UIController;
}

namespace tavlo::tools {

// The person at one client: plays when it is their turn, and finds the way back to the table after any mishap.
class Actor {
public:
    Actor(World& world, const PlayerSetup& setup, Ledger& ledger);

    Client& Game() { return player.Game(); }
    FaultyLink& Link() { return *player.link; }
    const QString& Id() const { return id; }
    // Null away from the table.
    UIController* Screen();
    // Whether the table still shows a state of a match.
    bool ShowsMatch();

    // Does what comes next.
    void Act(const QString& roomId);
    // Plays the turn at once, whosever it is.
    void Rush();
    void Idle(Duration span) { busyUntil = world.time.clock.Now() + span; }
    void Leave(Duration span);
    void Crash();

private:
    void Watch();

    World& world;
    Player& player;
    Ledger& ledger;
    QString id;
    Duration busyUntil{};
};

}  // namespace tavlo::tools
