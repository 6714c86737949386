/*
 * Turns the order of the children of `middles` into places on the table. Add puts a tile first or
 * last among them, and OnChildrenUpdated then works out the whole line again and starts a movement
 * for each child. GetEnds runs the same layout instead of reading the pieces, so its answer holds
 * even while they still move.
 */
#include "games/dominoes/table/dominoes_board.h"

#include "games/dominoes/table/dominoes_tile.h"
#include "games/dominoes/table/line_layout.h"
#include "platform/engine/motion.h"
#include "table/pieces/animated_horizontal_group.h"
#include "table/pieces/tabletop.h"

namespace tavlo::dominoes {
namespace {

constexpr double animDuration = 0.2;
constexpr double shrinkTime = 0.5;
constexpr double longLineScale = 0.85;

// With tableShape this starts at 8 + 2 * 2 = 12 tiles; a line of 11 keeps full size.
double ScaleFor(const Tiles& line) { return std::ssize(line) >= tableShape.ThroughColumns() ? longLineScale : 1; }

// The starting scale is read at the call, so a resize that was cut short goes on from where it
// stopped.
Routine ScaleTo(Node node, double target, double seconds) {
    return Tween(seconds, [node, start = node.LocalScale(), target](double progress) {
        node.SetLocalScale(std::lerp(start, target, EaseCurve(progress)));
    });
}

}  // namespace

DominoesBoard::DominoesBoard(Node middles, const Tabletop& tabletop)
    : middles(middles), tabletop(tabletop), routines(tabletop.clock) {}

void DominoesBoard::Add(const Node& tile, End end) {
    tile.SetParent(middles);
    if (end == End::Left) tile.SetAsFirstSibling();
    OnChildrenUpdated();
}

void DominoesBoard::OnChildrenUpdated() {
    // Earlier movements end first, or two routines would pull the same tile to different places.
    routines.StopAll();
    const std::vector<Node> children = middles.Children();
    Tiles line;
    for (const Node& child : children) line.push_back(child.Component<DominoesTile>()->id());

    const std::vector<TilePlace> places = LayOutLine(line, tableShape);
    const double moveTime = tabletop.immediate ? 0 : animDuration;
    for (std::size_t i = 0; i < children.size(); ++i)
        routines.Start(MoveRoutine(children[i], places[i].centre, AngleOf(places[i].orientation), 1, moveTime));

    const double scale = ScaleFor(line);
    if (scale != middles.LocalScale()) routines.Start(ScaleTo(middles, scale, tabletop.immediate ? 0 : shrinkTime));
}

EndPositions DominoesBoard::GetEnds() const {
    const QPointF centre = middles.Position();
    const Tiles line = TilesIn(middles);
    if (line.empty()) return {centre, centre};

    const std::vector<TilePlace> places = LayOutLine(line, tableShape);
    const double scale = ScaleFor(line) * middles.Parent().Scale();
    return {centre + places.front().centre * scale, centre + places.back().centre * scale};
}

}  // namespace tavlo::dominoes
