/*
 * Turns instants into UTC dates, and those into the week comparison and the map paths of weekly
 * statistics.
 */
#include "core/calendar.h"

namespace tavlo {

namespace {

constexpr int daysPerWeek = 7;

// Qt numbers Monday 1 to Sunday 7, so the remainder makes Sunday 0: a Wednesday goes back three
// days, a Sunday stays where it is.
QDate SundayOf(QDate date) { return date.addDays(-(date.dayOfWeek() % daysPerWeek)); }

}  // namespace

QDate UtcDate(Instant time) { return ToDateTime(time).date(); }

// Comparing the Sundays themselves, not week numbers, also works for a week that spans the new
// year.
bool DatesAreInTheSameWeek(QDate a, QDate b) { return SundayOf(a) == SundayOf(b); }

Text GetDayOfWeek(Qt::DayOfWeek day) {
    switch (day) {
        case Qt::Sunday: return {"Sunday", "الأحد"};
        case Qt::Monday: return {"Monday", "الأثنين"};
        case Qt::Tuesday: return {"Tuesday", "الثلاثاء"};
        case Qt::Wednesday: return {"Wednesday", "الأربعاء"};
        case Qt::Thursday: return {"Thursday", "الخميس"};
        case Qt::Friday: return {"Friday", "الجمعة"};
        case Qt::Saturday: return {"Saturday", "السبت"};
    }
    return {};
}

QString WeeklyMap(const QString& statistic, int year) { return statistic + "Weekly" + QString::number(year); }

QString WeekKey(Instant time) { return QString::number(UtcDate(time).weekNumber()); }

QString WeeklyField(const QString& statistic, Instant time) {
    return WeeklyMap(statistic, UtcDate(time).year()) + '.' + WeekKey(time);
}

}  // namespace tavlo
