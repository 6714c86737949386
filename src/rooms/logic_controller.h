#pragma once

#include <QObject>

#include "core/game_rules.h"
#include "rooms/rooms_context.h"

namespace tavlo {

class RoomController;
class TableState;
class TurnFlow;

// The turn flow of one table scene: where a player's or a robot's move enters. Each game adds its awards.
// The verdicts on a finished match are its GameRules'.
class LogicController : public QObject {
public:
    explicit LogicController(RoomController& rooms);

    // Writes the player's own move. One that the match does not take is dropped.
    void CheckEndOfRound(const Action& action);
    // Writes actions that were applied together to a copy of the live match.
    void CheckEndOfRound(const Turn& turn, bool playerPlay);
    // Plays the seat on turn. With `penalty` it belongs to a human whose time ran out.
    virtual void RobotTurn(bool penalty, int diffOverride);

    // The player's own move has ended a hand.
    virtual void CalculateRoundEndAchivs(const Match&) {}
    virtual void CalculateMatchEndAchivs(const Match& finished) = 0;

protected:
    const RoomsContext& context;
    TableState& state;

private:
    TurnFlow& turns;
};

}  // namespace tavlo
