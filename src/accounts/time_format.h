#pragma once

#include <QString>

#include "platform/base/instant.h"

// Times as lists show them: in the device's time zone, and alike in every language.
namespace tavlo {

// "3:05 PM" today, "Jan 05" this year, else "3/2023".
QString FormatTime(Instant time, Instant now);
// "3:05 PM  •  5/1/2024".
QString FormatTimeFull(Instant time);

}  // namespace tavlo
