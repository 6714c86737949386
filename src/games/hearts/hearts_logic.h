#pragma once

#include "games/common/awards/awarding_logic.h"

namespace tavlo::hearts {

// The turn flow, with the awards for heartless wins.
class HeartsLogic : public AwardingLogic {
public:
    HeartsLogic(RoomController& rooms, UserManager& users);

protected:
    void AwardWin(Seat seat, const Match& finished) override;
};

}  // namespace tavlo::hearts
