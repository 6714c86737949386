#pragma once

#include <deque>

#include "journeys/harness/player.h"
#include "journeys/harness/window/warnings.h"
#include "server/harness/test_backend.h"

namespace tavlo {

// All that a journey has: one time, one service and any number of players. The same seed gives the same deals.
class World {
public:
    explicit World(Project project = Project::Zamrok, std::uint64_t seed = 1, TestBackend::Disk disk = {})
        : title(project), backend(time.clock, project, seed, std::move(disk)), seeds(seed) {}

    // Starts the game on one more machine.
    Player& Join(const PlayerSetup& setup = {}) { return players.emplace_back(*this, setup, seeds.Bits()); }

    const ProjectSelector title;
    VirtualTime time;
    // Stop and Start restart the service on its data.
    TestBackend backend;

private:
    Random seeds;
    std::deque<Player> players;
};

}  // namespace tavlo
