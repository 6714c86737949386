/*
 * Declares the configuration of dominoes, built on the shared S: short fixed answers stand here,
 * and those that need the match, the preferences or the catalogue are worked out elsewhere.
 */
#pragma once

#include "core/s.h"

namespace tavlo::dominoes {

class DominoesVars final : public S {
public:
    DominoesVars(const GameRules& rules, const Settings& links) : S(Project::Dominoes, rules, links) {}

    MatchListing SetupMatchListing(const Match& match) const override;
    void SetPrefs(Prefs& prefs) const override;
    // Comes from the preferences, so the number of players is a setting and not fixed by the game.
    int GetPlayerCount(const Prefs& prefs) const override;

    int GetDefaultTheme() const override { return 3; }
    int GetDefaultTable() const override { return 1; }
    int GetDefaultCards() const override { return 0; }
    std::vector<Achievement> GetAchievements() const override;
    std::vector<Mart> GetMarketPlaceItems(MartCategory category) const override;
    bool HasCardFaces() const override { return false; }

    // The value is the slider's raw position, which is not always the number shown.
    QString SetSliderText(const Prefs& prefs, const QString& slider, int value) const override;
};

}  // namespace tavlo::dominoes
