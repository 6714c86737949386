#pragma once

#include "games/dominoes/rules/dominoes_match.h"
#include "journeys/harness/world.h"

namespace tavlo {
class GraphicsController;
}

namespace tavlo::dominoes {

// A player who plays Dominoes by dragging tiles. The test fails if their table ever has to be drawn afresh because it
// showed the wrong tiles.
class DominoesPlayer : public QObject {
public:
    DominoesPlayer(World& world, const PlayerSetup& setup);

    GraphicsController& Table() const;
    const DominoesMatch& Live() const;
    // The state on display; null when there is none.
    const DominoesMatch* Shown() const;
    const Tiles& Hand() const;
    bool CanMove() const;
    bool SeesEnd() const;

    Node TileInHand(Tile tile) const;
    // The line's items from left to right, a guide among them.
    std::vector<Node> Line() const;
    Node Guide() const;
    // A place where a drop joins that end: on or beside its tile, on the end's own half of the screen, or beside the
    // middle of an empty table.
    QPointF PlaceOf(End end) const;

    std::optional<Move> MoveAt(End end) const;
    void Play(Move move);
    // Lays a tile that fits, or presses the boneyard.
    void TakeTurn();

    Player& player;

private:
    VirtualTime& time;
};

// The players take their turns until the condition holds, which is asked before each. False if it never does.
[[nodiscard]] bool PlayUntil(World& world, const std::vector<DominoesPlayer*>& players,
                             const std::function<bool()>& done);

}  // namespace tavlo::dominoes
