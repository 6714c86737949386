/*
 * Fills a title from its project's rules; `rules` is a reference, so what RulesOf returns must
 * outlive it.
 */
#include "server/base/title.h"

#include "core/game_rules.h"
#include "games/titles/titles.h"

namespace tavlo::server {

Title::Title(Project project)
    : name(ProjectSelector(project).productName()),
      leaderboardComp(RulesOf(project).leaderboard_comp()),
      weeklyComp(RulesOf(project).weekly_comp()),
      rules(RulesOf(project)) {}

}  // namespace tavlo::server
