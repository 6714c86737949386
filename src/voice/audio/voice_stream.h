#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

#include "voice/audio/opus_codec.h"

struct JitterBuffer_;

namespace tavlo {

class AudioDevice;

// One speaker's voice: a jitter buffer that puts the frames back in order, the decoder that makes up for those lost,
// and an OpenAL source of its own.
class VoiceStream {
public:
    explicit VoiceStream(AudioDevice& device);
    ~VoiceStream();
    Q_DISABLE_COPY_MOVE(VoiceStream)

    // A packet that is not one frame of Opus is dropped.
    void Put(std::int64_t sequence, const QByteArray& packet);
    // The next 20 ms, which it also plays unless muted; silence once the speaker has stopped.
    const VoiceFrame& Tick();

    // From the first frame of a spurt of speech until a few are missing in a row.
    bool Speaking() const { return speaking; }
    void SetMuted(bool muted);

private:
    struct Free {
        void operator()(JitterBuffer_* buffer) const;
    };

    void Play(const VoiceFrame& frame);
    void Stop();

    AudioDevice& device;
    std::unique_ptr<JitterBuffer_, Free> jitter;
    VoiceDecoder decoder;
    VoiceFrame current{};
    bool speaking = false;
    bool muted = false;
    int missing = 0;
    unsigned source = 0;
    std::vector<unsigned> spareBuffers;
};

}  // namespace tavlo
