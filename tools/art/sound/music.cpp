#include "job.h"
#include "sound/track.h"

#include <array>
#include <string_view>

namespace tavlo::art {
namespace {

// A tune is written one character to the eighth note: a digit is a degree of the scale (1 the tonic, 8 its
// octave, 0 the note below it) and a dot lets the last note ring.
struct Tune {
    const char* name;
    double beatsPerMinute;
    double tonic;
    std::array<double, 7> scale;
    std::string_view melody;
    std::string_view bass;  // one degree for each bar
    std::string_view drum;  // one bar: 'D' the deep stroke, 't' the rim
};

constexpr Tune tunes[] = {
    {"zamrokMusic",
     84,
     2,
     {0, 1, 4, 5, 7, 8, 10},  // Hijaz
     "1.345.5."
     "6545..4."
     "3.456543"
     "2321...."
     "5.787.65"
     "4.565.43"
     "2.343.20"
     "1.......",
     "11414471",
     "Dt.tD.t."},
    {"whistMusic",
     92,
     0,
     {0, 2, 3, 5, 7, 8, 11},  // Nahawand
     "5.1.345."
     "6.5.4..."
     "4.2.234."
     "5.3.1..."
     "8.785.6."
     "4.654.3."
     "2.432.0."
     "1.......",
     "14511451",
     "D..tD.t."},
    {"heartsMusic",
     66,
     4,
     {0, 2, 4, 5, 7, 9, 11},  // Ajam, in six
     "3.45.3"
     "6.5..."
     "4.32.4"
     "3.1..."
     "5.68.7"
     "6.45.3"
     "2.31.0"
     "1.....",
     "14214151",
     "D..t.."},
    {"dominoesMusic",
     100,
     2,
     {0, 1.5, 3, 5, 7, 8, 10},  // Bayati
     "1.44.345"
     "4.32.3.."
     "2.33.234"
     "3.21...."
     "4.77.656"
     "5.43.4.."
     "34543.20"
     "1...1...",
     "14314471",
     "DD.tD.t."},
};

double Pitch(const Tune& tune, char digit, int octave) {
    const int degrees = static_cast<int>(tune.scale.size());
    const int step = digit - '1' + degrees;
    return Hertz(tune.tonic + tune.scale[static_cast<size_t>(step % degrees)] + 12 * (step / degrees - 1 + octave));
}

Track Perform(const Tune& tune) {
    const double eighth = 30 / tune.beatsPerMinute;
    const size_t bar = tune.drum.size();
    Track track(eighth * static_cast<double>(tune.melody.size()), Track::Kind::Loop);
    for (size_t i = 0; i < tune.melody.size(); ++i) {
        const double at = eighth * static_cast<double>(i);
        const size_t beat = i % bar;
        if (tune.melody[i] != '.') track.Pluck({at, 1.8, beat % 2 ? 0.7 : 0.95}, Pitch(tune, tune.melody[i], 0));
        if (beat == 0) track.Pluck({at, 3.0, 0.7}, Pitch(tune, tune.bass[i / bar], -2));
        if (beat == bar / 2) track.Pluck({at, 2.0, 0.4}, Pitch(tune, tune.bass[i / bar], -1));
        if (tune.drum[beat] == 'D') track.Drop({at, 0.3, 0.22}, 130, 72);
        if (tune.drum[beat] == 't') track.Snap({at, 0.05, 0.13}, 2600);
    }
    return track.Room(0.22);
}

}  // namespace

Jobs MusicJobs(const Folders& folders) {
    constexpr float peak = 0.5F;
    Jobs jobs;
    for (const Tune& tune : tunes) {
        jobs.emplace_back([&tune, path = OutputPath(folders.builtIn, QString("sounds/%1.ogg").arg(tune.name))] {
            Perform(tune).Save(path, peak);
        });
    }
    return jobs;
}

}  // namespace tavlo::art
