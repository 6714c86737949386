#pragma once

#include "platform/base/value.h"

namespace tavlo::server {

// What one player may see of another's "Users" document: the profile, and the reader's own entries in its lists.
Value PublicProfile(const Value& fields, const QString& readerId);

}  // namespace tavlo::server
