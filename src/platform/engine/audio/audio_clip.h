#pragma once

#include <QString>

#include <optional>

namespace tavlo {

class AudioDevice;

// A sound file or resource, mono or stereo, decoded when it is first played. It must outlive its sources.
class AudioClip {
public:
    AudioClip(AudioDevice& device, QString path);
    ~AudioClip();
    Q_DISABLE_COPY_MOVE(AudioClip)

    // The OpenAL buffer; 0, which plays nothing, when the file cannot be read or the device is silent.
    unsigned Buffer();

private:
    AudioDevice& device;
    QString path;
    std::optional<unsigned> buffer;
};

}  // namespace tavlo
