/*
 * Describes settings by their bounds and packs a table of them into one value, field after field.
 * Packing and unpacking must use the same order and maximums, because the packed value is split by
 * widths taken from the table.
 */
#include "core/setting_table.h"

#include <algorithm>

#include "core/codec.h"
#include "platform/base/value.h"

namespace tavlo {

int DefaultOf(const PackedSetting& setting) { return setting.defaultValue; }

bool Offers(const PackedSetting& setting, int value) {
    // The default counts even outside the range: with default 0, lowest 3 and highest 7, 0 is
    // offered and 2 is not.
    return value == setting.defaultValue ||
           (value >= setting.lowest && value <= setting.highest.value_or(setting.maximum));
}

int NearestOffered(const PackedSetting& setting, int value) {
    // std::clamp needs `lowest` to be no greater than the upper bound.
    return std::clamp(value, setting.lowest, setting.highest.value_or(setting.maximum));
}

const PackedSetting* FindSetting(const SettingTable& table, QStringView name) {
    const auto found = std::ranges::find(table, name, &PackedSetting::name);
    return found == table.end() ? nullptr : &*found;
}

Value PackSettings(const SettingTable& table, const SettingSource& valueOf) {
    std::vector<BoundedValue> pairs;
    for (const PackedSetting& setting : table) pairs.push_back({valueOf(setting), setting.maximum});
    return CompressPairs(pairs);
}

std::vector<int> UnpackSettings(const SettingTable& table, const Value& packed) {
    std::vector<int> widths;
    widths.reserve(table.size());
    for (const PackedSetting& setting : table) widths.push_back(FieldWidth(setting.maximum));

    std::vector<int> values = DecompressPairs(packed, widths);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A field can hold more than its maximum: 2 needs two bits, which also fit a 3. The size
        // is tested first so that a missing value is not read.
        if (i >= values.size() || values[i] > table[i].maximum)
            throw DecodeError(QStringLiteral("the setting %1 is missing or out of range").arg(table[i].name));
    }
    return values;
}

}  // namespace tavlo
