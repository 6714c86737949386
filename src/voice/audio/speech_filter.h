#pragma once

#include <memory>

#include "voice/audio/opus_codec.h"

struct SpeexEchoState_;
struct SpeexPreprocessState_;

namespace tavlo {

// Takes out of the microphone's frames what the speakers played, cleans up the noise, and tells speech from the rest.
class SpeechFilter {
public:
    SpeechFilter();

    // `played` is what the speakers gave out over the same 20 ms. True when the frame holds speech.
    bool Filter(VoiceFrame& captured, const VoiceFrame& played);

private:
    struct Free {
        void operator()(SpeexEchoState_* echo) const;
        void operator()(SpeexPreprocessState_* preprocess) const;
    };
    std::unique_ptr<SpeexEchoState_, Free> echo;
    std::unique_ptr<SpeexPreprocessState_, Free> preprocess;
    bool speaking = false;
};

}  // namespace tavlo
