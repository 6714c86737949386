#include "platform/engine/audio/audio_clip.h"

#include "platform/engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>
#include <QFile>
#include <QtDebug>

#include <cstdio>
#include <vector>

namespace tavlo {
namespace {

QFile& FileOf(void* handle) { return *static_cast<QFile*>(handle); }

sf_count_t Seek(sf_count_t offset, int whence, void* handle) {
    QFile& file = FileOf(handle);
    const qint64 origin = whence == SEEK_CUR ? file.pos() : whence == SEEK_END ? file.size() : 0;
    return file.seek(origin + offset) ? file.pos() : -1;
}

// libsndfile reads through QFile, because a resource has no path on disk.
SNDFILE* Open(QFile& file, SF_INFO& info) {
    SF_VIRTUAL_IO reader{
        .get_filelen = [](void* handle) -> sf_count_t { return FileOf(handle).size(); },
        .seek = Seek,
        .read = [](void* into, sf_count_t count, void* handle) -> sf_count_t {
            return FileOf(handle).read(static_cast<char*>(into), count);
        },
        .write = nullptr,
        .tell = [](void* handle) -> sf_count_t { return FileOf(handle).pos(); },
    };
    return file.open(QIODevice::ReadOnly) ? sf_open_virtual(&reader, SFM_READ, &info, &file) : nullptr;
}

ALuint Decode(const QString& path) {
    QFile file(path);
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(Open(file, info), sf_close);
    if (!sound || info.channels > 2) {
        qWarning() << "Cannot play" << path;
        return 0;
    }
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    samples.resize(static_cast<size_t>(sf_read_float(sound.get(), samples.data(), std::ssize(samples))));

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), info.samplerate);
    return buffer;
}

}  // namespace

AudioClip::AudioClip(AudioDevice& device, QString path) : device(device), path(std::move(path)) {}

AudioClip::~AudioClip() {
    if (buffer && device.MakeCurrent()) alDeleteBuffers(1, &*buffer);
}

unsigned AudioClip::Buffer() {
    if (!buffer) buffer = device.MakeCurrent() ? Decode(path) : 0;
    return *buffer;
}

}  // namespace tavlo
