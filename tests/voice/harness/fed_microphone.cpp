/*
 * Plays a recording as microphone input at the pace of a given clock, and makes a speech-like
 * sound to feed it. Open notes the time, and Read works out from the clock how many samples have
 * fallen due since then, filling up with silence once the recording has run out.
 */
#include "voice/harness/fed_microphone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavlo {

void FedMicrophone::Feed(std::vector<std::int16_t> samples) {
    recording = std::move(samples);
    played = 0;
}

bool FedMicrophone::Open() {
    if (!available) return false;
    // Opening it again while open changes nothing, so the count of openings and the start time
    // stay as they were.
    if (!open) {
        open = true;
        ++opened;
        openedAt = clock.Now();
        taken = 0;
    }
    return true;
}

qsizetype FedMicrophone::Read(std::span<std::int16_t> samples) {
    if (!open) return 0;
    const auto due = std::int64_t(ToSeconds(clock.Now() - openedAt) * voiceRate);
    // Gives what is due but no more than fits. What is left stays due, so a reader that comes late
    // catches up over several calls.
    const auto count = std::min<std::int64_t>(due - taken, std::ssize(samples));
    for (std::int64_t i = 0; i < count; ++i) {
        samples[i] = played < recording.size() ? recording[played++] : std::int16_t{0};
    }
    // The silence is counted as well, since this follows the clock, while the place in the
    // recording is kept separately and survives a reopening.
    taken += std::max<std::int64_t>(count, 0);
    return std::max<std::int64_t>(count, 0);
}

std::vector<std::int16_t> SynthesisedSpeech(double seconds) {
    using std::numbers::pi;
    const auto count = std::size_t(seconds * Microphone::voiceRate);
    std::vector<std::int16_t> samples(count);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / Microphone::voiceRate;
        const double pitch = 130 + 10 * std::sin(2 * pi * 1.5 * t);
        // The phase is summed step by step because the pitch keeps changing; pitch times t would
        // bend the wave away from the intended pitch.
        phase += 2 * pi * pitch / Microphone::voiceRate;
        double sample = 0;
        // At a pitch of 130 Hz this adds 30 harmonics, the last at 3900 Hz.
        for (int harmonic = 1; harmonic * pitch < 4000; ++harmonic) {
            const double frequency = harmonic * pitch;
            const double formants = std::exp(-std::pow((frequency - 700) / 300, 2)) +
                                    0.6 * std::exp(-std::pow((frequency - 1200) / 400, 2)) + 0.05;
            sample += formants * std::sin(harmonic * phase);
        }
        // Swings between 0.5 and 1 four times a second, so the voice never falls silent between
        // syllables.
        const double syllables = 0.75 + 0.25 * std::sin(2 * pi * 4 * t);
        samples[i] = std::int16_t(std::clamp(sample * syllables * 6000, -32000.0, 32000.0));
    }
    return samples;
}

}  // namespace tavlo
