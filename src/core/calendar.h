#pragma once

#include <QDate>

#include "core/texts/text.h"
#include "platform/base/instant.h"

namespace tavlo {

// The smallest date, 1 January of year 1: what a time that was never set reads as.
inline constexpr Instant neverTime = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// The calendar day, in UTC: days and weeks of play turn over at the same moment for everybody.
QDate UtcDate(Instant time);

// Weeks run from Sunday to Saturday.
bool DatesAreInTheSameWeek(QDate a, QDate b);

Text GetDayOfWeek(Qt::DayOfWeek day);

// A statistic's map of weeks: "winsWeekly2025".
QString WeeklyMap(const QString& statistic, int year);
// The key of a week within such a map: its ISO number.
QString WeekKey(Instant time);
// The path of that entry: "winsWeekly2025.24". The year is the calendar's, even where the ISO week is the next one's.
QString WeeklyField(const QString& statistic, Instant time);

}  // namespace tavlo
