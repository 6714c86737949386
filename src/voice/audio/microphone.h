#pragma once

#include <QtGlobal>

#include <cstdint>
#include <span>

namespace tavlo {

// Where the player's voice comes from: mono samples at voiceRate. A test feeds it a recording.
class Microphone {
public:
    static constexpr int voiceRate = 48000;

    virtual ~Microphone() = default;

    // False without a device, or without the permission to use one; the player then only listens.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Moves what has been captured since the last call, up to samples.size(), and says how much that was.
    virtual qsizetype Read(std::span<std::int16_t> samples) = 0;
};

}  // namespace tavlo
