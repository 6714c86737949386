/*
 * Declares Zamrok's overrides of the settings hooks in S. The class adds no data of its own and
 * its methods are const, so whatever they change goes into the Prefs that the caller hands over.
 */
#pragma once

#include "core/s.h"

namespace tavlo::zamrok {

class ZamrokVars final : public S {
public:
    ZamrokVars(const GameRules& rules, const Settings& links) : S(Project::Zamrok, rules, links) {}

    MatchListing SetupMatchListing(const Match& match) const override;
    void SetPrefs(Prefs& prefs) const override;
    int GetPlayerCount(const Prefs& prefs) const override;

    int GetDefaultTheme() const override { return redFlames; }
    int GetDefaultCards() const override { return simpleCards; }
    std::vector<Achievement> GetAchievements() const override;
    std::vector<Mart> GetMarketPlaceItems(MartCategory category) const override;

    void OnSettingChanged(Prefs& prefs, const QString& setting, bool changed) const override;
    bool IsOptionLocked(const Prefs& prefs, const QString& setting) const override;
    QString SetSliderText(const Prefs& prefs, const QString& slider, int value) const override;

protected:
    Text Cheer() const override { return {"Fifty!", "خمسين!"}; }

private:
    // SetPrefs also stores this as last_theme, so the default and the first stored theme agree.
    static constexpr int redFlames = 27;
    static constexpr int simpleCards = 1;
};

}  // namespace tavlo::zamrok
