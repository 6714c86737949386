#pragma once

#include "core/setting_table.h"

namespace tavlo {

enum class Seating { Unlisted, ByRequest, Free };

const SettingTable& roomSettingNames();

// The room key "h", unpacked. The fields hold what is stored, and start at the defaults.
struct RoomSettings {
    int minRank = 0;
    Seating seatingPermissions = Seating::Free;
    bool spectators = true;
    bool emoji = true;
    int textChat = 1;  // 0 free text, 1 quick phrases only, 2 none
    bool voiceChat = true;
    bool autoStart = true;
    bool quickHand = false;
    int quickHandMode = 0;

    static RoomSettings Unpack(const Value& packed);
    Value Pack() const;

    bool operator==(const RoomSettings&) const = default;
};

}  // namespace tavlo
