/*
 * Shortens large numbers with a "k" or "M" suffix; those below 10,000, negative ones included, go
 * to Grouped.
 */
#include "core/kilo_format.h"

#include <QLocale>

#include <cmath>

#include "core/texts/text_format.h"

namespace tavlo {

namespace {

struct Scale {
    qint64 from;
    qint64 unit;
    qint64 lastDigit;  // What the last decimal shown stands for.
    char suffix;
};

// Must stay in descending order, because the first row that the number reaches is used.
constexpr Scale scales[] = {
    {100'000'000, 1'000'000, 100'000, 'M'},
    {1'000'000, 1'000'000, 10'000, 'M'},
    {100'000, 1'000, 100, 'k'},
    {10'000, 1'000, 10, 'k'},
};

}  // namespace

QString KiloFormat(qint64 number) {
    for (const Scale& scale : scales) {
        if (number < scale.from) continue;
        // Rounds in whole steps of the last digit: 12,345 is 1234.5 steps, rounded to 1235, then
        // divided by 100 to show "12.35k".
        const double steps = std::round(static_cast<double>(number) / static_cast<double>(scale.lastDigit));
        const double shown = steps / static_cast<double>(scale.unit / scale.lastDigit);
        return QString::number(shown, 'f', QLocale::FloatingPointShortest) + scale.suffix;
    }
    return Grouped(number);
}

}  // namespace tavlo
