#pragma once

#include <QString>

#include <random>
#include <vector>

namespace tavlo::art {

// When a note starts and how long it takes to die away, in seconds, and how loud it is beside the others.
struct Stroke {
    double at = 0;
    double length = 0;
    double gain = 1;
};

// The frequency of a note counted in semitones from middle C; halves give the quarter tones of a maqam.
double Hertz(double note);

// A mono recording that a few small instruments play into. In a loop, what rings past the end is heard
// at the start, so that it repeats without a seam.
class Track {
public:
    enum class Kind { Once, Loop };

    explicit Track(double seconds, Kind kind = Kind::Once);

    Track& Pluck(Stroke stroke, double hertz);                      // a gut string
    Track& Bell(Stroke stroke, double hertz);                       // a small brass chime
    Track& Drop(Stroke stroke, double fromHertz, double toHertz);   // a gliding tone: drums, knocks, bubbles
    Track& Snap(Stroke stroke, double hertz);                       // a burst of noise around a pitch
    Track& Swish(Stroke stroke, double fromHertz, double toHertz);  // noise that swells and fades
    Track& Room(double wetness);

    // Writes Ogg Vorbis with the loudest sample at `peak`. Throws when the file cannot be written.
    void Save(const QString& path, float peak) const;

private:
    // Adds `voice(seconds since the stroke, fraction of its length)`, sample by sample.
    template <typename Voice>
    Track& Play(Stroke stroke, Voice voice);
    void Add(size_t index, double sample);
    double Noise();

    std::vector<float> samples;
    Kind kind;
    std::minstd_rand chance;
};

}  // namespace tavlo::art
