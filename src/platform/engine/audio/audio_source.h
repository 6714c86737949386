#pragma once

#include <QtGlobal>

namespace tavlo {

class AudioClip;
class AudioDevice;

// Plays one clip, once at a time. On a silent device a clip ends at once, and a loop runs until stopped.
class AudioSource {
public:
    AudioSource(AudioDevice& device, AudioClip& clip, bool loop);
    ~AudioSource();
    Q_DISABLE_COPY_MOVE(AudioSource)

    // From the start, also when it is already playing.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const;

    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);
    void SetPitch(float pitch);

private:
    AudioDevice& device;
    AudioClip& clip;
    unsigned source = 0;
    float volume = 1;
    bool loop;
    bool started = false;
};

}  // namespace tavlo
