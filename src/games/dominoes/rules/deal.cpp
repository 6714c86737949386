/*
 * Shuffles the set until every hand is balanced, then encodes the order as a deal action. The
 * order is read hand by hand from its front, just as DominoesMatch::Deal hands the tiles out, and
 * what is left over becomes the boneyard.
 */
#include "games/dominoes/rules/deal.h"

#include "core/shuffle.h"
#include "games/dominoes/rules/actions.h"

#include <algorithm>
#include <stdexcept>

namespace tavlo::dominoes {

namespace {

constexpr int mostOfANumber = 5;
constexpr int mostDoubles = 4;
constexpr int mostReshuffles = 2000;

Tiles OrderedSet(PlayerCode players) {
    Tiles set;
    for (int first = 1; first <= blank; ++first) {
        // Starting at `first` makes each tile once, lower number first, which is the form that
        // Tile::Decode accepts.
        for (int second = first; second <= blank; ++second) set.emplace_back(first, second);
    }
    if (players == PlayerCode::Three) std::erase(set, doubleBlank);
    return set;
}

// A double counts twice for its number: 66 and four other sixes make 6, and the hand fails.
bool IsBalanced(std::span<const Tile> hand) {
    std::array<int, blank + 1> occurrences{};
    for (const Tile tile : hand) {
        ++occurrences.at(tile.First());
        ++occurrences.at(tile.Second());
    }
    return std::ranges::max(occurrences) <= mostOfANumber && std::ranges::count_if(hand, IsDouble) <= mostDoubles;
}

}  // namespace

Action DealHand(PlayerCode players, Random& random) {
    const Tiles set = OrderedSet(players);
    Tiles order;
    for (int reshuffles = 0; reshuffles <= mostReshuffles; ++reshuffles) {
        order = ShuffleArray(set, random);
        if (Validate(order, players)) return EncodeDeal(order);
    }
    throw std::runtime_error(
        "<color=red>ShufflingError: Shuffling was done more than [safetyCounter] times, there "
        "must be a problem, current shuffle: " +
        JoinCodes(order).toStdString() + "</color>");
}

// The order must be long enough for all hands, since first() requires it. Two players get only 14
// of the 28 tiles, so the doubles can all end up in the boneyard.
bool Validate(std::span<const Tile> order, PlayerCode players) {
    const std::size_t handSize = HandSize(players);
    const std::span<const Tile> dealt = order.first(handSize * PlayersOf(players));
    for (std::size_t start = 0; start < dealt.size(); start += handSize) {
        if (!IsBalanced(dealt.subspan(start, handSize))) return false;
    }
    return std::ranges::any_of(dealt, IsDouble);
}

}  // namespace tavlo::dominoes
