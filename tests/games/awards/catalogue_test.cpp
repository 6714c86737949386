/*
 * Holds the achievements and market rows of four titles to fixed counts and to the rules that
 * their rows share. Catalogues() pairs the rows of each title with its market function and the
 * counts expected of it, and the first test walks that table. The others compare two markets row
 * by row and pin a few names by their index. The catalogues are read as plain data, with no
 * account or server, so a new achievement or avatar needs its count changed here too.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/dominoes/dominoes_catalogue.h"
#include "games/hearts/hearts_catalogue.h"
#include "games/whist/whist_catalogue.h"
#include "games/zamrok/zamrok_catalogue.h"
#include "support/printers.h"

namespace tavlo {
namespace {

struct Catalogue {
    std::vector<Achievement> achievements;
    // A function and not a list, since a market is asked for one category at a time.
    std::vector<Mart> (*market)(MartCategory);
    int achievementCount;
    int avatarCount;
    int lockedCount;
    int commonCount;  // At most 500 coins, and not locked. Above 500, twenty are rare in every title.
};

std::vector<Catalogue> Catalogues() {
    // The locked, the common and the twenty rare avatars make up the whole: here 8 + 57 + 20 = 85.
    return {{zamrok::Achievements(), zamrok::Market, 100, 85, 8, 57},
            {whist::Achievements(), whist::Market, 100, 86, 9, 57},
            {hearts::Achievements(), hearts::Market, 100, 86, 8, 58},
            {dominoes::Achievements(), dominoes::Market, 73, 86, 8, 58}};
}

// Accounts store these codes and numbers, so two rows must never share one.
TEST(Catalogue, EveryRowHasItsOwnCodeAndBothLanguages) {
    for (const Catalogue& title : Catalogues()) {
        EXPECT_EQ(std::ssize(title.achievements), title.achievementCount);
        // One set serves the achievements and all the market categories of a title, so an item may
        // not reuse an achievement's code either. It starts empty for the next title.
        std::set<QString> codes;
        for (const Achievement& row : title.achievements) {
            // Rows coded "na" may repeat and skip the checks on their texts, but they still count
            // towards achievementCount.
            if (row.codedName == "na") continue;
            EXPECT_TRUE(codes.insert(row.codedName).second) << row.codedName.toStdString();
            EXPECT_TRUE(row.araDescr.isRightToLeft() && !(row.desc + row.araDescr).contains('#'))
                << row.codedName.toStdString();
        }
        for (std::size_t category = 0; category < martNames.size(); ++category) {
            // Unlike codes, icon numbers need to differ only within their category.
            std::set<int> numbers;
            for (const Mart& item : title.market(static_cast<MartCategory>(category))) {
                EXPECT_TRUE(codes.insert(item.GetCodeName()).second && numbers.insert(item.GetIcon()).second &&
                            item.GetAraDesc().isRightToLeft())
                    << item.GetCodeName().toStdString();
            }
        }
        const std::vector<Mart> avatars = title.market(MartCategory::Avatar);
        EXPECT_EQ(std::ssize(avatars), title.avatarCount);
        EXPECT_EQ(std::ranges::count_if(avatars, &Mart::GetLocked), title.lockedCount);
        // A locked avatar costs nothing, so by its price alone it would pass for a common one.
        EXPECT_EQ(std::ranges::count_if(avatars,
                                        [](const Mart& item) { return item.GetStars() <= 500 && !item.GetLocked(); }),
                  title.commonCount);
        EXPECT_EQ(std::ranges::count_if(avatars, [](const Mart& item) { return item.GetStars() > 500; }), 20);
        // Every account has Coffee, which therefore needs no condition.
        for (const Mart& item : avatars) {
            const bool explained = !item.condEng.isEmpty() && !item.condAra.isEmpty();
            EXPECT_EQ(explained, item.GetLocked() && item.GetCodeName() != "avrcoffee_color")
                << item.GetCodeName().toStdString();
            EXPECT_TRUE(!item.GetLocked() || item.GetStars() == 0) << item.GetCodeName().toStdString();
        }
    }
}

// The two are one market but for a domino where Hearts has a heart.
TEST(Catalogue, DominoesSellsWhatHeartsSellsButForThreeTitles) {
    // Each entry is the code, the English and the Arabic text joined by spaces, in the order in
    // which the loop meets them.
    const QStringList changed{"avrdomino Domino قلب", "emos1 Domino Eyes سعيد", "emos10 Broken Domino قلب محطم"};
    QStringList differences;
    for (std::size_t category = 0; category < martNames.size(); ++category) {
        const auto dominoes = dominoes::Market(static_cast<MartCategory>(category));
        const auto hearts = hearts::Market(static_cast<MartCategory>(category));
        // Must stop the test, since the loop below indexes both lists by the length of one.
        ASSERT_EQ(dominoes.size(), hearts.size());
        for (std::size_t row = 0; row < dominoes.size(); ++row) {
            const Mart& ours = dominoes[row];
            const Mart& theirs = hearts[row];
            EXPECT_TRUE(ours.GetStars() == theirs.GetStars() && ours.GetIcon() == theirs.GetIcon() &&
                        ours.GetLocked() == theirs.GetLocked() && ours.GetAraDesc() == theirs.GetAraDesc());
            if (ours.GetCodeName() != theirs.GetCodeName() || ours.GetDesc() != theirs.GetDesc())
                differences << ours.GetCodeName() + ' ' + ours.GetDesc() + ' ' + ours.GetAraDesc();
        }
    }
    EXPECT_EQ(differences, changed);
    EXPECT_TRUE(dominoes::Market(MartCategory::Music).empty() &&
                dominoes::Market(static_cast<MartCategory>(6)).empty());
}

// Rows are found by index, so a row put in ahead of these breaks the test. Zamrok has a capital
// omega in the code but a small one in numCode; Hearts has the capital in both.
TEST(Catalogue, TitlesKeepTheirOwnNamesForTheTopRank) {
    EXPECT_EQ(zamrok::Achievements()[47].codedName, "win_5_Ω");
    EXPECT_EQ(zamrok::Achievements()[47].numCode, "wins_ω");
    EXPECT_EQ(hearts::Achievements()[35].codedName, "acvΩ5");
    EXPECT_EQ(hearts::Achievements()[35].numCode, "winsΩ");
}

}  // namespace
}  // namespace tavlo
