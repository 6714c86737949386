#include "ui/text/figures.h"

#include "core/texts/text_format.h"

namespace tavlo {

QString LeftToRight(const QString& figure) {
    // An isolate rather than an embedding: what follows the figure is laid out as if the figure were one number.
    constexpr QChar leftToRightIsolate(0x2066), popDirectionalIsolate(0x2069);
    return figure.isEmpty() ? figure : leftToRightIsolate + figure + popDirectionalIsolate;
}

Text Figure(const QString& figure) { return {figure, LeftToRight(figure)}; }

Text Figure(qint64 number) { return Figure(Grouped(number)); }

}  // namespace tavlo
