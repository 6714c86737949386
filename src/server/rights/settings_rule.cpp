#include "server/rights/settings_rule.h"

#include "core/game_rules.h"
#include "core/room_settings.h"
#include "server/base/title.h"

namespace tavlo::server {
namespace {

void CheckPacked(const Value& packed, const SettingTable& table, const GameRules& rules,
                 bool (GameRules::*offers)(QStringView, int) const) {
    std::vector<int> values;
    try {
        values = UnpackSettings(table, packed);
    } catch (const DecodeError& error) {
        throw Refusal(ErrorCode::Denied,
                      QStringLiteral("The room's settings cannot be read: %1").arg(QString::fromUtf8(error.what())));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!(rules.*offers)(table[i].name, values[i])) {
            throw Refusal(ErrorCode::Denied,
                          QStringLiteral("The setting %1 may not be %2: the host page does not offer it")
                              .arg(table[i].name)
                              .arg(values[i]));
        }
    }
}

}  // namespace

void CheckSettings(const Caller& caller, const NodeWrite& w) {
    const GameRules& rules = caller.world.Game().rules;
    const auto changed = [&](QStringView key) { return w.before.IsNull() || w.before[key] != w.after[key]; };
    // A game reads "g" by the widths of its first mode, whichever mode it plays.
    if (changed(u"g")) CheckPacked(w.after[u"g"], rules.matchSettingNames(0), rules, &GameRules::OffersMatchSetting);
    if (changed(u"h")) CheckPacked(w.after[u"h"], roomSettingNames(), rules, &GameRules::OffersRoomSetting);
}

}  // namespace tavlo::server
