/*
 * Makes tile pieces and reads their tiles back. MakeTile creates the item and shapes it; from then
 * on its tag tells a real tile from a guide, which TilesIn leaves out.
 */
#include "games/dominoes/table/dominoes_tile.h"

#include "platform/engine/templates.h"

namespace tavlo::dominoes {

void DominoesTile::SetShape(Tile tile, bool mine) {
    shown = tile;
    faceUp = mine;
    // AnimatePlay finds the tile in its hand by this name.
    setObjectName(QString::number(tile.Code()));
    // This replaces a guide's tag, so SetGuide has to come after SetShape.
    Node(this).SetTag(mine ? mineTag : otherTag);
    emit shapeChanged();
}

void DominoesTile::SetGuide() { Node(this).SetTag(guideTag); }

void DominoesTile::OnDrag(QPointF pointer) {
    if (faceUp && mayDrag && mayDrag()) Draggable::OnDrag(pointer);
}

DominoesTile& MakeTile(Templates& templates, const Node& parent, Tile tile, bool mine) {
    const Node node = templates.Instantiate("Tavlo/Games/Dominoes/TilePiece.qml", parent);
    node.SetLocalPosition({});
    DominoesTile& made = *node.Component<DominoesTile>();
    made.SetShape(tile, mine);
    return made;
}

Tiles TilesIn(const Node& container) {
    Tiles tiles;
    for (const Node& child : container.Children())
        if (child.Tag() != DominoesTile::guideTag) tiles.push_back(child.Component<DominoesTile>()->id());
    return tiles;
}

}  // namespace tavlo::dominoes
