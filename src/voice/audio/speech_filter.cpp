#include "voice/audio/speech_filter.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

namespace tavlo {
namespace {

// How long an echo the canceller learns to take away: a room and a speaker's own delay.
constexpr int echoTailSamples = Microphone::voiceRate / 5;
// The chance of speech, in percent, at which speech starts, and below which it ends.
constexpr int speechStarts = 35;
constexpr int speechGoesOn = 20;

}  // namespace

SpeechFilter::SpeechFilter()
    : echo(speex_echo_state_init(frameSamples, echoTailSamples)),
      preprocess(speex_preprocess_state_init(frameSamples, Microphone::voiceRate)) {
    int rate = Microphone::voiceRate;
    speex_echo_ctl(echo.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    int on = 1;
    speex_preprocess_ctl(preprocess.get(), SPEEX_PREPROCESS_SET_DENOISE, &on);
    speex_preprocess_ctl(preprocess.get(), SPEEX_PREPROCESS_SET_ECHO_STATE, echo.get());
}

bool SpeechFilter::Filter(VoiceFrame& captured, const VoiceFrame& played) {
    VoiceFrame cleaned{};
    speex_echo_cancellation(echo.get(), captured.data(), played.data(), cleaned.data());
    captured = cleaned;
    speex_preprocess_run(preprocess.get(), captured.data());
    int chance = 0;
    speex_preprocess_ctl(preprocess.get(), SPEEX_PREPROCESS_GET_PROB, &chance);
    speaking = chance >= (speaking ? speechGoesOn : speechStarts);
    return speaking;
}

void SpeechFilter::Free::operator()(SpeexEchoState_* state) const { speex_echo_state_destroy(state); }
void SpeechFilter::Free::operator()(SpeexPreprocessState_* state) const { speex_preprocess_state_destroy(state); }

}  // namespace tavlo
