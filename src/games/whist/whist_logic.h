#pragma once

#include "games/common/awards/awarding_logic.h"

namespace tavlo::whist {

// The turn flow, with the awards for seeks.
class WhistLogic : public AwardingLogic {
public:
    WhistLogic(RoomController& rooms, UserManager& users);

    void CalculateRoundEndAchivs(const Match& ended) override;

protected:
    void AwardWin(Seat seat, const Match& finished) override;
};

}  // namespace tavlo::whist
