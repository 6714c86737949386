/*
 * Makes damaged variants of a match node for the random-play harness. Mutate picks a key, or more
 * often the current hand, and MutateValue then changes the value by its type, going into lists
 * through MutateList. Draws come from the caller's generator, so a seed repeats the same damage.
 */
#include "games/harness/mutation.h"

#include <limits>

namespace tavlo::harness {

namespace {

// The upper bound of Range is exclusive, which makes the result a valid index; the container must
// not be empty.
int IndexIn(const auto& items, Random& random) { return random.Range(0, static_cast<int>(items.size())); }

Value Junk(Random& random) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The whole list is built on each call, so its two random entries advance the generator
    // whichever one is chosen.
    const ValueList junk{
        Value(),       true, -1,     0,   random.Range(0, 1024), random.Bits(),         Limits::max(),
        Limits::min(), "",   "AA==", "?", ValueList{},           ValueList{Value(), 7}, ValueMap{{"2", "x"}}};
    return junk[IndexIn(junk, random)];
}

// Most fields lie in the low bits.
Value FlipBit(std::int64_t integer, Random& random) {
    // Half the time the bit is one of the lowest twelve, otherwise any of the 64, the sign bit
    // included. Flipping bit 1 of 5 gives 7.
    const int bit = random.Range(0, random.Range(0, 2) == 0 ? 12 : 64);
    return static_cast<std::uint64_t>(integer) ^ std::uint64_t{1} << bit;
}

Value GarbleDeal(const QString& deal, Random& random) {
    // The damage is done to the decoded bytes and encoded again, so the text stays valid base64
    // and the fault reaches the deal's own decoder. Of four bytes with the position at 1, the cut
    // leaves one and the repeated tail makes seven.
    QByteArray bytes = QByteArray::fromBase64(deal.toLatin1());
    const int at = IndexIn(bytes, random);
    switch (random.Range(0, 3)) {
        case 0: bytes.truncate(at); break;
        case 1: bytes += bytes.mid(at); break;
        default: bytes[at] = static_cast<char>(random.Bits());
    }
    return QString::fromLatin1(bytes.toBase64());
}

// Lists and their values are changed by functions that call each other, so one has to be declared
// first.
Value MutateValue(const Value& value, Random& random);

Value MutateList(ValueList list, Random& random) {
    // A change near the end has the best chance to decode, and so to reach the code behind the decoder.
    const int at = random.Range(0, 2) == 0 ? IndexIn(list, random) : static_cast<int>(list.size()) - 1;
    // This has to be a copy, since erasing or appending may move the elements. The list must not
    // be empty, which MutateValue checks.
    const Value other = list[IndexIn(list, random)];
    switch (random.Range(0, 6)) {
        case 0: list.erase(list.begin() + at); break;
        case 1: list.push_back(other); break;
        case 2: list.push_back(MutateValue(other, random)); break;
        case 3: list.front() = MutateValue(list.front(), random); break;
        default: list[at] = MutateValue(list[at], random);
    }
    return list;
}

Value MutateValue(const Value& value, Random& random) {
    // One value in six is replaced outright, whatever its type. Values that no branch below
    // handles, such as an empty list, become junk as well.
    if (random.Range(0, 6) == 0) return Junk(random);
    if (value.IsInteger()) return FlipBit(value.AsInteger(), random);
    if (value.IsText()) return GarbleDeal(value.AsText(), random);
    if (value.IsList() && !value.AsList().empty()) return MutateList(value.AsList(), random);
    return Junk(random);
}

// Hand keys sort first, by number.
QString CurrentHand(const ValueMap& node) {
    const auto isHand = [](const ValueMap::Entry& entry) { return IntegerKey(entry.first).has_value(); };
    // The entry before the first other key is the hand with the highest number. The node needs at
    // least one hand key, or this would step back from the beginning.
    return std::prev(std::ranges::find_if_not(node, isHand))->first;
}

}  // namespace

ValueMap Mutate(ValueMap node, Random& random) {
    const QStringList optionalKeys{"c", "i", "l", "n", "t"};
    const QString anyKey = (node.begin() + IndexIn(node, random))->first;
    const QString hand = CurrentHand(node);
    // Four of the eight outcomes change the current hand, two change a random key, one erases a
    // key and one sets an optional key, which may add it to the node.
    switch (random.Range(0, 8)) {
        case 0: node.Erase(anyKey); break;
        case 1: node[optionalKeys[IndexIn(optionalKeys, random)]] = Junk(random); break;
        case 2:
        case 3: node[anyKey] = MutateValue(node.At(anyKey), random); break;
        default: node[hand] = MutateValue(node.At(hand), random);
    }
    return node;
}

}  // namespace tavlo::harness
