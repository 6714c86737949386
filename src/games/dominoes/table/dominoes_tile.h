#pragma once

#include <functional>

#include "games/dominoes/rules/tile.h"
#include "table/pieces/draggable.h"

namespace tavlo {
class Templates;
}

namespace tavlo::dominoes {

// A tile on the table: in a hand, in the line, or as a guide. It is always an upright item, turned as a whole.
class DominoesTile : public tavlo::Draggable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int code READ Code NOTIFY shapeChanged)
    Q_PROPERTY(bool faceUp MEMBER faceUp NOTIFY shapeChanged)

public:
    static constexpr QLatin1StringView guideTag{"guide"};
    static constexpr QLatin1StringView otherTag{"other"};

    using Draggable::Draggable;

    // It takes its code as its name.
    void SetShape(Tile tile, bool mine);
    void SetGuide();

    Tile id() const { return shown; }

    // Asked before every move of a drag. Without it the tile stays where it is.
    std::function<bool()> mayDrag;

signals:
    void shapeChanged();

protected:
    void OnDrag(QPointF pointer) override;

private:
    int Code() const { return shown.Code(); }

    Tile shown = doubleBlank;
    bool faceUp = false;
};

// A new tile at the centre of `parent`, which owns it.
DominoesTile& MakeTile(Templates& templates, const Node& parent, Tile tile, bool mine);

// The tiles in a hand or in the line, in order. A guide is not one of them.
Tiles TilesIn(const Node& container);

}  // namespace tavlo::dominoes
