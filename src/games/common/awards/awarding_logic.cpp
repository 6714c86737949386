/*
 * Turns the end of a match into achievements. CalculateMatchEndAchivs sorts out losses, then
 * counts a win by robot level offline, or by rank, winning row and date online, and last calls the
 * game's own AwardWin. Each count ends in Grant, which compares it with the rungs of a ladder.
 */
#include "games/common/awards/awarding_logic.h"

#include "accounts/user_manager.h"
#include "core/account_state.h"
#include "core/ranks.h"
#include "core/result_dates.h"
#include "platform/base/prefs.h"
#include "rooms/room_controller.h"

namespace tavlo {
namespace {

constexpr int hardestLevel = 2;

}  // namespace

AwardingLogic::AwardingLogic(RoomController& rooms, UserManager& users, WinLadders wins)
    : LogicController(rooms),
      duringMatch(context.account.myAccount()),
      seats(rooms.seats),
      time(rooms.time),
      writer(users.writer),
      achievements(users.achievements),
      wins(std::move(wins)) {
    connect(&state, &TableState::MatchUpdated, this, [this] {
        if (state.room && state.room->Running()) duringMatch = context.account.myAccount();
    });
}

void AwardingLogic::CalculateMatchEndAchivs(const Match& finished) {
    const Seat seat = seats.PlayedSeat();
    const UserPtr account = context.account.myAccount();
    if (!seat.IsValid() || (state.online && !(account && duringMatch))) return;
    // A loss online breaks the winning row; a loss offline changes nothing.
    if (!context.rules.HasWon(seat, finished)) {
        if (state.online) writer.UpdateMyAccount("winsRow", 0);
        return;
    }
    if (state.online) {
        AwardOnlineWin(*account);
    } else {
        const int level = context.prefs.GetInt("diff");
        // A stored level outside 0 to 2 counts as level 0, so 3 lands on the first ladder and the
        // index stays in range.
        CountLocally(wins.levels[level >= 0 && level <= hardestLevel ? level : 0]);
    }
    AwardWin(seat, finished);
}

void AwardingLogic::AwardOnlineWin(const User& account) {
    CountLocally(wins.ranks[GetIndexOfRank(account.rank)]);
    CountOnAccount("winsRow", account.winsRow, wins.row);
    CountDate("wins", wins.day, wins.week);
}

// Passes on every rung reached, not just the newest: a count of 10 on rungs 1, 3 and 10 sends all
// three codes, so NewAchievement is given earlier codes again.
void AwardingLogic::Grant(const Ladder& ladder, int count) {
    for (const Ladder::Rung& rung : ladder.rungs) {
        if (count >= rung.count) achievements.NewAchievement(ladder.CodeOf(rung));
    }
}

void AwardingLogic::CountLocally(const Ladder& ladder) {
    const int count = context.prefs.GetInt(ladder.counter) + 1;
    context.prefs.SetInt(ladder.counter, count);
    Grant(ladder, count);
}

void AwardingLogic::CountOnAccount(const QString& property, int before, const Ladder& ladder) {
    writer.IncrementAccountProperty(property, 1);
    // The new value is worked out here and not read back from the writer: 4 before makes 5, which
    // reaches the rungs at 3 and 5.
    Grant(ladder, before + 1);
}

void AwardingLogic::CountFeatDate(const FeatLadders& feats) {
    CountDate(context.rules.leaderboard_comp(), feats.day, feats.week);
}

void AwardingLogic::CountDate(const QString& statistic, const Ladder& day, const Ladder& week) {
    ResultDates dates(context.prefs, statistic);
    // The date is noted before the counts are taken, or this result would be missing from them.
    dates.Add(time.GetServerTime());
    const DayAndWeek counts = dates.GetDayAndWeekAchiv(time.GetServerTime());
    Grant(day, counts.day);
    Grant(week, counts.week);
}

}  // namespace tavlo
