#pragma once

#include <QByteArrayView>

#include "platform/base/value.h"

// Old Whist releases saved finished matches in the binary object stream of the platform they were written on. This
// reads such a stream into plain values, and nothing else: no class is looked up or made, so a file can only ever
// describe data.
namespace tavlo {

// The key under which a class record's map holds the name of its class.
inline constexpr char16_t objectClassKey[] = u"$class";

// The root object of the stream. A class record becomes a map of its members by name, with its class name under
// `objectClassKey`; an array becomes a list; a text, number, flag or date becomes that value; null stays null.
// Objects may be referred to before they appear. Throws DecodeError for a stream that is cut short, holds a record
// it does not know, a length, count or depth that the stream's size cannot bear, or a reference that leads nowhere or
// back to itself.
Value ReadObjectStream(QByteArrayView bytes);

}  // namespace tavlo
