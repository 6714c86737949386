#pragma once

#include <AL/alc.h>

#include <memory>
#include <vector>

namespace tavlo {

// Where one client's sound goes. It must outlive its clips and sources.
class AudioDevice {
public:
    enum class Output {
        Speakers,  // the system's default device, or silence where there is none
        Loopback,  // nothing plays until Listen() asks for it
        Silent,
    };

    static constexpr int loopbackRate = 44100;

    explicit AudioDevice(Output output);

    [[nodiscard]] bool IsSilent() const { return !context; }

    // OpenAL has one current context for the process, and a process may hold several clients, so every
    // group of OpenAL calls starts here. False when the device is silent.
    [[nodiscard]] bool MakeCurrent() const;

    // Mixes the next stretch of a loopback device into mono samples. Other outputs give nothing.
    std::vector<float> Listen(double seconds);

private:
    struct Closer {
        void operator()(ALCdevice* device) const;
        void operator()(ALCcontext* context) const;
    };

    Output output;
    std::unique_ptr<ALCdevice, Closer> device;
    std::unique_ptr<ALCcontext, Closer> context;
};

}  // namespace tavlo
