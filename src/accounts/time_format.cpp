/*
 * Formats times in the local zone with the C locale, which keeps month names and AM/PM in English.
 */
#include "accounts/time_format.h"

#include <QLocale>

namespace tavlo {

QString FormatTime(Instant time, Instant now) {
    const QDateTime local = ToDateTime(time).toLocalTime();
    const QDate today = ToDateTime(now).toLocalTime().date();
    if (local.date() == today) return QLocale::c().toString(local, u"h:mm AP");
    // The calendar year decides, not the age: on 3 January 2024, 31 December 2023 shows as
    // "12/2023".
    return QLocale::c().toString(local, local.date().year() == today.year() ? u"MMM dd" : u"M/yyyy");
}

QString FormatTimeFull(Instant time) {
    return QLocale::c().toString(ToDateTime(time).toLocalTime(), u"h:mm AP  •  d/M/yyyy");
}

}  // namespace tavlo
