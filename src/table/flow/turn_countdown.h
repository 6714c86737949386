#pragma once

#include <optional>

#include "platform/base/routine.h"

namespace tavlo {

class GraphicsController;
struct TableContext;
struct User;

// Times each turn from when the display reaches it, and has the robot play a turn that nobody else does.
//
// No client is in charge, so all of them count. They step in one after another, and the first move stops the rest.
// Offline there is no limit: robots play at once and the player is waited for.
class TurnCountdown {
public:
    TurnCountdown(const TableContext& context, GraphicsController& table);

    // Called for every state that is shown; a turn that is already being counted runs on.
    void StartCountDown(bool anim);
    // Whether the turn being counted is still the live one. A game's side window lasts no longer than this.
    bool SameTurn() const;

private:
    // A turn that the display has yet to reach.
    struct Pending {
        Duration since;
        bool anim;
    };

    void StopCountDown();
    Routine CountDown(double waited, bool anim);
    Routine DrainBar(Instant start);
    Routine PlayTurn();

    // Null for an empty seat.
    const User* TurnUser() const;
    bool HumanOnTurn() const;
    bool ActiveHumanOnTurn() const;
    Duration TurnTime() const;
    double StandByTime() const;

    const TableContext& context;
    GraphicsController& table;
    std::optional<int> currentCountdownTurn;
    std::optional<Pending> pending;
    Routines routines;
};

// "01:02:03", "02:03" below an hour, "03" below a minute, and "0.0" for a negative time.
QString FormatTimerString(qint64 timeInMillis);

}  // namespace tavlo
