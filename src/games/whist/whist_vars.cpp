/*
 * Supplies Whist's settings, default options, awards and market items to the shared trick game
 * code.
 */
#include "games/whist/whist_vars.h"

#include "games/whist/rules/whist_match.h"
#include "games/whist/whist_catalogue.h"
#include "platform/base/prefs.h"

namespace tavlo::whist {

WhistVars::WhistVars(const GameRules& rules, const Settings& links)
    : TrickVars(Project::Whist, rules, whist::settings, links) {}

void WhistVars::SetPrefs(Prefs& prefs) const {
    TrickVars::SetPrefs(prefs);
    // A value other than 0 under this key leaves the three options as they are, so the player's
    // own choices are not overwritten.
    if (prefs.GetInt("11.0.0") != 0) return;
    for (const char* option : {"shade_cards", "curved_cards", "spaced_middles"}) prefs.SetInt(option, 1);
}

std::vector<Achievement> WhistVars::GetAchievements() const { return Achievements(); }

std::vector<Mart> WhistVars::GetMarketPlaceItems(MartCategory category) const { return Market(category); }

}  // namespace tavlo::whist
