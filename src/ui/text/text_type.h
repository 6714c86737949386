#pragma once

#include <QtQml/qqmlregistration.h>

#include "core/texts/text.h"

namespace tavlo {

// Makes the bilingual Text known to the QML tools, so that presenters can have properties of that type.
struct TextType {
    Q_GADGET
    QML_FOREIGN(tavlo::Text)
    QML_ANONYMOUS
};

}  // namespace tavlo
