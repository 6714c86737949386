#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tavlo {

class Value;

// A room or match setting. Its name is also the key of the preference that a new room takes it from.
struct PackedSetting {
    QString name;
    int maximum;
    int defaultValue;
    // What the game's own pages offer besides the default: the values from `lowest` to `highest`, which is the maximum
    // where it is not given. A room holds no other.
    int lowest = 0;
    std::optional<int> highest = {};
};

// Settings in the order in which they are packed, the first in the lowest bits.
using SettingTable = std::vector<PackedSetting>;

bool Offers(const PackedSetting& setting, int value);
int NearestOffered(const PackedSetting& setting, int value);
// The setting of that name; none where the table has no such setting.
const PackedSetting* FindSetting(const SettingTable& table, QStringView name);

// Supplies the value of each setting while a table is packed.
using SettingSource = std::function<int(const PackedSetting&)>;
int DefaultOf(const PackedSetting& setting);

Value PackSettings(const SettingTable& table, const SettingSource& valueOf = DefaultOf);
// One value for each setting. Throws when one is missing or above its maximum, which no client writes.
std::vector<int> UnpackSettings(const SettingTable& table, const Value& packed);

}  // namespace tavlo
