#pragma once

#include <span>

#include "core/action.h"
#include "core/tricks/trick.h"

// How Whist and Hearts store their actions: the kind in the low two bits, and a payload above it.
namespace tavlo {

class Random;

// `Bid` is a seat's move before the first trick: a call in Whist, the passed cards in Hearts.
enum class TrickAction { Deal, Bid, Play, None };

inline constexpr int trickKindBits = 2;
inline constexpr int cardIdBits = 6;

inline TrickAction TrickKindOf(const Action& action) { return static_cast<TrickAction>(action.Kind(trickKindBits)); }
inline qint64 TrickPayloadOf(const Action& action) { return action.Code() >> trickKindBits; }
inline Action MakeTrickAction(TrickAction kind, qint64 payload) {
    return Action(payload << trickKindBits | static_cast<int>(kind));
}

// The card in the low bits, which need not be one of the 52.
inline Card CardInBits(qint64 bits) { return Card(static_cast<int>(bits & ((1 << cardIdBits) - 1))); }
inline Action Play(Card card) { return MakeTrickAction(TrickAction::Play, card.Id()); }

// The cards in dealing order: thirteen for seat 0, then thirteen for seat 1, and so on.
using DealOrder = std::array<Card, cardsPerDeck>;
using DealtHand = std::span<const Card, cardsPerHand>;

DealtHand HandOf(const DealOrder& order, Seat seat);
// Each of the 52 cards is there.
bool IsWholeDeck(const DealOrder& order);
// Shuffles until the game accepts the order.
DealOrder ShuffleUntil(bool (*accepts)(const DealOrder&), Random& random);

Action EncodeDeal(const DealOrder& order);
// Throws unless the action is a text that starts with a whole deck.
DealOrder DecodeDeal(const Action& action);

}  // namespace tavlo
