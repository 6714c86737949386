/*
 * Moves RoomSettings to and from one packed value through the shared setting table. The table,
 * Unpack and Pack match by position, not by name, so a setting that is added or moved must change
 * in all three alike.
 */
#include "core/room_settings.h"

#include "platform/base/value.h"

namespace tavlo {

const SettingTable& roomSettingNames() {
    constexpr RoomSettings defaults;
    static const SettingTable table{
        {"min_rank", 7, defaults.minRank},
        {"seatingPermissions", 2, static_cast<int>(defaults.seatingPermissions)},
        {"spectators", 1, defaults.spectators},
        {"emoji", 1, defaults.emoji},
        {"text_chat", 2, defaults.textChat},
        {"voice_chat", 1, defaults.voiceChat},
        {"auto_start", 1, defaults.autoStart},
        {"quick_hand", 1, defaults.quickHand},
        {"quick_hand_mode", 7, defaults.quickHandMode},
    };
    return table;
}

RoomSettings RoomSettings::Unpack(const Value& packed) {
    const std::vector<int> values = UnpackSettings(roomSettingNames(), packed);
    // Braced initializers are evaluated from left to right, so each field takes the next value in
    // table order.
    auto next = values.begin();
    return {
        .minRank = *next++,
        .seatingPermissions = static_cast<Seating>(*next++),
        .spectators = *next++ == 1,
        .emoji = *next++ == 1,
        .textChat = *next++,
        .voiceChat = *next++ == 1,
        .autoStart = *next++ == 1,
        .quickHand = *next++ == 1,
        .quickHandMode = *next++,
    };
}

Value RoomSettings::Pack() const {
    const int values[] = {minRank,      static_cast<int>(seatingPermissions),
                          spectators,   emoji,
                          textChat,     voiceChat,
                          autoStart,    quickHand,
                          quickHandMode};
    // The lambda ignores which setting it is asked for and relies on PackSettings asking once for
    // each, in table order.
    return PackSettings(roomSettingNames(), [next = &values[0]](const PackedSetting&) mutable { return *next++; });
}

}  // namespace tavlo
