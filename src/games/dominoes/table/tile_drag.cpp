/*
 * Follows a held tile, shows a guide at the end it would join, and plays the move on release.
 * Dragged and Dropped lead here through Enable; UpdateStatus swaps the guide as the end under the
 * tile changes, and OnDrop works out the end afresh instead of relying on the guide. The guide is
 * a child of the board's `middles`, so adding or removing it lays the line out again.
 * TurnLikeGuide runs alongside, one at a time, to tilt the held tile.
 */
#include "games/dominoes/table/tile_drag.h"

#include "games/dominoes/rules/turns.h"
#include "games/dominoes/table/dominoes_board.h"
#include "games/dominoes/table/dominoes_tile.h"
#include "games/dominoes/table/live_match.h"
#include "platform/base/log.h"
#include "platform/engine/stage.h"
#include "rooms/logic_controller.h"
#include "table/graphics_controller.h"
#include "table/pieces/animated_horizontal_group.h"

namespace tavlo::dominoes {
namespace {

// The share of its tilt that a held tile loses in a second, away from the line.
constexpr double uprightRate = 12;

}  // namespace

TileDrag::TileDrag(const GraphicsController& table, DominoesBoard& board)
    : table(table), board(board), routines(table.context.clock) {}

void TileDrag::Enable(DominoesTile& tile) {
    // A tile already in the line can no longer be dragged.
    tile.mayDrag = [this, &tile] { return Node(&tile).Parent() != board.middles && table.GetAllowed(); };
    connect(&tile, &Draggable::Dragged, this, [this, &tile] { UpdateStatus(tile); });
    connect(&tile, &Draggable::Dropped, this, [this, &tile] { OnDrop(tile); });
}

void TileDrag::RemoveGuide() {
    if (!guide) return;
    guide.Destroy();
    board.OnChildrenUpdated();
}

void TileDrag::UpdateStatus(DominoesTile& tile) {
    if (!turning.Running()) turning = routines.Start(TurnLikeGuide(Node(&tile)));
    const std::optional<End> end = EndUnder(tile);
    // An empty line keeps its guide, as there is nothing else to aim at.
    const bool keep = end ? guide && guideEnd == *end : LiveMatch(table.context)->middles.empty();
    if (keep) return;
    RemoveGuide();
    if (end) CreateGuide(tile, *end);
}

// A played tile stays where it fell until the move comes back to be shown.
void TileDrag::OnDrop(DominoesTile& tile) {
    turning.Stop();
    RemoveGuide();
    // Asked again, as the player may no longer be allowed to move by the time of the drop.
    const std::optional<End> end = table.GetAllowed() ? EndUnder(tile) : std::nullopt;
    if (!end) return Node(&tile).Parent().Component<AnimatedHorizontalGroup>()->OnChildrenUpdated();

    TAVLO_LOG("OnDrop") << "dropping: " << tile.id().Code();
    const auto match = LiveMatch(table.context);
    // The first tile counts as laid at the left end, whichever half it was dropped in.
    const Move move{tile.id(), match->middles.empty() ? End::Left : *end};
    const Turn turn = PlayTurn(*match, move);
    // The first action is the play itself; the rest are forced on the next seats.
    TAVLO_LOG("playerAutopass") << "total passes are: " << turn.actions.size() - 1;
    table.context.logic.CheckEndOfRound(turn, true);
}

std::optional<End> TileDrag::EndUnder(DominoesTile& tile) const {
    return EndToJoin(*LiveMatch(table.context), tile.id(), Node(&tile).Position(), board.GetEnds());
}

void TileDrag::CreateGuide(DominoesTile& tile, End end) {
    DominoesTile& ghost = MakeTile(table.context.stage.GetTemplates(), board.middles, tile.id(), true);
    ghost.SetGuide();
    guide = Node(&ghost);
    guideEnd = end;
    guide.SetPosition(Node(&tile).Position());
    guide.SetRotation(Node(&tile).Rotation());
    board.Add(guide, end);
}

Routine TileDrag::TurnLikeGuide(Node tile) {
    while (tile.Tag() == Draggable::draggingTag) {
        const double tilt = NormalizeAngle(tile.Rotation());
        // Without a guide, a frame of 1/60 s keeps 1 - 12 / 60 = 0.8 of the tilt; the max stops a
        // frame longer than 1/12 s from tilting it the other way.
        tile.SetRotation(guide ? guide.Rotation()
                               : tilt * std::max(0.0, 1 - uprightRate * table.context.clock.FrameTime()));
        co_await NextFrame();
    }
}

}  // namespace tavlo::dominoes
