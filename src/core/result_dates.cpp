#include "core/result_dates.h"

#include <QLocale>

#include "core/calendar.h"
#include "platform/base/prefs.h"

namespace tavlo {

namespace {

constexpr int datesKept = 50;

// Always in English, so that changing the device's language loses no dates.
constexpr QStringView longDate = u"dddd, MMMM d, yyyy";

}  // namespace

QString ResultDates::Key(int age) const { return "last" + statistic + '_' + QString::number(age); }

void ResultDates::Add(Instant serverTime) {
    for (int age = datesKept; age > 1; --age) {
        if (prefs.HasKey(Key(age - 1))) prefs.SetString(Key(age), prefs.GetString(Key(age - 1)));
    }
    prefs.SetString(Key(1), QLocale::c().toString(UtcDate(serverTime), longDate));
}

DayAndWeek ResultDates::GetDayAndWeekAchiv(Instant serverTime) const {
    const QDate today = UtcDate(serverTime);
    DayAndWeek counts;
    for (int age = 1; age <= datesKept; ++age) {
        const QDate date = QLocale::c().toDate(prefs.GetString(Key(age)), longDate.toString());
        if (!date.isValid() || !DatesAreInTheSameWeek(date, today)) break;
        if (date == today && counts.day == counts.week) ++counts.day;
        ++counts.week;
    }
    return counts;
}

}  // namespace tavlo
