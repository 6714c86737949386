#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "voice/audio/microphone.h"

struct OpusEncoder;
struct OpusDecoder;

namespace tavlo {

// Voice travels in frames of 20 ms.
inline constexpr int frameSamples = Microphone::voiceRate / 50;
using VoiceFrame = std::array<std::int16_t, frameSamples>;

class VoiceEncoder {
public:
    VoiceEncoder();

    QByteArray Encode(const VoiceFrame& frame);

private:
    struct Free {
        void operator()(OpusEncoder* encoder) const;
    };
    std::unique_ptr<OpusEncoder, Free> encoder;
};

class VoiceDecoder {
public:
    VoiceDecoder();

    // Whether a packet holds one frame of 20 ms, by its header.
    static bool IsFrame(const QByteArray& packet);
    // Nothing for a packet that is not one valid frame of 20 ms.
    std::optional<VoiceFrame> Decode(const QByteArray& packet);
    // Makes up a frame in place of one that was lost.
    VoiceFrame Conceal();

private:
    struct Free {
        void operator()(OpusDecoder* decoder) const;
    };
    std::unique_ptr<OpusDecoder, Free> decoder;
};

}  // namespace tavlo
