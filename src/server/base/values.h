#pragma once

#include <QStringList>

#include "platform/base/value.h"

// Forgiving reads, for values that clients wrote.
namespace tavlo::server {

// Empty for a value of another type.
const ValueMap& EntriesOf(const Value& value);
const ValueList& ItemsOf(const Value& value);
QString TextOf(const Value& value);
std::int64_t IntegerOf(const Value& value);

// Clients decode most numbers as 32 bits.
bool FitsInt(const Value& value);
bool Holds(const ValueList& list, const Value& item);
// The keys under which two maps differ.
QStringList ChangedKeys(const Value& before, const Value& after);

// About the bytes that storing the value takes.
std::size_t StoredSize(const Value& value);
// Refuses a value that would take more than about `bytes` to store.
void CheckSize(const Value& value, std::size_t bytes);

}  // namespace tavlo::server
