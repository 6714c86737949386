#pragma once

#include <QString>

#include "core/texts/text.h"

namespace tavlo {

// A figure of signs and digits ("-6", "+12", "3 - 5", "120/500", "(+3)", "3:05 PM") kept in its English order
// inside an Arabic line. Without it the line's right-to-left order puts the minus sign after the digits ("6-") and the
// ends of a range the other way round. The figure is isolated left to right, so the words around it keep their own
// order and the digits stay as they are.
QString LeftToRight(const QString& figure);

// The same figure in both languages, isolated on the Arabic side: a presenter's figure, or an argument of an Arabic
// sentence (`Text::Arg`).
Text Figure(const QString& figure);
Text Figure(qint64 number);

}  // namespace tavlo
