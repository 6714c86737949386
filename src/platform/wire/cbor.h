#pragma once

#include <QByteArray>

#include "platform/base/value.h"

namespace tavlo {

// How deep lists and maps may nest in anything that is decoded.
inline constexpr int maxNesting = 32;

QByteArray ToCbor(const Value& value);
// Throws DecodeError for anything but exactly one well-formed value.
Value FromCbor(const QByteArray& bytes);

}  // namespace tavlo
