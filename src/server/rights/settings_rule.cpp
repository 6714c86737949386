#include "server/rights/settings_rule.h"

#include "core/game_rules.h"
#include "core/room_settings.h"
#include "server/base/title.h"

namespace tavlo::server {
namespace {

Refusal NotOffered(const PackedSetting& setting, int value, const QString& why = {}) {
    return Refusal(ErrorCode::Denied, QStringLiteral("The setting %1 may not be %2%3: the host page does not offer it")
                                          .arg(setting.name)
                                          .arg(value)
                                          .arg(why));
}

std::vector<int> CheckPacked(const Value& packed, const SettingTable& table, const GameRules& rules,
                             bool (GameRules::*offers)(QStringView, int) const) {
    std::vector<int> values;
    try {
        values = UnpackSettings(table, packed);
    } catch (const DecodeError& error) {
        throw Refusal(ErrorCode::Denied,
                      QStringLiteral("The room's settings cannot be read: %1").arg(QString::fromUtf8(error.what())));
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!(rules.*offers)(table[i].name, values[i])) throw NotOffered(table[i], values[i]);
    }
    return values;
}

// The page packs "g" through the game, which corrects what it could not deal with (a Zamrok table of four seats takes
// two card sets at the least), so the settings that it writes are those that the game packs them as.
void CheckAsPacked(const std::vector<int>& values, const SettingTable& table, const GameRules& rules) {
    const auto valueOf = [&](const PackedSetting& setting) {
        return values[static_cast<std::size_t>(FindSetting(table, setting.name) - table.data())];
    };
    const std::vector<int> packed = UnpackSettings(table, rules.PackMatchSettings(0, valueOf));
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (packed[i] != values[i]) throw NotOffered(table[i], values[i], QStringLiteral(" with these settings"));
    }
}

}  // namespace

void CheckSettings(const Caller& caller, const NodeWrite& w) {
    const GameRules& rules = caller.world.Game().rules;
    const auto changed = [&](QStringView key) { return w.before.IsNull() || w.before[key] != w.after[key]; };
    // A game reads "g" by the widths of its first mode, whichever mode it plays.
    if (changed(u"g")) {
        const SettingTable& table = rules.matchSettingNames(0);
        CheckAsPacked(CheckPacked(w.after[u"g"], table, rules, &GameRules::OffersMatchSetting), table, rules);
    }
    if (changed(u"h")) CheckPacked(w.after[u"h"], roomSettingNames(), rules, &GameRules::OffersRoomSetting);
}

}  // namespace tavlo::server
