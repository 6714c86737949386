#pragma once

#include "core/texts/text.h"

namespace tavlo {

// The banner for a write that failed and has no words of its own.
inline const Text writeFailed{"Failed to complete operation", "فشل اكمال العملية"};

}  // namespace tavlo
