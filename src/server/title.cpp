/*
 * Sets up a title's strings once from its project; projects without a case of their own take the
 * last alternative.
 */
#include "server/title.h"

namespace tavlo::server {

Title::Title(Project project)
    : name(ProjectSelector(project).productName()),
      leaderboardComp(project == Project::Zamrok  ? "fifties"
                      : project == Project::Whist ? "seeks"
                                                  : "saimahs"),
      weeklyComp(project == Project::Whist ? "seek" : "saimah") {}

}  // namespace tavlo::server
