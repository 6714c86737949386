#pragma once

#include "table/game.h"

namespace tavlo {

// Throws for a title that has no game.
Game MakeGame(Project project, const Settings& settings);

}  // namespace tavlo
