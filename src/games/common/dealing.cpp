/*
 * Runs a deal as a coroutine: each round makes a piece for every seat still owed one, parents it
 * to that seat's hand and then waits. The hands' widths are forced while the deal runs and
 * released by a scope guard.
 */
#include "games/common/dealing.h"

#include <QScopeGuard>

#include <algorithm>

#include "table/pieces/animated_horizontal_group.h"
#include "table/table_context.h"
#include "ui/audio/audio_manager.h"

namespace tavlo {
namespace {

constexpr double roundTime = 0.1;

void DealOne(const Node& piece, const Node& hand, int finalCount) {
    auto* group = hand.Component<AnimatedHorizontalGroup>();
    // The width of the complete hand, set before the piece joins it. Thirteen pieces 100 wide with
    // a spacing of -60 give -60 * 12 + 100 * 13 = 580.
    group->SetForceWidth(group->spacing * (finalCount - 1) + piece.Size().width() * finalCount);
    piece.SetParent(hand);
}

}  // namespace

Routine Deal(const TableContext* context, Dealing dealing) {
    // Also when the deal is cut short.
    const auto release = qScopeGuard([hands = dealing.hands] {
        for (const Node& hand : hands) {
            if (auto* group = hand.Component<AnimatedHorizontalGroup>()) group->ResetForceWidth();
        }
    });
    const int rounds = std::ranges::max(dealing.counts);
    for (int round = 0; round < rounds; ++round) {
        for (const Seat seat : allSeats) {
            // With counts of 3 and 2, the second seat sits out round 2.
            if (round >= dealing.counts[seat]) continue;
            DealOne(dealing.make(seat, round), dealing.hands[seat], dealing.counts[seat]);
            if (seat == allSeats.front()) context->audio.PlaySound(dealing.sound);
        }
        co_await WaitSeconds(roundTime);
    }
}

}  // namespace tavlo
