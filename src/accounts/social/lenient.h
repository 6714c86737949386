#pragma once

#include "core/calendar.h"
#include "platform/base/value.h"

// Reads that give a default in place of throwing, so that one damaged entry does not hide a whole list.
namespace tavlo::lenient {

inline QString TextOf(const Value& value) { return value.IsNull() ? QString() : value.ToString(); }
// Also reads a number that was stored as text.
inline int IntOf(const Value& value) { return TextOf(value).toInt(); }
inline Instant InstantOf(const Value& value) { return value.IsInstant() ? value.AsInstant() : neverTime; }
inline ValueList ListOf(const Value& value) { return value.IsList() ? value.AsList() : ValueList(); }
inline ValueMap MapOf(const Value& value) { return value.IsMap() ? value.AsMap() : ValueMap(); }

}  // namespace tavlo::lenient
