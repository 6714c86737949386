#pragma once

#include <iterator>
#include <utility>

#include "platform/base/random.h"

namespace tavlo {

// A shuffled copy. Unlike std::shuffle, it gives the same order for a seed with every standard library.
template <class Items>
Items ShuffleArray(Items items, Random& random) {
    const int size = static_cast<int>(std::size(items));
    for (int i = 0; i < size; ++i) std::swap(items[i], items[random.Range(i, size)]);
    return items;
}

}  // namespace tavlo
