/*
 * Keeps dates as a shifting row of preferences, age 1 being the newest, and counts from there back
 * to the first one outside the week.
 */
#include "core/result_dates.h"

#include <QLocale>

#include "core/calendar.h"
#include "platform/base/prefs.h"

namespace tavlo {

namespace {

constexpr int datesKept = 50;

// Dates were once kept in this English form, whatever the device's language, and are still read in it.
constexpr QStringView longDate = u"dddd, MMMM d, yyyy";

QDate ReadDate(const QString& text) {
    const QDate iso = QDate::fromString(text, Qt::ISODate);
    return iso.isValid() ? iso : QLocale::c().toDate(text, longDate.toString());
}

}  // namespace

QString ResultDates::Key(int age) const { return "last" + statistic + '_' + QString::number(age); }

void ResultDates::Add(Instant serverTime) {
    // Runs from the oldest down, so each date is copied before it is overwritten; the other way
    // round, the newest would fill every slot. The date at age 50 drops out.
    for (int age = datesKept; age > 1; --age) {
        if (prefs.HasKey(Key(age - 1))) prefs.SetString(Key(age), prefs.GetString(Key(age - 1)));
    }
    prefs.SetString(Key(1), UtcDate(serverTime).toString(Qt::ISODate));
}

DayAndWeek ResultDates::GetDayAndWeekAchiv(Instant serverTime) const {
    const QDate today = UtcDate(serverTime);
    DayAndWeek counts;
    for (int age = 1; age <= datesKept; ++age) {
        const QDate date = ReadDate(prefs.GetString(Key(age)));
        if (!date.isValid() || !DatesAreInTheSameWeek(date, today)) break;
        // The day grows only while no other day has come between: today, yesterday, today, all in
        // one week, gives day 1 and week 3.
        if (date == today && counts.day == counts.week) ++counts.day;
        ++counts.week;
    }
    return counts;
}

}  // namespace tavlo
