#pragma once

#include <array>

#include "platform/base/project.h"

namespace tavlo::tools {

inline constexpr std::array allGames{Project::Zamrok, Project::Whist, Project::Hearts, Project::Dominoes};

// A game as the tools spell it: "zamrok".
QString GameWord(Project game);
// Throws for a word that names no game.
Project GameOf(const QString& word);

}  // namespace tavlo::tools
