/*
 * Plays sounds into a loopback device and judges them by the samples heard, except in the last
 * test, which has no output and counts signals. A Player bundles a device, preferences, a random
 * source and the manager under test, and Level turns the next stretch of samples into one
 * loudness. Listening moves the sound onward, so the order of calls and the seconds heard are part
 * of each test. Two players that are compared must therefore listen for equal times.
 */
#include "ui/audio/audio_manager.h"

#include "platform/base/prefs.h"
#include "platform/base/project.h"
#include "platform/base/random.h"
#include "platform/engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <numeric>
#include <set>

namespace tavlo {
namespace {

// Loudness below which a stretch counts as silent.
constexpr double silence = 1e-4;

struct Player {
    explicit Player(Project project = Project::Zamrok, AudioDevice::Output output = AudioDevice::Output::Loopback)
        : device(output), audio(device, prefs, random, ProjectSelector(project)) {
        // Both keys must be set, for a missing one silences its sounds, as the first test shows.
        prefs.SetInt("sound", 100);
        prefs.SetInt("music", 100);
    }

    // The root mean square of the next stretch, once a change of volume has faded in.
    double Level(double seconds = 1) {
        device.Listen(0.02);
        const std::vector<float> heard = device.Listen(seconds);
        // Starting from 0.0 rather than 0 keeps the sum in double; an int would cut off every
        // fraction. Samples of 0.5 and -0.5 give the root of 0.5 / 2, which is 0.5.
        return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0) / std::ssize(heard));
    }

    // The first three are declared ahead of the manager because its constructor takes them, and
    // members are built in order of declaration.
    AudioDevice device;
    Prefs prefs;
    // A fixed seed draws the same pitch on every run, so the margins in the pitch test stay valid.
    Random random{1};
    AudioManager audio;
};

TEST(AudioManager, EachPreferenceScalesItsOwnSoundsForItsOwnClient) {
    for (const auto& [name, key] : {std::pair("Win", "sound"), std::pair("Music", "music")}) {
        Player full, half, unset;
        half.prefs.SetInt(key, 50);
        unset.prefs.DeleteKey(key);
        for (Player* player : {&full, &half, &unset}) player->audio.PlaySound(name);
        EXPECT_NEAR(half.Level() / full.Level(), 0.5, 0.01) << name;
        EXPECT_LT(unset.Level(), silence) << name;
    }
}

TEST(AudioManager, EveryEffectIsHeardEndsAndDiffersWithoutClipping) {
    Player player;
    std::set<std::vector<float>> recordings;
    for (const char* name :
         {"Click", "Back", "Pop", "Points", "Buy", "Win", "Lose", "Spin", "Promotion", "Achiv", "Voice", "Fifty",
          "Draw", "DrawStrong", "Discard", "DiscardStrong", "Meld", "DrawDominoes", "PlaceDominoes"}) {
        player.audio.PlaySound(name);
        // The effect must end within these five seconds, since the tenth of a second after them
        // has to be silent.
        const std::vector<float> heard = player.device.Listen(5);
        const auto [lowest, highest] = std::ranges::minmax(heard);
        EXPECT_GT(highest - lowest, 0.1) << name;
        EXPECT_LT(std::max(highest, -lowest), 0.9) << name;
        EXPECT_LT(player.Level(0.1), silence) << name;
        EXPECT_TRUE(recordings.insert(heard).second) << name;
    }
}

TEST(AudioManager, EachTitleLoopsItsOwnMusicUntilTheSceneEnds) {
    std::set<double> levels;
    for (const Project project : {Project::Zamrok, Project::Whist, Project::Hearts, Project::Dominoes}) {
        Player player(project);
        player.audio.PlaySound("Music");
        // Music that stopped within thirty seconds would fail the level check that follows.
        player.device.Listen(30);
        const double level = player.Level();
        EXPECT_GT(level, 0.01);
        EXPECT_TRUE(levels.insert(level).second);
        player.audio.EndScene();
        EXPECT_LT(player.Level(), silence);
    }
}

TEST(AudioManager, PausingMultipliesAndResumingRestoresWithoutRestarting) {
    Player player, steady;
    for (Player* each : {&player, &steady}) each->audio.PlaySound("Music");
    // Two pauses at 0.5 leave 0.5 * 0.5 = 0.25 of the volume; a pause that replaced the factor
    // would leave 0.5.
    player.audio.PauseSound("Music", 0.5);
    player.audio.PauseSound("Music", 0.5);
    EXPECT_NEAR(player.Level() / steady.Level(), 0.25, 0.01);
    player.audio.ResumeSound("Music");
    // Both players have heard equally long, so the levels match only if the music went on from its
    // place.
    EXPECT_NEAR(player.Level() / steady.Level(), 1, 0.01);

    // A sound that is not playing comes back at the volume that it was left at.
    player.audio.EndScene();
    player.audio.PauseSound("Win", 0);
    player.audio.ResumeSound("Win");
    EXPECT_LT(player.Level(), silence);
}

TEST(AudioManager, RecordingSilencesTheStoredMusicAndStartsNothing) {
    Player player;
    player.audio.PlaySound("Music", true);
    player.audio.SetRecording(true);
    player.audio.PlaySound("Win");
    EXPECT_LT(player.Level(), silence);
    player.audio.SetRecording(false);
    EXPECT_GT(player.Level(), 0.01);
}

TEST(AudioManager, ARandomPitchStaysWithTheSound) {
    Player player;
    const auto play = [&](bool randomPitch) {
        player.audio.PlaySound("Buy", false, randomPitch);
        return player.Level(2);
    };
    const double plain = play(false);
    const double shifted = play(true);
    EXPECT_GT(std::abs(shifted / plain - 1), 0.01);
    // Played without asking for a random pitch, the sound still has the one drawn before.
    EXPECT_NEAR(play(false) / shifted, 1, 0.001);
}

TEST(AudioManager, RunsWithoutADeviceAndIgnoresUnknownNames) {
    Player player(Project::Whist, AudioDevice::Output::Silent);
    const QSignalSpy started(&player.audio, &AudioManager::SoundStarted);
    player.audio.PlaySound("Nothing");
    player.audio.PlaySound("Music");
    player.audio.ResumeSound("Music");
    // One signal for three calls: neither the unknown name nor resuming music that already plays
    // announces a start.
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][0], "whistMusic");
}

}  // namespace
}  // namespace tavlo
