/*
 * Runs synthetic speech from a fed microphone through the transmitter, a lossy network and a voice
 * stream to a loopback device, and measures what is heard. Line joins these parts: on each 20 ms
 * tick the stream produces a frame for the listener, and the same frame goes to the transmitter as
 * the sound its microphone may pick up. The last test leaves out the stream and gives the
 * transmitter that frame directly, to measure echo cancelling alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/base/random.h"
#include "platform/base/virtual_clock.h"
#include "platform/engine/audio/audio_device.h"
#include "voice/audio/transmitter.h"
#include "voice/audio/voice_stream.h"
#include "voice/harness/fed_microphone.h"

namespace tavlo {
namespace {

using namespace std::chrono_literals;

// The root mean square of the samples; an empty stretch counts as silence and avoids a division by
// zero.
double Level(const std::vector<float>& heard) {
    if (heard.empty()) return 0;
    return std::sqrt(std::inner_product(heard.begin(), heard.end(), heard.begin(), 0.0) / double(heard.size()));
}

// One speaker's microphone, a network that loses what the test says, and another's loopback device.
struct Line {
    explicit Line(double loss = 0) : loss(loss) {}

    // Runs for that long, 20 ms at a time, and gives the level of each stretch that the listener heard.
    std::vector<double> Run(double seconds) {
        std::vector<double> levels;
        for (int tick = 0; tick < int(seconds * 50); ++tick) {
            // The clock must move first, because the microphone gives out only as many samples as
            // time has passed for. The listener comes last, to hear what the stream has just
            // played.
            clock.Advance(20ms);
            transmitter.Tick(stream.Tick());
            levels.push_back(Level(listener.Listen(0.02)));
        }
        return levels;
    }

    VirtualClock clock;
    Random random{7};
    double loss;
    FedMicrophone microphone{clock};
    AudioDevice listener{AudioDevice::Output::Loopback};
    VoiceStream stream{listener};
    int sent = 0;
    // Declared last because it uses the microphone and its callback reaches the random source, the
    // loss and the stream.
    Transmitter transmitter{microphone, [this](std::int64_t sequence, const QByteArray& packet) {
                                // Counted before the loss is drawn, so the count is of packets
                                // sent, not of packets that arrived. With a loss of 0 none is
                                // dropped.
                                ++sent;
                                if (random.Fraction() >= loss) stream.Put(sequence, packet);
                            }};
};

// A stretch louder than this counts as sound.
constexpr double heard = 0.01;

TEST(VoicePipeline, OnlySpeechIsSentAndItIsHeardWithoutAGapThoughFramesAreLost) {
    for (const double loss : {0.0, 0.05}) {
        Line line(loss);
        ASSERT_TRUE(line.transmitter.Open());
        line.Run(1);
        EXPECT_EQ(line.sent, 0) << "silence";
        EXPECT_FALSE(line.stream.Speaking());

        line.microphone.Feed(SynthesisedSpeech(3));
        const std::vector<double> levels = line.Run(4);
        const auto onset = std::ranges::find_if(levels, [](double level) { return level > heard; });
        ASSERT_NE(onset, levels.end()) << loss;
        // Five stretches of 20 ms allow at most 100 ms from the start of the speech to the first
        // sound.
        EXPECT_LE(onset - levels.begin(), 5) << "frames before the first sound, with loss " << loss;
        // The last half second of speech may fade as the speaker stops.
        const auto speech = std::span(onset, levels.begin() + 125);
        EXPECT_TRUE(std::ranges::all_of(speech, [](double level) { return level > heard; })) << loss;
        EXPECT_LT(levels.back(), 1e-4) << "after the speech, with loss " << loss;
        EXPECT_FALSE(line.stream.Speaking());
        // Three seconds are 150 frames of 20 ms. The range leaves room for a few missed at the
        // start and for some sent after the speech ends.
        EXPECT_GT(line.sent, 140);
        EXPECT_LT(line.sent, 180);
    }
}

TEST(VoicePipeline, AMalformedFrameIsDroppedAndAMutedSpeakerIsSilent) {
    Line line;
    ASSERT_TRUE(line.transmitter.Open());
    // Three bytes of garbage, an empty packet and one of 2000 bytes: none may make the stream
    // count as speaking.
    for (const QByteArray& packet : {QByteArray("\xff\xff\xff", 3), QByteArray(), QByteArray(2000, 'x')}) {
        line.stream.Put(1, packet);
        EXPECT_FALSE(line.stream.Speaking());
    }

    line.stream.SetMuted(true);
    line.microphone.Feed(SynthesisedSpeech(1));
    const std::vector<double> levels = line.Run(1);
    // Muting silences the output only; the stream goes on taking in packets and still knows that
    // the other side speaks.
    EXPECT_TRUE(line.stream.Speaking());
    EXPECT_LT(*std::ranges::max_element(levels), 1e-4);
}

TEST(VoicePipeline, AClosedMicrophoneSendsNothingAndOneWithoutPermissionDoesNotOpen) {
    Line line;
    // The transmitter was never opened, so speech waiting in the microphone must not be sent.
    line.microphone.Feed(SynthesisedSpeech(1));
    line.Run(1);
    EXPECT_EQ(line.sent, 0);
    line.microphone.SetAvailable(false);
    EXPECT_FALSE(line.transmitter.Open());
    EXPECT_FALSE(line.transmitter.Speaking());
}

// What the speakers play comes back into the microphone, and the canceller learns to take it out.
TEST(VoicePipeline, TheSpeakersEchoIsTakenOutOfTheMicrophone) {
    const std::vector<std::int16_t> speech = SynthesisedSpeech(8);
    const auto sentLevel = [&](bool cancelled) {
        VirtualClock clock;
        FedMicrophone microphone(clock);
        VoiceDecoder decoder;
        double energy = 0;
        int frames = 0;
        Transmitter transmitter(microphone, [&](std::int64_t, const QByteArray& packet) {
            const std::optional<VoiceFrame> frame = decoder.Decode(packet);
            // The first 6 of the 8 seconds give the canceller time to learn, and only the last 2
            // are measured.
            if (!frame || clock.Now() < 6s) return;
            for (const std::int16_t sample : *frame) energy += double(sample) * sample;
            ++frames;
        });
        EXPECT_TRUE(transmitter.Open());
        microphone.Feed(speech);
        for (int tick = 0; tick < 400; ++tick) {
            clock.Advance(20ms);
            VoiceFrame played{};
            // At each tick the speakers play the same stretch of speech that the microphone hears.
            // The number of ticks must not outrun the length of the speech, or this copy would
            // read past its end.
            std::copy_n(speech.begin() + std::ptrdiff_t(tick) * frameSamples, frameSamples, played.begin());
            // A frame of zeros tells the canceller that nothing was played, so the echo stays in
            // and gives the level to compare with.
            transmitter.Tick(cancelled ? played : VoiceFrame{});
        }
        return frames ? std::sqrt(energy / (double(frames) * frameSamples)) : 0.0;
    };
    // A quarter of the level is a drop of about 12 dB. If nothing were sent without cancelling,
    // the right side would be 0 and the check would fail.
    EXPECT_LT(sentLevel(true), sentLevel(false) / 4);
}

}  // namespace
}  // namespace tavlo
