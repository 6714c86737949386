#pragma once

#include <vector>

#include "platform/base/clock.h"
#include "voice/audio/microphone.h"

namespace tavlo {

// A microphone that hears what a test feeds it, as fast as the clock runs, and silence in between.
class FedMicrophone : public Microphone {
public:
    explicit FedMicrophone(const Clock& clock) : clock(clock) {}

    // Heard from the next sample on. A microphone without permission opens no more.
    void Feed(std::vector<std::int16_t> recording);
    void SetAvailable(bool available) { this->available = available; }

    bool Open() override;
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
    qsizetype Read(std::span<std::int16_t> samples) override;

    // Each time it was opened.
    int opened = 0;

private:
    const Clock& clock;
    bool available = true;
    bool open = false;
    std::int64_t taken = 0;
    Duration openedAt{};
    std::vector<std::int16_t> recording;
    std::size_t played = 0;
};

// A voiced sound like a held vowel: a pitch of 120 to 140 Hz with its harmonics shaped by two formants, rising and
// falling like syllables.
std::vector<std::int16_t> SynthesisedSpeech(double seconds);

}  // namespace tavlo
