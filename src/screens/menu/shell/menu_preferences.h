#pragma once

namespace tavlo {

struct MenuContext;

// Writes the defaults of a first start, and whatever each version since has added. Each is written once.
void MigratePreferences(const MenuContext& context);

}  // namespace tavlo
