#pragma once

#include <QDateTime>
#include <QString>

namespace tavlo {

enum class Capitals { AsWritten, All, FirstWord, Starts };

// Capitals::Starts also shrinks runs of blanks and trims the ends.
QString Capitalize(const QString& text, Capitals capitals);
QString UppercaseFirst(const QString& text);

// "12,345", in either language.
QString Grouped(qint64 number);

// In the local time that players read.
QDateTime UnixTimeStampToDateTime(qint64 milliseconds);

// Whether the text holds at least one right-to-left letter.
bool HasRightToLeft(const QString& text);

}  // namespace tavlo
