/*
 * Measures the work of showing a full lobby. A host makes one room, which is copied under new ids
 * until there are lobby_limit of them, and a second player then opens and leaves the lobby as
 * often as asked. The signal handler notes the size of an arriving snapshot in a variable, which
 * the condition checked during the wait picks up and clears. The result is the median over the
 * openings.
 */
#include "bench/client/lobby_rows.h"

#include "app/client.h"
#include "bench/client/step_meter.h"
#include "bench/measures.h"
#include "core/constants.h"
#include "core/ids.h"
#include "journeys/harness/world.h"
#include "rooms/room_paths.h"

namespace tavlo::tools {
namespace {

constexpr double millisecondsPerSecond = 1e3;
constexpr double settleSeconds = 10;
constexpr double waitSeconds = 60;
// The answer to the lobby's query arrives well after the tap that asked for it.
constexpr double oneWaySeconds = 0.5;

// Throws, so that a lobby that is not set up as intended ends the measure instead of giving a
// misleading figure.
void Expect(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

// One room as a host makes it, and as many copies of it as the lobby lists, less one.
void FillLobby(World& world) {
    Player& host = world.Join({.handle = "Host"});
    world.time.Wait(settleSeconds);
    host.Game().rooms.joiner.CreateRoom(false, {}, {});
    host.WaitForScene("Game");

    const QObject owner;
    Realtime& realtime = host.Game().cloud.realtime;
    std::optional<Value> node;
    realtime.Read(RoomPath(host.Game().rooms.state.room->id), {&owner, [&](const Error& error, const Value& read) {
                                                                   // An error leaves the node empty, and the wait below
                                                                   // then fails.
                                                                   if (!error) node = read;
                                                               }});
    Expect(world.time.WaitUntil([&] { return node.has_value(); }), "The host's room could not be read");

    Random random(1);
    int written = 0;
    int refused = 0;
    // Starts at 1 because the host's own room is the first: a limit of 1000 needs 999 copies.
    for (int copy = 1; copy < lobby_limit; ++copy) {
        realtime.Set(RoomPath(GenerateRoomId(random)), *node,
                     {&owner, [&](const Error& error) { ++(error ? refused : written); }});
    }
    // Refusals count as answers too, so one refused room is reported once the replies are in, not
    // after the full wait.
    Expect(world.time.WaitUntil([&] { return written + refused == lobby_limit - 1; }, waitSeconds) && refused == 0,
           "The rooms could not all be written");
}

int ListedRooms(Player& player) {
    const Node list = player.Find("rooms_container");
    // The list may not be there yet while the condition is polled, which counts as no rows.
    return list ? list.Get("count").toInt() : 0;
}

}  // namespace

double LobbyMilliseconds(int openings) {
    World world(Project::Zamrok);
    FillLobby(world);
    Player& viewer = world.Join({.handle = "Viewer"});
    world.time.Wait(settleSeconds);
    viewer.link->SetDelay(Seconds(oneWaySeconds));
    viewer.Tap("Main/Online");

    // Set in the step that the snapshot arrives in, after the lobby has taken it.
    std::size_t snapshot = 0;
    QObject::connect(&viewer.Game().rooms.listings, &Listings::LobbyChanged, &viewer.Game(),
                     [&](const std::vector<RoomPtr>& rooms) { snapshot = rooms.size(); });
    std::vector<double> times;
    for (int opening = 0; opening < openings; ++opening) {
        viewer.Tap("Online/Lobby");
        // Made after the tap, so the tap's own work stays outside the measured step.
        StepMeter meter(world.time.clock);
        double seconds = 0;
        const bool filled = world.time.WaitUntil(meter.Until([&] {
            // Taking the size and leaving 0 lets each snapshot count once; one with fewer rooms
            // sets no time.
            if (std::exchange(snapshot, 0) == lobby_limit) seconds = meter.LatestStep();
            // `seconds` starts at 0 for each opening, so rows left from an earlier one cannot end
            // the wait before a new snapshot comes.
            return seconds > 0 && ListedRooms(viewer) == lobby_limit;
        }),
                                                 waitSeconds);
        Expect(filled, "The lobby never listed every room");
        times.push_back(seconds * millisecondsPerSecond);
        viewer.Back();
        // The next round taps this button, so it has to be back first.
        viewer.WaitFor("Online/Lobby");
    }
    return Quantile(times, 0.5);
}

}  // namespace tavlo::tools
