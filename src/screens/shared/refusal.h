#pragma once

#include "core/texts/text.h"
#include "platform/cloud/callback.h"

namespace tavlo {

class Banners;

// Tells the player why the server turned down a change that he asked for. The server refuses one when the table has
// moved on since the screen drew it; where the link is down, the connection's own warning says so.
Done RefusalBanner(const QObject* owner, Banners& banners, Text why);

}  // namespace tavlo
