/*
 * Declares a microphone that owns an OpenAL device and closes it on destruction.
 */
#pragma once

#include <AL/alc.h>

#include "voice/audio/microphone.h"

namespace tavlo {

// The system's default capture device.
class OpenAlMicrophone : public Microphone {
public:
    OpenAlMicrophone() = default;
    ~OpenAlMicrophone() override { Close(); }
    // Two objects with the same device pointer would both close it.
    Q_DISABLE_COPY_MOVE(OpenAlMicrophone)

    bool Open() override;
    void Close() override;
    bool IsOpen() const override { return device != nullptr; }
    qsizetype Read(std::span<std::int16_t> samples) override;

private:
    ALCdevice* device = nullptr;
};

}  // namespace tavlo
