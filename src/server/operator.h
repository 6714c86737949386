#pragma once

#include <QString>

#include "server/tournaments/plan.h"

namespace tavlo::server {

// The operator's commands, for a process other than the server's. Each is checked and left in the data folder, where
// a running server finds it within a second or two, and a stopped one at its next start. They throw StartError.

void MakeAdministrator(const QString& dataDir, const QString& userId);
// Returns its id. Its times count from when the server finds it.
QString CreateTournament(const QString& dataDir, const TournamentPlan& plan);

}  // namespace tavlo::server
