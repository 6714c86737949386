#pragma once

#include <optional>
#include <vector>

#include "core/catalogue.h"

namespace tavlo {

// How a title's market differs from the shared one: the item with this code is replaced, or is not sold.
struct MarketPatch {
    QString code;
    std::optional<Mart> replacement = {};
};

// The items of a category, in the order in which they are shown. Accounts store the codes, so those never change.
std::vector<Mart> MarketItems(MartCategory category, const std::vector<MarketPatch>& patches = {});

}  // namespace tavlo
