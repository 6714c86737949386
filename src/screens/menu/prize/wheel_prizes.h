#pragma once

#include <optional>
#include <vector>

#include "core/catalogue.h"
#include "core/texts/text.h"

namespace tavlo {

class Random;
class S;
struct User;

// The six prizes of a wheel: five drawn from the small prizes and one from the large, by the remote weights.
class WheelPrizes {
public:
    // What the diamond unlocks.
    static constexpr char diamondAvatar[] = "avrdiamond_color";

    struct Sector {
        QString id;
        // The title, or for stars what the player's rank makes of them.
        Text label;
    };

    // The weights are by the order of all the prizes: the small ones, then the large.
    void InitializeWheel(const std::vector<float>& weights, const User* me, const S& s, Random& random);

    // The picture of a prize: "coin", "star", "avatar", "emoji", "table", "theme", "music", "cards", "diamond" or
    // "none".
    static QString GetPrizeIcon(const QString& id);
    // The number after the "x" of a label, without its thousands' commas.
    static qint64 AmountOf(const QString& label);
    // Whether the prize is the market item of a "Special Item".
    static bool IsItem(const QString& id);

    const std::vector<Sector>& Sectors() const { return sectors; }
    // The market item that a "Special Item" became, with its category.
    const std::optional<Mart>& CommonPrize() const { return cachedWheelCommonPrize; }
    MartCategory CommonCategory() const { return commonCategory; }

private:
    struct Prize {
        QString id;
        Text title;
        float weight = 0;
    };

    static const Prize& GetRandomPrize(const std::vector<Prize>& pool, Random& random);
    // The prize that stands for a drawn large one: coins for a diamond already won, or what a "Special Item" is.
    Prize Replacement(const Prize& drawn, const User* me, const S& s, Random& random);
    static Text Label(const Prize& prize, const User* me);

    std::vector<Sector> sectors;
    std::optional<Mart> cachedWheelCommonPrize;
    MartCategory commonCategory = MartCategory::Theme;
};

}  // namespace tavlo
