/*
 * Holds the behaviour that games share unless they override it: packing settings, checking offered
 * values against the setting tables, and dealing a first hand. The tables come from each game's
 * virtual methods.
 */
#include "core/game_rules.h"

#include "core/room_settings.h"
#include "platform/base/value.h"

namespace tavlo {

void Turn::Apply(Action action) {
    // The state takes the action first, because the next line moves it into the list.
    after->UpdateWithAction(action);
    actions.push_back(std::move(action));
}

Value GameRules::PackMatchSettings(int mode, const SettingSource& valueOf) const {
    return PackSettings(matchSettingNames(mode), valueOf);
}

Value GameRules::FourSeatSettings() const { return PackMatchSettings(0, DefaultOf); }

bool GameRules::OffersMatchSetting(QStringView name, int value) const {
    for (int mode = 0; mode < gameModeCount(); ++mode) {
        const PackedSetting* setting = FindSetting(matchSettingNames(mode), name);
        // One mode that offers the value is enough; a mode without the setting is passed over.
        if (setting && Offers(*setting, value)) return true;
    }
    return false;
}

bool GameRules::OffersRoomSetting(QStringView name, int value) const {
    // Answered before the table is searched, since its range is the number of modes: with three
    // modes, 0 to 2.
    if (name == u"quick_hand_mode") return value >= 0 && value < gameModeCount();
    const PackedSetting* setting = FindSetting(roomSettingNames(), name);
    return setting && Offers(*setting, value);
}

std::pair<int, int> GameRules::OfferedRange(const PackedSetting& setting, const SettingSource&) const {
    return {setting.lowest, setting.highest.value_or(setting.maximum)};
}

Action GameRules::StartFirstRound(const Value& node, Random& random) const {
    return StartRound(*CreateMatch(node), random);
}

}  // namespace tavlo
