#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

#include "voice/audio/opus_codec.h"
#include "voice/audio/speech_filter.h"

namespace tavlo {

// The player's own voice: it takes the microphone's frames, cleans them, and encodes and sends only those of speech.
class Transmitter {
public:
    using Send = std::function<void(std::int64_t sequence, const QByteArray& packet)>;

    Transmitter(Microphone& microphone, Send send) : microphone(microphone), send(std::move(send)) {}

    // False without a microphone, or the permission to use it.
    bool Open();
    void Close();
    bool IsOpen() const { return microphone.IsOpen(); }

    // Handles every whole frame captured since the last tick. `played` is what the speakers gave out meanwhile.
    void Tick(const VoiceFrame& played);
    bool Speaking() const { return IsOpen() && sinceSpeech <= hangoverFrames; }

private:
    // A pause shorter than this is part of the speech, and is sent.
    static constexpr int hangoverFrames = 10;

    Microphone& microphone;
    Send send;
    SpeechFilter filter;
    VoiceEncoder encoder;
    std::vector<std::int16_t> captured;
    // Counts every frame, sent or not, so that the far end knows how long the silences were.
    std::int64_t sequence = 0;
    int sinceSpeech = hangoverFrames + 1;
};

}  // namespace tavlo
