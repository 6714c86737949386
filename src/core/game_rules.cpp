#include "core/game_rules.h"

#include "platform/base/value.h"

namespace tavlo {

void Turn::Apply(Action action) {
    after->UpdateWithAction(action);
    actions.push_back(std::move(action));
}

Value GameRules::PackMatchSettings(int mode, const SettingSource& valueOf) const {
    return PackSettings(matchSettingNames(mode), valueOf);
}

Value GameRules::FourSeatSettings() const { return PackMatchSettings(0, DefaultOf); }

Action GameRules::StartFirstRound(const Value& node, Random& random) const {
    return StartRound(*CreateMatch(node), random);
}

}  // namespace tavlo
