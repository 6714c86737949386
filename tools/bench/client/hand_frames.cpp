#include "bench/client/hand_frames.h"

#include "app/client.h"
#include "bench/client/step_meter.h"
#include "journeys/harness/world.h"
#include "rooms/logic_controller.h"
#include "screens/table/ui_controller.h"
#include "table/graphics_controller.h"

namespace tavlo::tools {
namespace {

constexpr double settleSeconds = 10;
constexpr double longestHand = 3600;

}  // namespace

std::vector<double> HandFrames() {
    World world(Project::Zamrok);
    // The game's own work in a frame: pictures decode beside it, as in the game, and the harness does not go over the
    // window's items after every step to wait for them.
    world.time.awaitsPictures = false;
    Player& player = world.Join();
    world.time.Wait(settleSeconds);
    player.Tap("Main/Single");
    player.Tap("Single/start");
    player.WaitForScene("Game");

    UIController& screen = *player.Game().scenes.Active<UIController>();
    const TableState& state = player.Game().rooms.state;
    const Seat own = player.Game().rooms.seats.GetRealIndex();
    if (state.room->seats.size() != seatCount || std::ranges::count(state.room->seats, nullptr) != 0)
        throw std::runtime_error("The table does not have four players");
    const int hand = state.match->H();
    StepMeter meter(world.time.clock);
    // The work of each frame that changed what the window shows. Virtual time runs a frame every sixtieth of a second,
    // so that QML's timers keep to it, and the others are those that the game would not have asked for.
    std::vector<double> drawn;
    std::size_t seen = 0;
    int redraws = player.RedrawRequests();
    const bool ended = world.time.WaitUntil(meter.Until([&] {
        if (meter.Frames().size() > seen) {
            seen = meter.Frames().size();
            if (player.RedrawRequests() != redraws) drawn.push_back(meter.Frames().back());
            // The window asks once for all the changes between two pictures. What was posted meanwhile runs before
            // the next frame, and so belongs to it.
            meter.Count([&] { world.time.Flush(); });
            player.Picture();
            redraws = player.RedrawRequests();
        }
        const Match& match = *state.match;
        const bool caughtUp = screen.table->queue.CaughtUp();
        if (screen.TopPanel() == "End" || (match.H() != hand && caughtUp)) return true;
        if (state.room->Running() && match.turn == own && !match.Over(false) && match.a > 0 && caughtUp)
            meter.Count([&] { screen.logic->RobotTurn(false, -1); });
        return false;
    }),
                                            longestHand);
    if (!ended) throw std::runtime_error("The hand never ended");
    return drawn;
}

}  // namespace tavlo::tools
