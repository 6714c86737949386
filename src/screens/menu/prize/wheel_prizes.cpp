/*
 * Fills the wheel with weighted random prizes and turns each into an id and a label to show.
 * InitializeWheel splits the prize table into two pools, draws from both, lets Replacement swap a
 * large prize that can't stand as it is, shuffles the result and labels it. The market item behind
 * a special prize is kept beside the sectors until the next call, so the sectors and that item
 * belong to the same wheel.
 */
#include "screens/menu/prize/wheel_prizes.h"

#include <QLocale>

#include <algorithm>

#include "core/ranks.h"
#include "core/s.h"
#include "core/user.h"
#include "platform/base/random.h"
#include "screens/menu/prize/wheel_motion.h"

namespace tavlo {
namespace {

// The first eight rows of wheelPrizes form the small pool, so a row added or moved there must keep
// this boundary right.
constexpr int smallPrizes = 8;
constexpr int smallDraws = 5;
// In stars; a dearer market item is not offered as a prize.
constexpr int itemPriceCap = 500;

struct PrizeRow {
    const char* id;
    Text title;
};

// By the order of the remote weights: the small prizes, then the large.
const std::array<PrizeRow, 18> wheelPrizes{{
    {"coins_5", {"x5", "x5"}},
    {"stars_5", {"x5", "x5"}},
    {"coins_10", {"x10", "x10"}},
    {"stars_10", {"x10", "x10"}},
    {"coins_15", {"x15", "x15"}},
    {"stars_15", {"x15", "x15"}},
    {"coins_25", {"x25", "x25"}},
    {"stars_25", {"x25", "x25"}},
    {"coins_30", {"x30", "x30"}},
    {"stars_30", {"x30", "x30"}},
    {"coins_50", {"x50", "x50"}},
    {"stars_50", {"x50", "x50"}},
    {"coins_80", {"x80", "x80"}},
    {"stars_80", {"x80", "x80"}},
    {"coins_100", {"x100", "x100"}},
    {"stars_100", {"x100", "x100"}},
    {"random_item", {"Special Item", "Special Item"}},
    {"diamond", {"Diamond", "ألماسة"}},
}};

// A market item, by the first letters of its code.
const std::array<PrizeRow, 4> itemPrizes{{
    {"theme", {"Theme", "خلفية"}},
    {"table", {"Table", "طاولة"}},
    {"avatar", {"Avatar", "أفتار"}},
    {"emoji", {"Emoji", "إيموجي"}},
}};
// Runs parallel to itemPrizes: the prefix at an index selects the prize row at the same index, so
// both must change together.
constexpr std::array itemPrefixes{"thm", "tab", "avr", "emo"};
constexpr std::array itemCategories{MartCategory::Theme, MartCategory::Table, MartCategory::Avatar,
                                    MartCategory::Emoji};

}  // namespace

void WheelPrizes::InitializeWheel(const std::vector<float>& weights, const User* me, const S& s, Random& random) {
    // Without this, a wheel that draws no special item would still show the one from the wheel
    // before.
    cachedWheelCommonPrize.reset();
    std::vector<Prize> small, large;
    for (std::size_t index = 0; index < wheelPrizes.size(); ++index) {
        // A weight list that is too short leaves the remaining prizes at 0, so they are not drawn
        // while another prize in their pool has a positive weight.
        const Prize prize{wheelPrizes[index].id, wheelPrizes[index].title, index < weights.size() ? weights[index] : 0};
        (index < smallPrizes ? small : large).push_back(prize);
    }
    std::vector<Prize> prizes;
    // Each draw uses the whole pool again, so the same small prize can fill several sectors.
    for (int draw = 0; draw < smallDraws; ++draw) prizes.push_back(GetRandomPrize(small, random));
    prizes.push_back(Replacement(GetRandomPrize(large, random), me, s, random));
    // A Fisher-Yates shuffle: each place swaps with itself or a later one, so the large prize,
    // added last, can land in any sector.
    for (int i = 0; i < WheelMotion::sectorCount; ++i)
        std::swap(prizes[i], prizes[random.Range(i, WheelMotion::sectorCount)]);
    sectors.clear();
    for (const Prize& prize : prizes) sectors.push_back({prize.id, Label(prize, me)});
}

// Matches on part of the id, so "coins_25" gives "coin"; the first kind that fits wins.
QString WheelPrizes::GetPrizeIcon(const QString& id) {
    static const std::array<std::pair<const char*, const char*>, 9> pictures{{{"coins", "coin"},
                                                                              {"stars", "star"},
                                                                              {"avatar", "avatar"},
                                                                              {"emoji", "emoji"},
                                                                              {"table", "table"},
                                                                              {"theme", "theme"},
                                                                              {"music", "music"},
                                                                              {"cards", "cards"},
                                                                              {"diamond", "diamond"}}};
    for (const auto& [kind, picture] : pictures) {
        if (id.contains(kind)) return picture;
    }
    return "none";
}

// For "x1,250" the text after the x is "1,250", which gives 1250. Without an x, indexOf returns -1
// and the whole text is read; text that is no number gives 0.
qint64 WheelPrizes::AmountOf(const QString& label) {
    return label.mid(label.indexOf('x') + 1).remove(',').toLongLong();
}

bool WheelPrizes::IsItem(const QString& id) {
    return std::ranges::any_of(itemPrizes, [&](const PrizeRow& row) { return id == row.id; });
}

// Walks the pool, taking each weight off r until r falls inside one. With weights 1 and 3 and r at
// 2.5, the first is passed, r becomes 1.5 and the second is returned. The result refers into the
// pool, which must not be empty and must outlive it.
const WheelPrizes::Prize& WheelPrizes::GetRandomPrize(const std::vector<Prize>& pool, Random& random) {
    double total = 0;
    for (const Prize& prize : pool) total += prize.weight;
    double r = random.Between(0, total);
    for (const Prize& prize : pool) {
        if (r < prize.weight) return prize;
        r -= prize.weight;
    }
    // Reached when all weights are 0, or when rounding leaves r just past the last prize.
    return pool.front();
}

WheelPrizes::Prize WheelPrizes::Replacement(const Prize& drawn, const User* me, const S& s, Random& random) {
    if (drawn.id == "diamond" && me && me->unlockables.contains(diamondAvatar)) return {"coins_500", {"x500", "x500"}};
    if (drawn.id != "random_item") return drawn;

    std::vector<std::pair<Mart, MartCategory>> offered;
    for (const MartCategory category : itemCategories) {
        for (const Mart& item : s.GetMarketPlaceItems(category)) {
            // With no user nothing counts as owned, so only price and lock limit the offer.
            const bool owned = me && me->purchases.contains(item.GetCodeName());
            if (item.GetStars() >= 1 && item.GetStars() <= itemPriceCap && !owned && !item.GetLocked())
                offered.emplace_back(item, category);
        }
    }
    // A player who owns all that could be offered gets coins, and no market item is cached.
    if (offered.empty()) return {"coins_100", {"x100", "x100"}};
    const auto& [item, category] = offered[random.Range(0, static_cast<int>(offered.size()))];
    // Copied into the member, because the offered list ends with this call.
    cachedWheelCommonPrize = item;
    commonCategory = category;
    for (std::size_t kind = 0; kind < itemPrefixes.size(); ++kind) {
        if (item.GetCodeName().startsWith(itemPrefixes[kind])) return {itemPrizes[kind].id, itemPrizes[kind].title};
    }
    return {"coins_25", {"x25", "x25"}};
}

Text WheelPrizes::Label(const Prize& prize, const User* me) {
    if (!prize.id.contains("stars")) return prize.title;
    // Stars are worth more to the higher ranks.
    const double multiplier = GetRankMultiplier(me ? me->stars : 0);
    // The cast drops the fraction: 25 stars at a multiplier of 1.5 would be 37.
    const auto stars = static_cast<qint64>(AmountOf(prize.title.english) * multiplier);
    // The English locale groups thousands with commas whatever the device language, and AmountOf
    // relies on that to read the label back.
    const QString label = "x" + QLocale(QLocale::English).toString(stars);
    return {label, label};
}

}  // namespace tavlo
