#pragma once

#include "platform/base/value.h"

namespace tavlo {

struct MenuContext;
struct User;

// The fields in which the player's document lags behind this device, the sign-in and what everybody owns.
ValueMap AccountSyncUpdate(const MenuContext& context, const User& me);

}  // namespace tavlo
