/*
 * Builds the ladders and single achievements that titles share from two tables of prizes, one by
 * robot level and one by rank. The WinLadders constructor turns each table row into a ladder,
 * taking its code and counter from the naming functions, and adds the row, day and week ladders. A
 * "#" is left in codes and words for the ladder code to fill in with a rung's count. Promotions
 * reads the rank table again for the prize of reaching a rank.
 */
#include "games/common/awards/families.h"

#include <array>

#include "core/ranks.h"

namespace tavlo {
namespace {

struct Prize {
    int coins;
    int trophyType;
};

// The key goes to the naming function and so ends up in codes and counters, while the name is only
// shown.
struct RobotLevel {
    const char* key;
    Text name;
    std::array<Prize, 5> prizes;  // For 1, 3, 10, 30 and 50 wins.
    bool hidden = false;
};

// The order is that of the preference "diff", which indexes the ladders made from these rows: 0 is
// "easy", 2 is "hard".
const std::array<RobotLevel, 4> robotLevels{{
    {"easy", {"Easy", "سهل"}, {{{5, 1}, {10, 1}, {15, 1}, {30, 1}, {50, 1}}}},
    {"med", {"Medium", "متوسط"}, {{{10, 1}, {20, 1}, {30, 1}, {50, 1}, {80, 1}}}},
    {"hard", {"Hard", "صعب"}, {{{15, 1}, {30, 1}, {50, 1}, {80, 2}, {100, 3}}}},
    {"super", {"Super", "خارق"}, {{{30, 2}, {50, 2}, {100, 3}, {150, 3}, {250, 4}}}, true},
}};

// The trophy is the same for the first and the fifth win. The promotion is paid for reaching the
// rank, not for winning in it.
struct RankPrizes {
    int firstWin;
    int fifthWin;
    int winTrophy;
    Prize promotion;
    bool hidden = false;
};

// Rows stand in the order of the rank indexes. A rank added to allRanks without a row here would
// still compile, with prizes of zero. The first row's promotion is empty because Promotions starts
// at the second rank.
constexpr std::array<RankPrizes, allRanks.size()> rankPrizes{{
    {5, 10, 1, {}},
    {10, 20, 1, {20, 1}},
    {15, 30, 2, {40, 2}},
    {25, 50, 2, {60, 2}},
    {40, 80, 3, {80, 3}},
    {50, 100, 3, {100, 3}},
    {80, 160, 4, {150, 4}, true},
    {200, 300, 4, {200, 4}, true},
}};

bool IsTopRank(const QString& letter) { return letter == allRanks.back().letter; }

// The top rank's sign keeps its capital.
QString RankKey(const QString& letter) { return IsTopRank(letter) ? letter : letter.toLower(); }

// "easy" gives the code "acveasy#" and the counter "winseasy"; the rung for 10 wins then has the
// code "acveasy10". AwardingLogic uses these counters as preference keys, so a changed name starts
// counting afresh.
WinLadders::Names UsualLevelNames(const QString& level) { return {"acv" + level + '#', "wins" + level}; }
WinLadders::Names UsualRankNames(const QString& letter) { return UsualLevelNames(RankKey(letter)); }

// The rungs for 3 and 10 wins have no words of their own and fall back on the ladder's. The first
// needs the singular, and 30 and 50 need another Arabic form.
Ladder LevelLadder(const RobotLevel& level, const WinLadders::Names& names) {
    const Text one = Text{"Win 1 match against %1", "تغلب على مستوى %1 مرة"}.Arg(level.name);
    const Text few = Text{"Win # matches against %1", "تغلب على مستوى %1 # مرات"}.Arg(level.name);
    const QString many = QString("تغلب على مستوى %1 # مرة").arg(level.name.arabic);
    std::vector<Ladder::Rung> rungs{
        {1, 0, 0, one.arabic, one.english}, {3, 0, 0}, {10, 0, 0}, {30, 0, 0, many}, {50, 0, 0, many}};
    // Pairs rungs and prizes by position, so both must keep the same five steps. For "hard", i = 3
    // is the rung of 30 wins, with 80 coins and trophy type 2.
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        rungs[i].coins = level.prizes[i].coins;
        rungs[i].trophyType = level.prizes[i].trophyType;
    }
    return {names.code, names.counter, few, rungs, level.hidden};
}

// Two rungs, at 1 and 5 wins. With the prizes {15, 30, 2}, the first win brings 15 coins and the
// fifth 30, both with trophy type 2.
Ladder RankLadder(const QString& letter, const RankPrizes& prizes, const WinLadders::Names& names) {
    const Text one = (IsTopRank(letter) ? Text{"Win 1 %1 rank matches", "فز في مباراة في الرتبة %1"}
                                        : Text{"Win 1 %1 rank match", "فز في مبارة في الرتبة %1"})
                         .Arg(letter);
    return {names.code,
            names.counter,
            Text{"Win # %1 rank matches", "فز في # مباريات في الرتبة %1"}.Arg(letter),
            {{1, prizes.firstWin, prizes.winTrophy, one.arabic, one.english}, {5, prizes.fifthWin, prizes.winTrophy}},
            prizes.hidden};
}

}  // namespace

