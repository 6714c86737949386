/*
 * Builds the award ladders, the achievement list and the market list for Hearts. The ladders are
 * the shared source: Achievements strings them together for the list, and the game's logic counts
 * wins against the same ones, so a step changed here changes both.
 */
#include "games/hearts/hearts_catalogue.h"

#include "games/common/market/market_catalogue.h"

namespace tavlo::hearts {

WinLadders WinAwards() { return WinLadders("wins_row"); }

// In each step the first number is the count that replaces # in the texts. A step without a text
// of its own uses the pair of its ladder.
FeatLadders HeartlessAwards() {
    // Arabic takes a plural noun after 3 to 10 and a singular one after 11 to 99. So the steps for
    // 30 and 50 need this form, while 5 and 10 keep the ladder's plural; a count of 2 has a dual
    // form with no number in it.
    const QString manyOffline = "فز مهدفا # مرة ضد الكمبيوتر";
    const QString manyOnline = "فز مهدفا في # مباراة أونلاين";
    return {
        .offline = {"acvskn#",
                    "saimahsrobot",
                    {"Win # Heartless matches against CPU", "فز مهدفا # مرات ضد الكمبيوتر"},
                    {{1, 20, 1, "فز مهدفا مرة ضد الكمبيوتر", "Win 1 Heartless match against CPU"},
                     {5, 40, 2},
                     {10, 60, 2},
                     {30, 80, 3, manyOffline},
                     {50, 100, 4, manyOffline}}},
        .online = {"acvskr#",
                   "saimahs",
                   {"Win # Heartless matches online", "فز مهدفا في # مباريات أونلاين"},
                   {{1, 30, 1, "فز مهدفا في مباراة أونلاين", "Win 1 Heartless match online"},
                    {5, 60, 2},
                    {10, 80, 2},
                    {30, 150, 3, manyOnline},
                    {50, 200, 4, manyOnline}}},
        .row = {"acvskrow#",
                "saimahs_row",
                {"Win # Heartless matches online in a row", "فز مهدفا أونلاين # مرات على التوالي"},
                {{2, 50, 2, "فز مهدفا أونلاين مرتين على التوالي"}, {3, 100, 3}, {5, 250, 4}}},
        .day = {"acvskday#",
                "lastsaimahs_day",
                {"Win # Heartless matches online in one day", "فز مهدفا أونلاين # مرات في نفس اليوم"},
                {{2, 40, 2, "فز مهدفا أونلاين مرتين في نفس اليوم"}, {3, 80, 2}, {5, 150, 3}}},
        .week = {"acvskweek#",
                 "lastsaimahs_week",
                 {"Win # Heartless matches online in one week", "فز مهدفا أونلاين # مرات في نفس الأسبوع"},
                 {{5, 30, 2}, {10, 60, 3}, {30, 100, 4, "فز مهدفا أونلاين # مرة في نفس الأسبوع"}}},
    };
}

std::vector<Achievement> Achievements() {
    const WinLadders wins = WinAwards();
    const FeatLadders heartless = HeartlessAwards();
    // The order here is the order of the list. From the row ladders on, each ladder for wins comes
    // just before its heartless counterpart.
    return AchievementList() << wins.levels << wins.ranks << heartless.offline << heartless.online << Promotions()
                             << wins.row << heartless.row << wins.day << heartless.day << wins.week << heartless.week
                             << Placeholders({100, 300, 500, 500, 500, 500, 500, 500, 500, 500, 500})
                             << MenuAchievements();
}

std::vector<Mart> Market(MartCategory category) { return MarketItems(category); }

}  // namespace tavlo::hearts
