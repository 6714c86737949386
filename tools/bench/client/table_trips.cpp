#include "bench/client/table_trips.h"

#include <malloc.h>

#include "app/client.h"
#include "bench/measures.h"
#include "journeys/harness/world.h"

namespace tavlo::tools {
namespace {

constexpr double millisecondsPerSecond = 1e3;
// Long enough for the start's banners and sign-in to end.
constexpr double settleSeconds = 10;
constexpr double pressSeconds = 0.05;

double GoToTable(World& world, Player& player) {
    player.Tap("Main/Single");
    player.Press(player.WaitFor("Single/start"));
    world.time.Wait(pressSeconds);
    const double wall = WallSeconds();
    const Duration time = world.time.clock.Now();
    player.Release();
    player.WaitForScene("Game");
    player.Picture();
    return (WallSeconds() - wall + ToSeconds(world.time.clock.Now() - time)) * millisecondsPerSecond;
}

void BackToMenu(World& world, Player& player) {
    player.Tap("HUD/pause");
    player.Tap("Pause/leave");
    player.WaitForScene("MainMenu");
    player.WaitFor("Main");
    world.time.Wait(1);
}

}  // namespace

TripFigures MeasureTrips(int trips) {
    World world(Project::Zamrok);
    // The table's first picture comes before its full-size cloth has decoded, as in the game.
    world.time.awaitsPictures = false;
    Player& player = world.Join();
    world.time.Wait(settleSeconds);
    GoToTable(world, player);
    BackToMenu(world, player);
    // The game starts again on what the first run left: its preferences, its pictures and QML's disk cache.
    player.Restart();
    // What the first run freed is not the game's.
    malloc_trim(0);
    world.time.Wait(settleSeconds);

    TripFigures figures;
    figures.tableMs = GoToTable(world, player);
    figures.rssMb = OwnMemoryMegabytes("VmRSS");
    BackToMenu(world, player);
    const double before = OwnMemoryMegabytes("VmRSS");
    for (int trip = 0; trip < trips; ++trip) {
        GoToTable(world, player);
        BackToMenu(world, player);
    }
    figures.rssGrowthMb = OwnMemoryMegabytes("VmRSS") - before;
    return figures;
}

}  // namespace tavlo::tools
