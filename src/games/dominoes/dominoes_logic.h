/*
 * Declares the dominoes logic, which adds its own step to the shared awarding of wins.
 */
#pragma once

#include "games/common/awards/awarding_logic.h"

namespace tavlo::dominoes {

class DominoesLogic : public AwardingLogic {
public:
    DominoesLogic(RoomController& rooms, UserManager& users);

protected:
    void AwardWin(Seat seat, const Match& finished) override;
};

}  // namespace tavlo::dominoes
