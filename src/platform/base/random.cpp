#include "platform/base/random.h"

#include <QRandomGenerator>

namespace tavlo {

Random Random::FromEntropy() { return Random(QRandomGenerator::system()->generate64()); }

// The standard distributions differ between libraries, which would make a seed mean different deals.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

double Random::Fraction() {
    constexpr std::uint64_t largest = (std::uint64_t{1} << 53) - 1;
    return static_cast<double>(Bits() & largest) / largest;
}

}  // namespace tavlo
