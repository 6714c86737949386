/*
 * Describes Hearts to the shared code by overriding the hooks of the trick games for preferences,
 * achievements and market items.
 */
#pragma once

#include "games/common/tricks/trick_vars.h"

namespace tavlo::hearts {

class HeartsVars final : public TrickVars {
public:
    HeartsVars(const GameRules& rules, const Settings& links);

    void SetPrefs(Prefs& prefs) const override;
    // Four players, each alone.
    int GetPlayerCount(const Prefs&) const override { return 2; }

    std::vector<Achievement> GetAchievements() const override;
    std::vector<Mart> GetMarketPlaceItems(MartCategory category) const override;
};

}  // namespace tavlo::hearts
