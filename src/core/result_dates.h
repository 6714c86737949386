#pragma once

#include <QString>

#include "platform/base/instant.h"

namespace tavlo {

class Prefs;

struct DayAndWeek {
    int day = 0;
    int week = 0;

    bool operator==(const DayAndWeek&) const = default;
};

// The dates of a player's latest 50 online results of one kind, newest first, kept in the preferences.
class ResultDates {
public:
    // The statistic is "wins", or the game's leaderboard_comp().
    ResultDates(Prefs& prefs, QString statistic) : prefs(prefs), statistic(std::move(statistic)) {}

    void Add(Instant serverTime);
    // How many results in a row, from the newest, fall on the server time's day, and how many in its week.
    DayAndWeek GetDayAndWeekAchiv(Instant serverTime) const;

private:
    QString Key(int age) const;

    Prefs& prefs;
    QString statistic;
};

}  // namespace tavlo
