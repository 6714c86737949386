/*
 * Records through OpenAL, which buffers samples by itself from Open until Close, while Read drains
 * that buffer without waiting.
 */
#include "voice/audio/openal_microphone.h"

#include <AL/al.h>

namespace tavlo {
namespace {

// A quarter of a second, so that a late tick loses nothing.
constexpr ALCsizei bufferSamples = Microphone::voiceRate / 4;

}  // namespace

bool OpenAlMicrophone::Open() {
    if (device) return true;
    device = alcCaptureOpenDevice(nullptr, voiceRate, AL_FORMAT_MONO16, bufferSamples);
    if (device) alcCaptureStart(device);
    return device != nullptr;
}

void OpenAlMicrophone::Close() {
    if (!device) return;
    alcCaptureStop(device);
    alcCaptureCloseDevice(device);
    // Null marks the microphone as closed, so a second Close, such as the destructor's, does
    // nothing.
    device = nullptr;
}

qsizetype OpenAlMicrophone::Read(std::span<std::int16_t> samples) {
    if (!device) return 0;
    ALCint captured = 0;
    alcGetIntegerv(device, ALC_CAPTURE_SAMPLES, 1, &captured);
    // OpenAL refuses a request for more than it holds. With 1200 samples waiting and room for 960,
    // 960 are taken and 240 stay for the next call.
    const auto taken = std::min<qsizetype>(captured, std::ssize(samples));
    if (taken > 0) alcCaptureSamples(device, samples.data(), static_cast<ALCsizei>(taken));
    return taken;
}

}  // namespace tavlo
