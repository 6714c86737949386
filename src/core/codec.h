#pragma once

#include <QString>

#include <span>
#include <vector>

// The compact forms that the room node stores. Every client must produce and read them bit for bit.
namespace tavlo {

class Value;

// Base64 of one bit stream, least significant bit first: the prefix, then the items, of 1 to 8 bits each.
QString CompressList(std::span<const int> list, int itemLength, int prefix, int prefixLength);
QString CompressList(std::span<const int> list, std::span<const int> itemLengths, int prefix, int prefixLength);

// Reads items from bit `offset` until the bytes end, so the padding may add one trailing 0. Throws for bad Base64.
std::vector<int> DecompressString(const QString& text, int offset, int itemLength);
// Reads at most one item for each width.
std::vector<int> DecompressString(const QString& text, int offset, std::span<const int> itemLengths);

struct BoundedValue {
    int value;
    int maximum;
};

// The number of bits that a field with this maximum takes.
int FieldWidth(int maximum);

// Packs the values, each held to 0..maximum, the first in the lowest bits: an integer, or a text from 64 bits on.
Value CompressPairs(std::span<const BoundedValue> settings);
std::vector<int> DecompressPairs(const Value& packed, std::span<const int> widths);

}  // namespace tavlo
