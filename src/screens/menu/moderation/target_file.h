#pragma once

#include <vector>

#include "screens/menu/friends/player_row.h"

namespace tavlo {

// The head of an administrator's view of a player.
struct TargetSummary {
    Q_GADGET
    Q_PROPERTY(tavlo::PlayerRow player MEMBER player)
    Q_PROPERTY(int stars MEMBER stars)
    Q_PROPERTY(int coins MEMBER coins)
    Q_PROPERTY(int warnings MEMBER warnings)
    Q_PROPERTY(bool banned MEMBER banned)

public:
    static TargetSummary Of(const User& user, const MenuContext& context);

    PlayerRow player;
    int stars = 0;
    int coins = 0;
    int warnings = 0;
    bool banned = false;
};

struct FileSection {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString headerId MEMBER headerId)
    Q_PROPERTY(tavlo::Text lines MEMBER lines)

public:
    QString name;
    QString headerId;
    Text lines;
};

// The ban, while there is one, then the account, its circle and its results.
std::vector<FileSection> FileOf(const User& user, const MenuContext& context);

}  // namespace tavlo
