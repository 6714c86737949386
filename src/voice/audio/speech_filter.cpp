#include "voice/audio/speech_filter.h"

#include <speex/speex_echo.h>
#include <speex/speex_preprocess.h>

namespace tavlo {
namespace {

// How long an echo the canceller learns to take away: a room and a speaker's own delay.
constexpr int echoTailSamples = Microphone::voiceRate / 5;

}  // namespace

SpeechFilter::SpeechFilter()
    : echo(speex_echo_state_init(frameSamples, echoTailSamples)),
      preprocess(speex_preprocess_state_init(frameSamples, Microphone::voiceRate)) {
    int rate = Microphone::voiceRate;
    speex_echo_ctl(echo.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
    int on = 1;
    speex_preprocess_ctl(preprocess.get(), SPEEX_PREPROCESS_SET_VAD, &on);
    speex_preprocess_ctl(preprocess.get(), SPEEX_PREPROCESS_SET_DENOISE, &on);
    speex_preprocess_ctl(preprocess.get(), SPEEX_PREPROCESS_SET_ECHO_STATE, echo.get());
}

bool SpeechFilter::Filter(VoiceFrame& captured, const VoiceFrame& played) {
    VoiceFrame cleaned{};
    speex_echo_cancellation(echo.get(), captured.data(), played.data(), cleaned.data());
    captured = cleaned;
    return speex_preprocess_run(preprocess.get(), captured.data()) != 0;
}

void SpeechFilter::Free::operator()(SpeexEchoState_* state) const { speex_echo_state_destroy(state); }
void SpeechFilter::Free::operator()(SpeexPreprocessState_* state) const { speex_preprocess_state_destroy(state); }

}  // namespace tavlo
