/*
 * Builds the tables of Whist's awards and its market items. The ladder functions are the single
 * source for both uses: Achievements lists them for display, and WhistLogic grants from the same
 * ladders, so a changed step takes effect in both. Each call builds its ladders anew, and nothing
 * is kept between calls.
 */
#include "games/whist/whist_catalogue.h"

#include "games/common/market/market_catalogue.h"

namespace tavlo::whist {

WinLadders WinAwards() { return WinLadders("winsrow"); }

FeatLadders SeekAwards() {
    // Arabic counts from 3 to 10 take a plural noun and those from 11 to 99 a singular one. The
    // family's pattern therefore serves steps 5 and 10, while 30 and 50 need this wording.
    const QString manyOffline = "نفذ سيك # مرة ضد الكمبيوتر";
    const QString manyOnline = "نفذ سيك  في # مباراة أونلاين";
    // A step opens with the count that replaces the # in the pattern. Its own texts come Arabic
    // first, the reverse of the pattern's pair.
    return {
        .offline = {"acvskn#",
                    "seeksnorm",
                    {"Perform # Seeks against CPU", "نفذ سيك # مرات ضد الكمبيوتر"},
                    {{1, 20, 1, "نفذ سيك مرة ضد الكمبيوتر", "Perform 1 Seek against CPU"},
                     {5, 40, 2},
                     {10, 60, 2},
                     {30, 80, 3, manyOffline},
                     {50, 100, 4, manyOffline}}},
        .online = {"acvskr#",
                   "seeksrnkd",
                   {"Perform # Seeks online", "نفذ سيك  في # مباريات أونلاين"},
                   {{1, 30, 1, "نفذ سيك في مباراة أونلاين", "Perform 1 Seek online"},
                    {5, 60, 2},
                    {10, 80, 2},
                    {30, 150, 3, manyOnline},
                    {50, 200, 4, manyOnline}}},
        .row = {"acvskrow#",
                "skrow",
                {"Perform # seeks online in a row", "نفذ سيك أونلاين # مرات على التوالي"},
                {{2, 50, 2, "نفذ سيك أونلاين مرتين على التوالي"}, {3, 100, 3}, {5, 250, 4}}},
        .day = {"acvskday#",
                "lastseeks_day",
                {"Perform # seeks online in one day", "نفذ سيك أونلاين # مرات في نفس اليوم"},
                {{2, 40, 2, "نفذ سيك أونلاين مرتين في نفس اليوم"}, {3, 80, 2}, {5, 150, 3}}},
        .week = {"acvskweek#",
                 "lastseeks_week",
                 {"Perform # seeks online in one week", "نفذ سيك أونلاين # مرات في نفس الأسبوع"},
                 {{5, 30, 2}, {10, 60, 3}, {30, 100, 4, "نفذ سيك أونلاين # مرة في نفس الأسبوع"}}},
    };
}

Ladder EpicSeekAwards() {
    const QString many = "نفذ سيك خارق # مرة";
    return {"acvskep#",
            "seeksepic",
            {"Perform # EPIC Seeks", "نفذ سيك خارق # مرات"},
            {{1, 30, 1, "نفذ سيك خارق مرة", "Perform 1 EPIC Seek"},
             {5, 60, 2},
             {10, 80, 3},
             {30, 150, 4, many},
             {50, 250, 4, many}}};
}

// The count is a lowest contract: by the pattern, a call of 11 meets the steps 8 and 10 but not
// 12.
Ladder ContractAwards() {
    return {"acvnm#",
            "",
            {"Win a round with #+ naming", "فز في جولة بتسمية # أو أكثر"},
            {{8, 5, 1}, {10, 10, 1}, {12, 20, 2}}};
}

std::vector<Achievement> Achievements() {
    // Held in locals because their parts go into the list at separate places, wins and seeks by
    // turns.
    const WinLadders wins = WinAwards();
    const FeatLadders seeks = SeekAwards();
    return AchievementList() << wins.levels << wins.ranks << seeks.offline << seeks.online << EpicSeekAwards()
                             << ContractAwards() << Promotions() << wins.row << seeks.row << wins.day << seeks.day
                             << wins.week << seeks.week << Placeholders({100, 300, 500}) << MenuAchievements();
}

std::vector<Mart> Market(MartCategory category) {
    // The item's id stands twice, as the key and inside the Mart.
    return MarketItems(category, {{"avrcoffee_color", Mart("Coffee", "قهوة", "avrcoffee_color", 0, 87, true)}});
}

}  // namespace tavlo::whist
