#pragma once

#include <deque>
#include <set>

#include "journeys/harness/player.h"
#include "journeys/harness/window/warnings.h"
#include "server/harness/test_backend.h"

namespace tavlo {

// All that a journey has: one time, one service and any number of players. The same seed gives the same deals.
class World {
public:
    explicit World(Project project = Project::Zamrok, std::uint64_t seed = 1, TestBackend::Disk disk = {},
                   Instant start = VirtualClock::defaultStart)
        : title(project), time(start), backend(time.clock, project, seed, std::move(disk)), seeds(seed) {}

    // Starts the game on one more machine. Each made-up handle is another's: the server would refuse the second.
    Player& Join(const PlayerSetup& setup = {}) {
        std::uint64_t seed = seeds.Bits();
        while (!guests.insert(GuestNumber(seed)).second) seed = seeds.Bits();
        return players.emplace_back(*this, setup, seed);
    }

    const ProjectSelector title;
    VirtualTime time;
    // Stop and Start restart the service on its data.
    TestBackend backend;

private:
    Random seeds;
    std::set<std::uint64_t> guests;
    std::deque<Player> players;
};

}  // namespace tavlo
