#pragma once

#include <QString>

namespace tavlo {

// "9,999", "12.35k", "123.5k", "1.23M", "123.5M".
QString KiloFormat(qint64 number);

}  // namespace tavlo
