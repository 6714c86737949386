/*
 * Gives two card games one base for their configuration: the final members are fixed for both,
 * while a game may still override SetPrefs.
 */
#pragma once

#include "core/s.h"

namespace tavlo {

struct TrickSettings;

// What the configurations of Whist and Hearts share.
class TrickVars : public S {
public:
    MatchListing SetupMatchListing(const Match& match) const final;
    void SetPrefs(Prefs& prefs) const override;
    QString SetSliderText(const Prefs& prefs, const QString& slider, int value) const final;

    int GetDefaultTheme() const final { return 3; }
    int GetDefaultCards() const final { return 0; }

protected:
    TrickVars(Project project, const GameRules& rules, const TrickSettings& limits, const Settings& settings);

private:
    // Held by reference, so the limits passed to the constructor must outlive this object.
    const TrickSettings& limits;
};

}  // namespace tavlo
