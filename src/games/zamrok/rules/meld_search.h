#pragma once

#include "games/zamrok/rules/melds.h"

#include <optional>

namespace tavlo::zamrok {

// The groups, jokers still free, that a robot would lay from these cards: a whole hand if it can, else the most
// valuable. They leave a card to discard, number `mostGroups` at most and, when `mustInclude` is given, use that card.
// Empty when there are none.
Melds FindBestGroup(const Cards& myCards, std::optional<CardId> mustInclude = {},
                    std::size_t mostGroups = maxMeldsPerSeat);

// The free jokers and the cards of one rank, in their order.
Cards GetShapeDowns(const Cards& cards, int rank);

// What a group is worth with its jokers at their best.
int GetValueReal(const Meld& group);

std::size_t CardCount(const Melds& groups);

}  // namespace tavlo::zamrok
