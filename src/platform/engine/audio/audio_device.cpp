#include "platform/engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

namespace tavlo {
namespace {

constexpr std::array<ALCint, 7> loopbackFormat{ALC_FORMAT_CHANNELS_SOFT,
                                               ALC_MONO_SOFT,
                                               ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT,
                                               ALC_FREQUENCY,
                                               AudioDevice::loopbackRate,
                                               0};

}  // namespace

AudioDevice::AudioDevice(Output output) : output(output) {
    if (output == Output::Silent) return;
    const bool loopback = output == Output::Loopback;
    device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device) context.reset(alcCreateContext(device.get(), loopback ? loopbackFormat.data() : nullptr));
}

bool AudioDevice::MakeCurrent() const { return context && alcMakeContextCurrent(context.get()); }

std::vector<float> AudioDevice::Listen(double seconds) {
    if (output != Output::Loopback || IsSilent()) return {};
    std::vector<float> samples(static_cast<size_t>(seconds * loopbackRate));
    alcRenderSamplesSOFT(device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void AudioDevice::Closer::operator()(ALCdevice* device) const { alcCloseDevice(device); }

void AudioDevice::Closer::operator()(ALCcontext* context) const {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace tavlo
