/*
 * Declares the Whist variant of TrickVars, which adds default options to the base class's
 * preferences and takes its awards and market items from the catalogue.
 */
#pragma once

#include "games/common/tricks/trick_vars.h"

namespace tavlo::whist {

class WhistVars final : public TrickVars {
public:
    WhistVars(const GameRules& rules, const Settings& links);

    void SetPrefs(Prefs& prefs) const override;
    // Four players in two teams.
    int GetPlayerCount(const Prefs&) const override { return 3; }

    std::vector<Achievement> GetAchievements() const override;
    std::vector<Mart> GetMarketPlaceItems(MartCategory category) const override;
};

}  // namespace tavlo::whist
