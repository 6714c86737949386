#pragma once

#include <gmock/gmock.h>

#include "games/harness/random_play.h"
#include "games/zamrok/card_names.h"
#include "games/zamrok/rules/actions.h"
#include "games/zamrok/rules/zamrok_match.h"
#include "games/zamrok/rules/zamrok_rules.h"
#include "platform/base/random.h"

namespace tavlo::zamrok {

using Changes = std::map<QString, int>;

ValueMap NodeWith(const Changes& changes, const std::vector<qint64>& summaries = {}, const Actions& actions = {});

// A hand in which seat 0 has drawn and holds these cards, and the other seats in play hold the two of clubs.
ZamrokMatch Position(const QString& hand, const Changes& changes = {}, const std::vector<qint64>& summaries = {});
// The same before the draw, with a card on the pile.
ZamrokMatch BeforeDraw(const QString& hand, const QString& pile, const Changes& changes = {});
// Gives a seat melds from an earlier turn.
void Commit(ZamrokMatch& match, int seat, const QString& melds);
void Apply(ZamrokMatch& match, const Actions& actions);

}  // namespace tavlo::zamrok

namespace tavlo {
inline void PrintTo(const Actions& actions, std::ostream* out) {
    for (const Action& action : actions) *out << action.ToValue() << ' ';
}
}  // namespace tavlo
