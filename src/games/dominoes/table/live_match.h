#pragma once

#include "games/dominoes/rules/dominoes_match.h"
#include "rooms/table_state.h"
#include "table/table_context.h"

namespace tavlo::dominoes {

// Null without a match. It is shared, since a move written offline replaces the live match on the spot.
inline std::shared_ptr<const DominoesMatch> LiveMatch(const TableContext& context) {
    return std::static_pointer_cast<const DominoesMatch>(context.state.match);
}

}  // namespace tavlo::dominoes
