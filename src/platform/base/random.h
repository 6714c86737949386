#pragma once

#include <cstdint>
#include <random>

namespace tavlo {

// The source of all chance in play. A seed gives the same draws on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine(seed) {}
    static Random FromEntropy();

    std::uint64_t Bits() { return engine(); }
    // Uniform from `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);
    // Uniform from 0 to 1, both included.
    double Fraction();
    // Uniform from `min` to `max`, both included.
    double Between(double min, double max) { return min + (max - min) * Fraction(); }

private:
    std::mt19937_64 engine;
};

}  // namespace tavlo
