/*
 * Plays a clip through one OpenAL source, calling the library only after the device has made
 * itself current. Play, Stop and SetVolume record their change whether or not that succeeds, so
 * IsPlaying and Volume still have an answer without a device.
 */
#include "platform/engine/audio/audio_source.h"

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_device.h"

#include <AL/al.h>

#include <algorithm>

namespace tavlo {

AudioSource::AudioSource(AudioDevice& device, AudioClip& clip, bool loop) : device(device), clip(clip), loop(loop) {
    if (!device.MakeCurrent()) return;
    alGenSources(1, &source);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

AudioSource::~AudioSource() {
    if (device.MakeCurrent()) alDeleteSources(1, &source);
}

void AudioSource::Play() {
    started = true;
    if (!device.MakeCurrent()) return;
    // OpenAL refuses a new buffer on a source that is playing or paused, so the source has to be
    // stopped before the buffer is attached.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(clip.Buffer()));
    alSourcePlay(source);
}

void AudioSource::Stop() {
    started = false;
    if (device.MakeCurrent()) alSourceStop(source);
}

bool AudioSource::IsPlaying() const {
    if (!device.MakeCurrent()) return started && loop;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.F, 1.F);
    if (device.MakeCurrent()) alSourcef(source, AL_GAIN, volume);
}

void AudioSource::SetPitch(float pitch) {
    if (device.MakeCurrent()) alSourcef(source, AL_PITCH, pitch);
}

}  // namespace tavlo
