#pragma once

#include "games/common/awards/awarding_logic.h"

namespace tavlo::zamrok {

// The turn flow, with the awards for fifties and saimahs.
class ZamrokLogic : public AwardingLogic {
public:
    ZamrokLogic(RoomController& rooms, UserManager& users);

    void CalculateRoundEndAchivs(const Match& ended) override;

protected:
    void AwardWin(Seat seat, const Match& finished) override;
};

}  // namespace tavlo::zamrok
