/*
 * Puts together the achievements and market items of dominoes from the shared families, and adds
 * what is special to this game as patches.
 */
#include "games/dominoes/dominoes_catalogue.h"

#include "games/common/market/market_catalogue.h"

namespace tavlo::dominoes {

// Serves both the list of achievements and DominoesLogic, so what is shown and what is awarded
// come from the same ladders.
WinLadders WinAwards() { return WinLadders("winsrow"); }

std::vector<Achievement> Achievements() {
    const WinLadders wins = WinAwards();
    return AchievementList() << wins.levels << wins.ranks << Promotions() << wins.row << wins.day << wins.week
                             << Placeholders({100, 300, 500}) << MenuAchievements();
}

std::vector<Mart> Market(MartCategory category) {
    // Pairs the name of an item with the dominoes version of it. The whole list goes along for
    // each category.
    const std::vector<MarketPatch> patches{
        {"avrheart", Mart("Domino", "قلب", "avrdomino", 100, 2)},
        {"emos1", Mart("Domino Eyes", "سعيد", "emos1", 100, 101)},
        {"emos10", Mart("Broken Domino", "قلب محطم", "emos10", 100, 110)},
    };
    return MarketItems(category, patches);
}

}  // namespace tavlo::dominoes
