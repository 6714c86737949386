#pragma once

#include "platform/base/project.h"

namespace tavlo {

class GameRules;

// The rules of a title's game. Throws for a title that has none.
const GameRules& RulesOf(Project project);

}  // namespace tavlo
