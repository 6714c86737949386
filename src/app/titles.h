#pragma once

#include <memory>

#include "core/s.h"

namespace tavlo {

// The configuration of a title's game. Throws for a title that has none.
std::unique_ptr<S> MakeConfiguration(Project project, const Settings& settings);

}  // namespace tavlo
