/*
 * Composes the game's short sounds as strokes on a Track and turns them into jobs that write sound
 * files. Each effect is a small function that mixes its strokes into the track it is given, and
 * the table pairs it with a file name and a length. EffectJobs plays nothing itself: a job makes
 * its own track, plays the effect and saves it when it is run. Room comes last in an effect,
 * because it echoes what has been recorded so far.
 */
#include "job.h"
#include "sound/track.h"

#include <cmath>

namespace tavlo::art {
namespace {

using Instrument = Track& (Track::*)(Stroke, double);

// Notes one after another, `gap` seconds apart.
Track& Run(Track& track, Instrument instrument, Stroke first, double gap, std::initializer_list<double> notes) {
    // `first` is a copy, so moving its start along leaves the caller's stroke alone.
    for (const double note : notes) {
        (track.*instrument)(first, Hertz(note));
        first.at += gap;
    }
    return track;
}

void CardLands(Track& t, double at, double gain) {
    t.Snap({at, 0.06, gain}, 2400).Drop({at, 0.09, gain * 0.4}, 260, 140);
}

void Click(Track& t) { t.Drop({0, 0.06}, 1300, 820).Snap({0, 0.015, 0.5}, 3500); }
void Back(Track& t) { t.Drop({0, 0.06}, 800, 560).Drop({0.05, 0.08, 0.7}, 560, 400); }
void Pop(Track& t) { t.Drop({0, 0.16}, 260, 980); }
// 28 semitones above middle C is about 1319 Hz.
void Points(Track& t) { t.Bell({0, 0.11}, Hertz(28)); }
void Voice(Track& t) { t.Drop({0, 0.25}, Hertz(5), Hertz(7)).Drop({0.12, 0.35}, Hertz(12), Hertz(14)); }

void Buy(Track& t) {
    t.Snap({0, 0.04, 0.6}, 4200);
    // The run starts its notes at 0.02, 0.065 and 0.11, and the longer bell closes it at 0.17.
    Run(t, &Track::Bell, {0.02, 0.2, 0.5}, 0.045, {31, 35, 33}).Bell({0.17, 0.6}, Hertz(36)).Room(0.15);
}

void Win(Track& t) {
    Run(t, &Track::Pluck, {0, 0.9}, 0.11, {2, 6, 9, 14});
    // A gap this short makes a rolled chord: the notes start at 0.5, 0.52, 0.54 and 0.56, the last
    // together with the bell.
    Run(t, &Track::Pluck, {0.5, 1.5}, 0.02, {-10, 9, 14, 18}).Bell({0.56, 1.3, 0.4}, Hertz(26)).Room(0.22);
}

void Lose(Track& t) {
    Run(t, &Track::Pluck, {0, 1.0}, 0.24, {7, 6, 3});
    Run(t, &Track::Pluck, {0.76, 1.3}, 0.03, {-10, 2}).Room(0.2);
}

void Promotion(Track& t) {
    Run(t, &Track::Pluck, {0, 0.7}, 0.12, {0, 0, 4, 7, 4, 7}).Drop({0.78, 0.5}, 150, 65);
    // The chord starts with the deep drop at 0.78, after the last note of the run at 0.6.
    Run(t, &Track::Pluck, {0.78, 1.7}, 0.02, {-12, 7, 12, 16});
    Run(t, &Track::Bell, {0.9, 1.2, 0.35}, 0.09, {24, 28, 31, 36}).Room(0.25);
}

void Achiv(Track& t) { Run(t, &Track::Bell, {0, 0.9}, 0.085, {19, 24, 26, 31}).Room(0.25); }

void Fifty(Track& t) {
    t.Swish({0, 0.25, 0.5}, 700, 4000).Drop({0.2, 0.5, 1.4}, 170, 60);
    Run(t, &Track::Pluck, {0.2, 1.0}, 0.055, {2, 3, 6, 7, 9, 10, 13, 14}).Bell({0.62, 1.0, 0.5}, Hertz(26)).Room(0.2);
}

// The pegs of a wheel that slows down.
void Spin(Track& t) {
    constexpr int pegs = 42;
    double at = 0;
    for (int peg = 0; peg < pegs; ++peg) {
        t.Drop({at, 0.035, 0.7}, 1500, peg % 2 ? 950 : 1050).Snap({at, 0.015}, 3000);
        // The gaps grow from 0.04 to about 0.23 seconds, which puts the last peg near 4.51, just
        // inside the 4.6 of the table. More pegs or a faster growth need a longer track.
        at += 0.04 * std::pow(1.045, peg);
    }
}

void Draw(Track& t) { t.Swish({0, 0.13}, 1500, 4200).Snap({0.1, 0.025, 0.7}, 3200); }
void DrawStrong(Track& t) { t.Drop({0, 0.2, 1.2}, 230, 90).Snap({0, 0.07, 1.5}, 1800).Swish({0.04, 0.24}, 900, 4600); }

void Discard(Track& t) {
    t.Swish({0, 0.06, 0.3}, 3600, 2000);
    CardLands(t, 0.04, 1);
}

void DiscardStrong(Track& t) {
    t.Swish({0, 0.08, 0.4}, 3800, 1200).Snap({0.06, 0.13, 2}, 1500).Drop({0.06, 0.3, 1.1}, 210, 70).Room(0.2);
}

void Meld(Track& t) {
    // The third card lands at 0.14, when the two plucked notes begin.
    for (const double at : {0.0, 0.07, 0.14}) CardLands(t, at, 1);
    Run(t, &Track::Pluck, {0.14, 0.45, 0.3}, 0.06, {9, 14});
}

void DrawDominoes(Track& t) { t.Swish({0, 0.11, 0.6}, 700, 1500).Drop({0.08, 0.035, 0.7}, 2300, 2100); }

void PlaceDominoes(Track& t) {
    t.Snap({0, 0.02, 1.5}, 3800).Drop({0, 0.045}, 1900, 1750).Drop({0, 0.1, 0.8}, 480, 330);
    t.Drop({0.04, 0.03, 0.3}, 2600, 2500);
}

struct Effect {
    const char* name;
    // Must cover the last stroke and its echoes, since the track drops what falls past its end.
    // Win's last pluck ends at 0.56 + 1.5 = 2.06 and its last echo comes 0.211 later, so 2.3 is
    // enough.
    double seconds;
    void (*play)(Track&);
};

constexpr Effect effects[] = {
    {"Click", 0.08, Click},
    {"Back", 0.15, Back},
    {"Pop", 0.18, Pop},
    {"Points", 0.12, Points},
    {"Voice", 0.5, Voice},
    {"Buy", 1.0, Buy},
    {"Win", 2.3, Win},
    {"Lose", 2.3, Lose},
    {"Promotion", 2.8, Promotion},
    {"Achiv", 1.4, Achiv},
    {"Fifty", 1.9, Fifty},
    {"Spin", 4.6, Spin},
    {"Draw", 0.15, Draw},
    {"DrawStrong", 0.3, DrawStrong},
    {"Discard", 0.15, Discard},
    {"DiscardStrong", 0.6, DiscardStrong},
    {"Meld", 0.7, Meld},
    {"DrawDominoes", 0.14, DrawDominoes},
    {"PlaceDominoes", 0.12, PlaceDominoes},
};

}  // namespace

Jobs EffectJobs(const Folders& folders) {
    constexpr float peak = 0.7F;  // headroom for the encoder, and for sounds that overlap
    Jobs jobs;
    for (const Effect& effect : effects) {
        // The effect is copied and the path worked out here, so the job does not depend on
        // `folders` when it runs.
        jobs.emplace_back([effect, path = OutputPath(folders.builtIn, QString("sounds/%1.ogg").arg(effect.name))] {
            Track track(effect.seconds);
            effect.play(track);
            // Saving scales the whole track to the peak, so the gains above matter only beside
            // each other within one effect.
            track.Save(path, peak);
        });
    }
    return jobs;
}

}  // namespace tavlo::art
