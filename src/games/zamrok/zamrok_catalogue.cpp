/*
 * Lays down the awards of Zamrok as ladders, each with a code, a counter name, a text and its
 * rungs, and joins them into the one list of achievements. In codes and texts the # marks the
 * place of the rung's count. A rung may bring its own text where the ladder's would read wrongly,
 * as for a count of one. The builders keep no state, so every call gives the same ladders, and the
 * logic that grants awards can ask for them separately.
 */
#include "games/zamrok/zamrok_catalogue.h"

#include "games/common/market/market_catalogue.h"

namespace tavlo::zamrok {

namespace {

WinLadders::Names LevelNames(const QString& level) { return {"win_#_" + level, "wins_" + level}; }
// Only the second name is put in lower case: the letter B gives win_#_B and wins_b.
WinLadders::Names RankNames(const QString& letter) { return {"win_#_" + letter, "wins_" + letter.toLower()}; }

}  // namespace

// Starts from the common win ladders and changes only what differs here: three codes and one
// count.
WinLadders WinAwards() {
    WinLadders wins("wins_row", LevelNames, RankNames);
    wins.row.code = "win_row_#";
    wins.day.code = "win_day_#";
    wins.week.code = "win_week_#";
    // The first rung of the week now asks for 20 wins. This relies on the common ladder having at
    // least one rung.
    wins.week.rungs.front().count = 20;
    return wins;
}

FeatLadders FiftyAwards() {
    // Arabic puts the counted noun in the plural from 3 to 10 and in the singular from 11 on. The
    // rungs for 5 and 10 therefore use the ladder's text, and those for 30 and 50 use this one.
    const QString manyOffline = "نفذ خمسين # مرة ضد الكمبيوتر";
    const QString manyOnline = "نفذ خمسين في # مباراة أونلاين";
    return {
        .offline = {"perform_fifty_#",
                    "my_50s",
                    {"Perform # Fifties against CPU", "نفذ خمسين # مرات ضد الكمبيوتر"},
                    {{1, 20, 1, "نفذ خمسين مرة ضد الكمبيوتر", "Perform 1 Fifty against CPU"},
                     {5, 40, 2},
                     {10, 60, 2},
                     {30, 80, 3, manyOffline},
                     {50, 100, 4, manyOffline}}},
        .online = {"perform_fifty_online_#",
                   "fifties",
                   {"Perform # Fifties online", "نفذ خمسين في # مباريات أونلاين"},
                   {{1, 30, 1, "نفذ خمسين في مباراة أونلاين", "Perform 1 Fifty online"},
                    {5, 60, 2},
                    {10, 80, 2},
                    {30, 150, 3, manyOnline},
                    {50, 200, 4, manyOnline}}},
        .row = {"fifties_row_#",
                "fifties_row",
                {"Perform # fifties online in a row", "نفذ خمسين أونلاين # مرات على التوالي"},
                {{2, 50, 2, "نفذ خمسين أونلاين مرتين على التوالي"}, {5, 100, 3}, {10, 250, 4}}},
        .day = {"fifties_day_#",
                "lastfifties_day",
                {"Perform # fifties online in one day", "نفذ خمسين أونلاين # مرات في نفس اليوم"},
                {{10, 40, 2}, {30, 80, 2}, {50, 150, 3}}},
        .week = {"fifties_week_#",
                 "lastfifties_week",
                 {"Perform # fifties online in one week", "نفذ خمسين أونلاين # مرات في نفس الأسبوع"},
                 {{30, 30, 2}, {100, 60, 3}, {500, 100, 4, "نفذ خمسين أونلاين # مرة في نفس الأسبوع"}}},
    };
}

Ladder SaimahAwards() {
    // For the rungs of 30 and 50; the first rung has its own text, and 5 and 10 take the ladder's.
    const QString many = "نفذ صايمة # مرة";
    return {"perform_saimah_online_#",
            "saimahs",
            {"Perform # Saimahs online", "نفذ صايمة # مرات"},
            {{1, 30, 1, "نفذ صايمة مرة", "Perform 1 Saimah online"},
             {5, 60, 2},
             {10, 80, 3},
             {30, 150, 4, many},
             {50, 250, 4, many}}};
}

std::vector<Achievement> Achievements() {
    const WinLadders wins = WinAwards();
    const FeatLadders fifties = FiftyAwards();
    // These stand outside the ladders, as each is a single feat without a count to climb, so their
    // texts are written out in full.
    const std::vector<Achievement> secrets{
        {"Win a round with a joker discard", "فز في شوتة برمي الجوكر بايظ", "na", "", 5, 1, true},
        {"Perform a fifty on your first turn", "نفذ خمسين في اول دور ليك", "na", "", 10, 1, true},
    };
    // The order of this chain is the order of the list. Wins and fifties take turns from the
    // easier ladders to the weekly ones, and the secrets, placeholders and menu achievements close
    // it.
    return AchievementList() << wins.levels << fifties.offline << Promotions() << wins.ranks << fifties.online
                             << SaimahAwards() << wins.row << fifties.row << wins.day << fifties.day << wins.week
                             << fifties.week << secrets << Placeholders({100, 300, 500, 500}) << MenuAchievements();
}

// The common market does the choosing by category; the game adds only its own item names.
std::vector<Mart> Market(MartCategory category) { return MarketItems(category, {{"avrcoffee_color"}}); }

}  // namespace tavlo::zamrok
