#pragma once

#include <QString>

#include <array>

// The records that the games' catalogues are made of.
namespace tavlo {

enum class MartCategory { Theme, Cards, Table, Music, Avatar, Emoji };

// By category. "acv" and one of these names make an achievement's code.
inline constexpr std::array martNames{"themeBG", "cardsBG", "tableBG", "musicBG", "avatarBG", "emojiBG"};

// An item of the market.
class Mart {
public:
    Mart(QString desc, QString aradesc, QString codedName, int stars, int icon, bool locked = false,
         QString condEng = {}, QString condAra = {})
        : condEng(std::move(condEng)),
          condAra(std::move(condAra)),
          desc(std::move(desc)),
          aradesc(std::move(aradesc)),
          codedName(std::move(codedName)),
          stars(stars),
          icon(icon),
          locked(locked) {}

    const QString& GetDesc() const { return desc; }
    const QString& GetAraDesc() const { return aradesc; }
    // What the owner's profile stores.
    const QString& GetCodeName() const { return codedName; }
    // The price, in coins.
    int GetStars() const { return stars; }
    // The item's number within its category.
    int GetIcon() const { return icon; }
    // A locked item cannot be bought: its condition unlocks it.
    bool GetLocked() const { return locked; }

    QString condEng;
    QString condAra;

private:
    QString desc;
    QString aradesc;
    QString codedName;
    int stars;
    int icon;
    bool locked;
};

// A slice of the prize wheel.
struct PrizeItem {
    QString id;     // "coins_5"
    QString title;  // "x5"
    float probablity = 0;
    QString araTitle;
};

struct Achievement {
    QString desc;
    QString araDescr;
    QString codedName;  // What the holder's profile stores.
    QString numCode;    // The progress counter shown beside it, if any.
    int stars = 0;      // The reward, in coins.
    int trophyType = 0;
    bool hidden = false;  // Described as "???" until it is earned.
};

}  // namespace tavlo
