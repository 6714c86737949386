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
    std::vector<Mart> (*market)(MartCategory);
    int achievementCount;
    int avatarCount;
    int lockedCount;
};

std::vector<Catalogue> Catalogues() {
    return {{zamrok::Achievements(), zamrok::Market, 100, 85, 8},
            {whist::Achievements(), whist::Market, 100, 86, 9},
            {hearts::Achievements(), hearts::Market, 100, 86, 8},
            {dominoes::Achievements(), dominoes::Market, 73, 86, 8}};
}

// Accounts store these codes and numbers, so two rows must never share one.
TEST(Catalogue, EveryRowHasItsOwnCodeAndBothLanguages) {
    for (const Catalogue& title : Catalogues()) {
        EXPECT_EQ(std::ssize(title.achievements), title.achievementCount);
        std::set<QString> codes;
        for (const Achievement& row : title.achievements) {
            if (row.codedName == "na") continue;
            EXPECT_TRUE(codes.insert(row.codedName).second) << row.codedName.toStdString();
            EXPECT_TRUE(row.araDescr.isRightToLeft() && !(row.desc + row.araDescr).contains('#'))
                << row.codedName.toStdString();
        }
        for (std::size_t category = 0; category < martNames.size(); ++category) {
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
    }
}

TEST(Catalogue, TitlesKeepTheirOwnNamesForTheTopRank) {
    EXPECT_EQ(zamrok::Achievements()[47].codedName, "win_5_Ω");
    EXPECT_EQ(zamrok::Achievements()[47].numCode, "wins_ω");
    EXPECT_EQ(hearts::Achievements()[35].codedName, "acvΩ5");
    EXPECT_EQ(hearts::Achievements()[35].numCode, "winsΩ");
}

}  // namespace
}  // namespace tavlo
