/*
 * Drains the microphone into a queue of samples, cuts whole frames from it, and sends those that
 * hold speech or closely follow it.
 */
#include "voice/audio/transmitter.h"

#include <algorithm>

namespace tavlo {

bool Transmitter::Open() {
    captured.clear();
    // One past the hangover counts as silence, so nothing is sent before the filter first hears
    // speech.
    sinceSpeech = hangoverFrames + 1;
    return microphone.Open();
}

void Transmitter::Close() {
    microphone.Close();
    captured.clear();
    sinceSpeech = hangoverFrames + 1;
}

void Transmitter::Tick(const VoiceFrame& played) {
    if (!microphone.IsOpen()) return;
    for (;;) {
        const qsizetype had = std::ssize(captured);
        captured.resize(had + frameSamples);
        const qsizetype read = microphone.Read({captured.data() + had, frameSamples});
        captured.resize(had + read);
        if (read < frameSamples) break;
    }
    while (std::ssize(captured) >= frameSamples) {
        VoiceFrame frame{};
        std::copy_n(captured.begin(), frameSamples, frame.begin());
        captured.erase(captured.begin(), captured.begin() + frameSamples);
        const bool speech = filter.Filter(frame, played);
        sinceSpeech = speech ? 0 : sinceSpeech + 1;
        ++sequence;
        // With a hangover of 10, the tenth quiet frame is still sent and the eleventh is not.
        if (sinceSpeech <= hangoverFrames) send(sequence, encoder.Encode(frame));
    }
}

}  // namespace tavlo