WinLadders::WinLadders(const QString& rowCounter) : WinLadders(rowCounter, UsualLevelNames, UsualRankNames) {}

WinLadders::WinLadders(const QString& rowCounter, Naming levelNames, Naming rankNames) {
    for (const RobotLevel& level : robotLevels) levels.push_back(LevelLadder(level, levelNames(level.key)));
    // Going by index keeps ranks in step with GetIndexOfRank, by which AwardingLogic picks the
    // ladder.
    for (int rank = 0; rank < std::ssize(rankPrizes); ++rank) {
        const QString letter = GetRankFromIndex(rank);
        ranks.push_back(RankLadder(letter, rankPrizes[rank], rankNames(letter)));
    }
    // For the row, day and week, AwardingLogic hands Grant the count itself, so these counter
    // names play no part in granting.
    row = {"acvwinrow#",
           rowCounter,
           {"Win # online matches in a row", "فز في # مباريات أونلاين على التوالي"},
           {{3, 30, 2}, {5, 60, 3}, {10, 100, 4}}};
    day = {"acvwinday#",
           "lastwins_day",
           {"Win # online matches in one day", "فز في # مباريات أونلاين في نفس اليوم"},
           {{3, 20, 1}, {5, 60, 2, "فز في # مباريات أونلاين في نفس اليوم "}, {10, 80, 2}}};
    week = {"acvwinweek#",
            "lastwins_week",
            {"Win # online matches in one week", "فز في # مباريات أونلاين في نفس الأسبوع"},
            {{10, 10, 1},
             {30, 30, 2, "فز في # مباراة أونلاين في نفس الأسبوع "},
             {50, 100, 3, "فز في # مباراة أونلاين في نفس الأسبوع"}}};
}

// The code has no count, which keeps it apart from the rank's win ladder: with the usual names, a
// rank "B" below the top has "acvb" here and "acvb1" and "acvb5" there.
std::vector<Achievement> Promotions() {
    std::vector<Achievement> rows;
    for (int rank = 1; rank < std::ssize(rankPrizes); ++rank) {
        const QString letter = GetRankFromIndex(rank);
        const RankPrizes& prizes = rankPrizes[rank];
        rows.push_back({"Promote to rank " + letter, "احصل على ترقية إلى رتبة " + letter, "acv" + RankKey(letter), "",
                        prizes.promotion.coins, prizes.promotion.trophyType, prizes.hidden});
    }
    return rows;
}

// Makes one row for each reward, in the order given. The rows share the code "na", so it cannot
// tell them apart.
std::vector<Achievement> Placeholders(const std::vector<int>& coins) {
    constexpr int trophyType = 3;
    std::vector<Achievement> rows;
    for (const int reward : coins) rows.push_back({"N/A", "N/A", "na", "", reward, trophyType, true});
    return rows;
}

// These rows are finished as they stand: no "#" is filled in, so counts are written out in words
// and code alike. The three rows for friends share the counter "friendsinv", and the others name
// none.
std::vector<Achievement> MenuAchievements() {
    return {
        {"Purchase all tables", "قم بشراء جميع الطاولات", "acvtableBG", "", 20, 2},
        {"Purchase all themes", "قم بشراء جميع الخلفيات", "acvthemeBG", "", 20, 2},
        {"Purchase all avatars", "قم بشراء جميع الأفتارات", "acvavatarBG", "", 20, 2},
        {"Purchase all emojies", "قم بشراء جميع الإيموجي", "acvemojiBG", "", 20, 2},
        {"Purchase all common market items", "قم بشراء جميع عناصر السوق العادية", "acvbuyall", "", 20, 2},
        {"Purchase all rare items", "قم بشراء جميع الأفتارات النادرة", "acvavatarBGrare", "", 500, 2},
        {"Unlock 5 legendary items", "قم بفتح 5 من الأفتارات الاسطورية", "acvavatarBGlegendary", "", 1000, 2},
        {"Add 10 friends in the game", "قم بإضافة 10 أصدقاء في اللعبة", "acvinv10", "friendsinv", 10, 1},
        {"Add 30 friends in the game", "قم بإضافة 30 صديق في اللعبة", "acvinv30", "friendsinv", 15, 1},
        {"Add 50 friends in the game", "قم بإضافة 50 صديق في اللعبة", "acvinv50", "friendsinv", 20, 2},
        {"Visit our official website", "زر موقعنا الرسمي", "acvggl", "", 5, 1},
        {"Visit our Facebook page", "زر صفحتنا على فيسبوك", "acvfb", "", 5, 1},
        {"Visit our Twitter page", "زر صفحتنا على تويتر", "acvtw", "", 5, 1},
        {"Join our WhatsApp group", "إنضم إلى مجموعة الواتساب", "acvwhts", "", 5, 1},
        {"Join our Telegram group", "إنضم إلى مجموعة التيليغرام", "acvtele", "", 5, 1},
        {"Join our Facebook group", "إنضم إلى مجموعة فيسبوك", "acvdisc", "", 5, 1},
        {"Rate the app", "قم بتقييم التطبيق", "acvrate", "", 5, 1},
        {"Collect all the achievements", "أحصل على جميع الإنجازات", "acvplat", "", 2000, 5},
    };
}

}  // namespace tavlo
