/*
 * Makes colours from hex texts, components and rank letters; a hex text that does not fit gives
 * transparent, and an unknown letter gives white.
 */
#include "ui/theme/colors.h"

#include <QRegularExpression>

#include "core/ranks.h"

namespace tavlo {

QColor ColorFromHex(const QString& text) {
    static const QRegularExpression form(R"(\A(#[[:xdigit:]]{6})([[:xdigit:]]{2})?\z)");
    // The opaque alpha that short texts are completed with.
    constexpr qsizetype shortestComplete = 7;
    const QRegularExpressionMatch parts = form.match(text.size() < shortestComplete ? text + "FF" : text);
    if (!parts.hasMatch()) return Qt::transparent;
    // Qt wants the alpha first.
    return QColor('#' + parts.captured(2) + parts.captured(1).mid(1));
}

QColor ColorFromCSS(int red, int green, int blue) { return {red, green, blue}; }

QColor GetRankColor(const QString& letter) {
    // Listed in the order of allRanks, whose index picks the colour; a rank added or moved there
    // needs the same change here.
    constexpr std::array<QRgb, allRanks.size()> colors{0x674530, 0xFF711C, 0xD9D9D9, 0xF5FF00,
                                                       0x00FFD9, 0xF5FF00, 0xFFFFFF, 0xFFFFFF};
    const int index = GetIndexOfRank(letter);
    return allRanks[index].letter == letter ? QColor(colors[index]) : QColor(Qt::white);
}

QColor GetRankColor(qint64 stars) { return GetRankColor(GetRankFromStars(stars)); }

}  // namespace tavlo
