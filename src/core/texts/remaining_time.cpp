/*
 * Splits a time span into units, largest first, and builds the English and Arabic texts side by
 * side.
 */
#include "core/texts/remaining_time.h"

#include <QStringList>

namespace tavlo {
namespace {

using namespace std::chrono_literals;

struct Unit {
    std::chrono::seconds length;
    const char* english;
    const char* arabic;
};

// Must run from longest to shortest and end with seconds. A month counts as 30 days.
constexpr Unit units[] = {
    {std::chrono::days(30), "months", "ش"}, {24h, "d", "ي"}, {1h, "h", "س"}, {1min, "m", "دق"}, {1s, "s", "ث"},
};

}  // namespace

Text GetRemainingTimeString(std::chrono::milliseconds span) {
    if (span <= 0s) return {"Moments", "لحظات"};
    QStringList english;
    QStringList arabic;
    for (const Unit& unit : units) {
        // Skips only leading units that are too large; seconds always stay, so 500 ms gives "0s".
        if (english.isEmpty() && span < unit.length && unit.length != 1s) continue;
        const QString count = QString::number(span / unit.length);
        english << count + unit.english;
        arabic << count + unit.arabic;
        span %= unit.length;
    }
    return {english.join(' '), arabic.join(' ')};
}

}  // namespace tavlo
