/*
 * Stateless helpers that turn strings, counts and times into display form; Capitalize builds two
 * of its cases on UppercaseFirst.
 */
#include "core/texts/text_format.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace tavlo {

QString Capitalize(const QString& text, Capitals capitals) {
    switch (capitals) {
        case Capitals::AsWritten: return text;
        case Capitals::All: return text.toUpper();
        case Capitals::FirstWord: return UppercaseFirst(text);
        case Capitals::Starts: break;
    }
    QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (QString& word : words) word = UppercaseFirst(word);
    return words.join(' ');
}

// Only the first character changes, so "hELLO" gives "HELLO". Empty text stays empty.
QString UppercaseFirst(const QString& text) { return text.left(1).toUpper() + text.mid(1); }

// The locale is fixed, so the system's own settings cannot change the digits or the commas.
QString Grouped(qint64 number) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(number); }

QDateTime UnixTimeStampToDateTime(qint64 milliseconds) { return QDateTime::fromMSecsSinceEpoch(milliseconds); }

// Digits and punctuation have other directions, so a text of those alone gives false, as does an
// empty one.
bool HasRightToLeft(const QString& text) {
    return std::ranges::any_of(
        text, [](QChar letter) { return letter.direction() == QChar::DirAL || letter.direction() == QChar::DirR; });
}

}  // namespace tavlo
