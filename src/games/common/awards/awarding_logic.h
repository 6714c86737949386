#pragma once

#include "games/common/awards/families.h"
#include "rooms/logic_controller.h"
#include "rooms/room.h"

namespace tavlo {

class AccountWriter;
class AchievementsDatabase;
class SeatMap;
class ServerTime;
class UserManager;

// The turn flow with the awards that every game gives for winning. A game adds those for its own feats.
class AwardingLogic : public LogicController {
public:
    void CalculateMatchEndAchivs(const Match& finished) final;

protected:
    AwardingLogic(RoomController& rooms, UserManager& users, WinLadders wins);

    // The player has won in this seat. Online, there is an account.
    virtual void AwardWin(Seat seat, const Match& finished) = 0;

    void Grant(const Ladder& ladder, int count);
    // Raises the ladder's counter in the preferences, and grants by it.
    void CountLocally(const Ladder& ladder);
    // Raises a number of the account that stood at `before`, and grants by it.
    void CountOnAccount(const QString& property, int before, const Ladder& ladder);
    // Notes today as the date of one more of the game's feats, and grants by the day's and the week's count.
    void CountFeatDate(const FeatLadders& feats);

    // The account as it stood while the match ran: by its end the statistics may or may not have arrived.
    UserPtr duringMatch;
    const SeatMap& seats;
    const ServerTime& time;
    AccountWriter& writer;

private:
    void AwardOnlineWin(const User& account);
    void CountDate(const QString& statistic, const Ladder& day, const Ladder& week);

    AchievementsDatabase& achievements;
    const WinLadders wins;
};

}  // namespace tavlo
