/*
 * Connects Hearts to the shared vars of the trick games, and takes its awards and market from the
 * catalogue.
 */
#include "games/hearts/hearts_vars.h"

#include "games/hearts/hearts_catalogue.h"
#include "games/hearts/rules/hearts_match.h"
#include "platform/base/prefs.h"

namespace tavlo::hearts {

HeartsVars::HeartsVars(const GameRules& rules, const Settings& links)
    : TrickVars(Project::Hearts, rules, hearts::settings, links) {}

void HeartsVars::SetPrefs(Prefs& prefs) const {
    // The base class goes first, so what is set below stands. A key that reads other than 0 leaves
    // its preference alone.
    TrickVars::SetPrefs(prefs);
    if (prefs.GetInt("11.3.4") == 0) prefs.SetInt("score_limit", 1);
    if (prefs.GetInt("11.4.0") == 0) prefs.SetInt("hand_limit", 5);
}

std::vector<Achievement> HeartsVars::GetAchievements() const { return Achievements(); }

std::vector<Mart> HeartsVars::GetMarketPlaceItems(MartCategory category) const { return Market(category); }

}  // namespace tavlo::hearts
