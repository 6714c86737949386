#pragma once

#include <QImage>

namespace tavlo {

// The text as a QR code, black on white and centred in a picture of that size, with at least `margin` modules of
// white around it. A null picture when the text is empty or does not fit.
QImage EncodeQr(const QString& text, QSize size, int margin = 1);

}  // namespace tavlo
