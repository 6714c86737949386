/*
 * Checks how dated results are kept in preferences and counted back from the newest for the
 * current day and week.
 */
#include "core/result_dates.h"

#include <gtest/gtest.h>

#include "core/calendar.h"
#include "platform/base/prefs.h"
#include "support/printers.h"

namespace tavlo {
namespace {

// The 8th is a Sunday.
Instant June(int day) { return std::chrono::sys_days(std::chrono::year(2025) / 6 / day) + std::chrono::hours(23); }

TEST(ResultDates, CountUnbrokenRunsFromTheNewest) {
    // Asked on Monday the 9th: 7, 8, 9, 9 gives two for the day and three for the week, which
    // starts on Sunday the 8th. A newest date of the 8th makes the day 0, an older date ends the
    // run, and counts stop at 50.
    const std::pair<std::vector<int>, DayAndWeek> cases[] = {
        {{}, {0, 0}}, {{7, 8, 9, 9}, {2, 3}}, {{9, 9, 8}, {0, 3}}, {{9, 7, 9}, {1, 1}}, {std::vector(60, 9), {50, 50}}};
    for (const auto& [oldestFirst, counts] : cases) {
        Prefs prefs;
        ResultDates wins(prefs, "wins");
        for (const int day : oldestFirst) wins.Add(June(day));
        EXPECT_EQ(wins.GetDayAndWeekAchiv(June(9)), counts) << testing::PrintToString(oldestFirst);
        EXPECT_EQ(ResultDates(prefs, "seeks").GetDayAndWeekAchiv(June(9)), DayAndWeek());
    }
}

TEST(ResultDates, StoreIsoDatesAndStillReadTheLongOnes) {
    Prefs prefs;
    prefs.SetString("lastwins_1", "Monday, June 9, 2025");
    ResultDates wins(prefs, "wins");
    wins.Add(June(9));
    EXPECT_EQ(prefs.GetString("lastwins_1"), "2025-06-09");
    EXPECT_EQ(wins.GetDayAndWeekAchiv(June(9)), (DayAndWeek{2, 2}));
}

TEST(WeeklyField, JoinsTheCalendarYearAndTheIsoWeek) {
    // This Monday lies in ISO week 1 of 2025, yet the year stays 2024.
    EXPECT_EQ(WeeklyField("wins", std::chrono::sys_days(std::chrono::year(2024) / 12 / 30)), "winsWeekly2024.1");
}

}  // namespace
}  // namespace tavlo
