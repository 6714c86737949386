/*
 * Queues earned achievements, then records, pays and announces them in turn from a timed routine.
 * NewAchievement filters out what is unknown, queued or written, and starts the routine when the
 * queue was empty. Names in `written` bridge the time between a write and the snapshot that
 * confirms it.
 */
#include "accounts/achievements_database.h"

#include <algorithm>

#include "accounts/account_writer.h"
#include "core/account_state.h"
#include "core/ranks.h"

namespace tavlo {
namespace {

constexpr double secondsBeforePopUp = 0.5;
constexpr double secondsAfterPopUp = 4;

}  // namespace

AchievementsDatabase::AchievementsDatabase(const AccountsContext& context, AccountWriter& writer,
                                           std::vector<Achievement> achivs)
    : context(context), writer(writer), achivs(std::move(achivs)), routines(context.clock) {
    // Both the queue and the written names belong to the account that earned them. Names left over
    // would keep the next account from earning the same trophies.
    connect(&context.account, &AccountState::UserIdChanged, this, [this] {
        DropQueue();
        written.clear();
    });
}

void AchievementsDatabase::NewAchievement(const QString& codedName, bool dontCheck) {
    if (!context.account.myAccount() || written.contains(codedName) || (!dontCheck && Holds(codedName))) return;
    const auto achievement = std::ranges::find(achivs, codedName, &Achievement::codedName);
    if (achievement == achivs.end() || std::ranges::count(trophyQueue, &*achievement) > 0) return;

    trophyQueue.push_back(&*achievement);
    // An entry leaves the queue after its pop-up's time is over, so a size of one means that no
    // routine is at work. A second routine would show and pop the same entries.
    if (trophyQueue.size() == 1) routines.Start(ShowQueue());
    emit Queued(codedName);
}

void AchievementsDatabase::FixTrophies() {
    const auto me = context.account.myAccount();
    if (!me) return;
    const int rank = GetIndexOfRank(GetRankFromStars(me->stars));
    // A rank of index 4 grants the trophies of 1, 2 and 3. Index 0 is left out, and ranks 0 and 1
    // grant nothing.
    for (int below = 1; below < rank; ++below) NewAchievement("acv" + GetRankFromIndex(below).toLower());
}

bool AchievementsDatabase::AllAchivs(const QString& except) const {
    const auto isSettled = [&](const QString& codedName) { return codedName == except || Holds(codedName); };
    return context.account.myAccount() && std::ranges::all_of(achivs, isSettled, &Achievement::codedName);
}

int AchievementsDatabase::TrophyCount() const {
    // What was just written counts before its snapshot arrives.
    const auto isEarned = [this](const QString& codedName) { return written.contains(codedName) || Holds(codedName); };
    return static_cast<int>(std::ranges::count_if(achivs, isEarned, &Achievement::codedName));
}

void AchievementsDatabase::DropQueue() {
    // The routine must end with the queue, since after its wait it would pop from an empty one.
    routines.StopAll();
    trophyQueue.clear();
}

bool AchievementsDatabase::Holds(const QString& codedName) const {
    const auto me = context.account.myAccount();
    return me && me->achievements.contains(codedName);
}

Routine AchievementsDatabase::ShowQueue() {
    while (!trophyQueue.empty()) {
        // Three trophies earned together show at about 0.5, 5 and 9.5 seconds.
        co_await WaitSeconds(secondsBeforePopUp);
        const Achievement& achievement = *trophyQueue.front();
        Record(achievement);
        emit TrophyDue({achievement.desc, achievement.araDescr}, achievement.trophyType);
        co_await WaitSeconds(secondsAfterPopUp);
        trophyQueue.pop_front();
    }
}

void AchievementsDatabase::Record(const Achievement& achievement) {
    // Entered before the update is built, so that TrophyCount includes this one: with 7 held, 8 is
    // stored. A failed write takes the name out again, and the trophy can be earned anew.
    written.insert(achievement.codedName);
    const auto answered = [this, codedName = achievement.codedName](const Error& error) {
        if (error) written.remove(codedName);
    };
    writer.UpdateMyAccount({{"coins", Value::Increment(achievement.stars)},
                            {"trophyCount", TrophyCount()},
                            {"achievements", Value::ArrayUnion({achievement.codedName})}},
                           {this, answered});
}

}  // namespace tavlo
