#pragma once

#include <QtGlobal>

namespace tavlo::zamrok {

// An unsigned field of an action or a summary.
struct BitField {
    int offset;
    int width;

    constexpr int Max() const { return (1 << width) - 1; }
    constexpr int Read(qint64 packed) const { return static_cast<int>((packed >> offset) & Max()); }
    constexpr qint64 operator()(int value) const { return static_cast<qint64>(value & Max()) << offset; }
};

}  // namespace tavlo::zamrok
