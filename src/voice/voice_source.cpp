/*
 * Turns one participant's state into the flags that a voice indicator shows. Setup, an accepted
 * tap and SpeechChanged each lead to UpdateChatStateImage, which works out speaking and emits
 * changed.
 */
#include "voice/voice_source.h"

#include "voice/voice_service.h"

namespace tavlo {
namespace {

// Taps within this time of the last have no effect.
constexpr double tapLock = 0.25;

}  // namespace

void VoiceSource::Setup(VoiceParticipant& bound) {
    // Drops the former participant first; otherwise its signals would still reach this indicator.
    UnSetup();
    participant = &bound;
    muted = bound.LocalMute();
    UpdateChatStateImage();
    connect(participant, &VoiceParticipant::SpeechChanged, this, &VoiceSource::UpdateChatStateImage);
}

void VoiceSource::UnSetup() {
    if (!participant) return;
    disconnect(participant, nullptr, this, nullptr);
    participant = nullptr;
    UpdateChatStateImage();
}

void VoiceSource::ToggleMute() {
    if (!enabled) return;
    muted = !muted;
    if (participant) service.SetLocalMute(*participant, !participant->LocalMute());
    UpdateChatStateImage();
    if (!tappable) return;
    enabled = false;
    emit changed();
    // Until this runs, 0.25 s later, further taps stop at the check of enabled.
    routines.Invoke(
        [this] {
            enabled = true;
            emit changed();
        },
        tapLock);
}

void VoiceSource::UpdateChatStateImage() {
    speaking = !muted && participant && participant->SpeechDetected();
    emit changed();
}

}  // namespace tavlo
