/*
 * Synthesises mono sound into a buffer of floats and writes it out as Ogg Vorbis. An instrument
 * hands Play a function that gives its wave at a moment; Play shapes it with the stroke's gain and
 * soft edges, and Add mixes it into what is already there. Strokes may therefore come in any order
 * of time, but Room echoes just what was recorded before it. The noise generator is shared by the
 * strokes of a track, so one more noisy stroke changes the noise of those after it.
 */
#include "sound/track.h"

#include <sndfile.h>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace tavlo::art {
namespace {

constexpr int rate = 32000;
constexpr double pi = std::numbers::pi;
constexpr double edgeSeconds = 0.0015;  // no note starts or ends faster, or it would click

size_t Frames(double seconds) { return static_cast<size_t>(seconds * rate); }

// Falls from 1 to exp(-6), about 0.0025, at the end of a stroke, quiet enough to stop there.
double Decay(double fraction) { return std::exp(-6 * fraction); }

// A state-variable band-pass filter, which stays stable while its pitch moves.
class BandPass {
public:
    double operator()(double input, double hertz) {
        constexpr double damping = 0.8;
        const double step = 2 * std::sin(pi * hertz / rate);
        // `low` moves first and `band` then uses its new value. Both carry over from sample to
        // sample, so each stroke needs a filter of its own.
        low += step * band;
        band += step * (input - low - damping * band);
        return band;
    }

private:
    double low = 0;
    double band = 0;
};

}  // namespace

double Hertz(double note) {
    constexpr double middleC = 261.626;
    // Twelve semitones double the frequency: note 12 is 523.25 Hz and note -12 is 130.81 Hz.
    return middleC * std::exp2(note / 12);
}

Track::Track(double seconds, Kind kind) : samples(Frames(seconds)), kind(kind) {}

template <typename Voice>
Track& Track::Play(Stroke stroke, Voice voice) {
    const size_t start = Frames(stroke.at);
    for (size_t i = 0; i < Frames(stroke.length); ++i) {
        const double time = static_cast<double>(i) / rate;
        // Rises from 0 to 1 over the first 1.5 ms and falls likewise over the last: 0.75 ms after
        // the start it is 0.5.
        const double edge = std::min({1.0, time / edgeSeconds, (stroke.length - time) / edgeSeconds});
        Add(start + i, stroke.gain * edge * voice(time, time / stroke.length));
    }
    return *this;
}

void Track::Add(size_t index, double sample) {
    // Wrapping has to come before the bounds check: in a loop of 100 samples, index 103 lands on
    // 3. In a single recording it is dropped instead.
    if (kind == Kind::Loop) index %= samples.size();
    if (index < samples.size()) samples[index] += static_cast<float>(sample);
}

double Track::Noise() { return std::uniform_real_distribution(-1.0, 1.0)(chance); }

// Each partial is a damped rotation; the higher ones die sooner, and the place of the pluck weights them.
Track& Track::Pluck(Stroke stroke, double hertz) {
    struct Partial {
        double x, y, cos, sin;
    };
    constexpr int partialCount = 9;
    constexpr double pluckPlace = 0.17;
    std::vector<Partial> partials;
    // Partials at or above half the sample rate would fold back as false pitches. At 2000 Hz the
    // eighth would be at 16000, so seven are kept.
    for (int n = 1; n <= partialCount && n * hertz < rate / 2.0; ++n) {
        const double turn = 2 * pi * n * hertz / rate;
        // The fade for one sample: over the whole stroke the first partial falls by exp(-6) and
        // the ninth by exp(-22).
        const double fade = std::exp(-(4.0 + 2.0 * n) / (stroke.length * rate));
        partials.push_back({std::sin(n * pi * pluckPlace) / n, 0, fade * std::cos(turn), fade * std::sin(turn)});
    }
    return Play(stroke, [&](double, double) {
        double sum = 0;
        for (Partial& p : partials) {
            // The braces are worked out in full before the assignment, so both new coordinates
            // come from the old x and y.
            p = {p.x * p.cos - p.y * p.sin, p.x * p.sin + p.y * p.cos, p.cos, p.sin};
            sum += p.y;
        }
        return sum;
    });
}

Track& Track::Bell(Stroke stroke, double hertz) {
    return Play(stroke, [=](double time, double fraction) {
        const double phase = 2 * pi * hertz * time;
        // The overtone at 4.2 times the pitch is not a whole multiple, which gives the metallic
        // ring; it dies five times as fast as the base.
        return std::sin(phase) * Decay(fraction) + 0.3 * std::sin(2 * phase) * Decay(2 * fraction) +
               0.12 * std::sin(4.2 * phase) * Decay(5 * fraction);
    });
}

Track& Track::Drop(Stroke stroke, double fromHertz, double toHertz) {
    return Play(stroke, [=, phase = 0.0](double, double fraction) mutable {
        // The phase is summed step by step because the pitch moves. Decay makes the glide quick at
        // first: from 130 to 72 Hz, it is already near 75 halfway.
        phase += 2 * pi * std::lerp(toHertz, fromHertz, Decay(fraction)) / rate;
        return std::sin(phase) * Decay(fraction);
    });
}

Track& Track::Snap(Stroke stroke, double hertz) {
    BandPass filter;
    return Play(stroke, [&](double, double fraction) { return filter(Noise(), hertz) * Decay(fraction); });
}

Track& Track::Swish(Stroke stroke, double fromHertz, double toHertz) {
    BandPass filter;
    return Play(stroke, [&](double, double fraction) {
        return filter(Noise(), std::lerp(fromHertz, toHertz, fraction)) * std::pow(std::sin(pi * fraction), 2);
    });
}

Track& Track::Room(double wetness) {
    // Echoes are taken from a copy, or each delay would echo the ones before it as well.
    const std::vector<float> dry = samples;
    for (const double delay : {0.031, 0.053, 0.089, 0.137, 0.211}) {
        for (size_t i = 0; i < dry.size(); ++i) Add(i + Frames(delay), dry[i] * wetness);
        // Each echo is weaker and of opposite sign: 0.2 is followed by -0.14, then 0.098.
        wetness *= -0.7;
    }
    return *this;
}

void Track::Save(const QString& path, float peak) const {
    // max compares by size but returns the sample with its sign, hence the outer abs.
    const float loudest = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    SF_INFO format{};
    format.samplerate = rate;
    format.channels = 1;
    format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(QFile::encodeName(path), SFM_WRITE, &format),
                                                           sf_close);

    // The Vorbis encoder keeps what it is given on the stack, so it is fed a second at a time.
    for (size_t start = 0; start < samples.size(); start += rate) {
        std::vector<float> block(std::min<size_t>(rate, samples.size() - start));
        for (size_t i = 0; i < block.size(); ++i) block[i] = samples[start + i] * peak / loudest;
        // A file that failed to open is a null pointer and is caught here, with the first block; a
        // short write ends the same way.
        if (!file || sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace tavlo::art
