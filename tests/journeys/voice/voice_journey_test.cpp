/*
 * Drives two or three simulated clients at one table and checks voice chat from the microphone
 * button to the sound in another player's loopback speakers. The fixture seats Ann and Bob before
 * each test. A test then joins the voice by the button, feeds made-up speech to one microphone and
 * measures the other player's speakers block by block. Listening also moves the shared world's
 * clock, so each stretch listened to is time that passes for all the clients, and the order of
 * feeding, tapping and listening is part of what is tested.
 */
#include <cmath>
#include <numeric>

#include "journeys/table_screen/screen_steps.h"
#include "voice/voice_service.h"

namespace tavlo {
namespace {

// A root-mean-square level, not a peak. A level of exactly this value counts neither as silence
// nor as sound, as both comparisons below are strict.
constexpr double heard = 0.01;
// In seconds. A stretch of 2.5 gives 125 levels.
constexpr double frame = 0.02;

// Two players across a table for two, both with their speakers on a loopback device; a third may watch.
class VoiceJourney : public testing::Test {
protected:
    // Ann's room must exist before Bob enters, because Enter reads the room and its id from her
    // state.
    VoiceJourney() {
        ann.prefs.SetInt("playerCount", 0);
        ann.Game().rooms.joiner.CreateRoom(false, {}, {});
        ann.WaitForScene("Game");
        Enter(bob, across);
    }

    // Language 1 goes to Bob, which is why the tests expect Arabic text in his window and English
    // in Ann's.
    static PlayerSetup Setup(const QString& handle, int language = 0) {
        // Only voices are to be heard.
        return {.handle = handle,
                .prefs = {{"music", 0}, {"sound", 0}, {"language", language}},
                .sound = AudioDevice::Output::Loopback};
    }

    // Seat::None() brings the player in as a spectator. The extra half second lets the table
    // settle after the scene appears.
    void Enter(Player& player, Seat seat) {
        player.Game().rooms.joiner.JoinRoom(StateOf(ann).room->id, seat, StateOf(ann).room);
        player.WaitForScene("Game");
        world.time.Wait(0.5);
    }

    VoiceChat& ChatOf(Player& player) { return ScreenOf(player).mic.chat; }

    // For joining only: once connected, the same button mutes and unmutes, so tests tap it
    // directly for that. The ASSERT leaves just this helper when it fails; the calling test is
    // marked as failed but runs on.
    void TapMicrophone(Player& player) {
        player.Tap("HUD/mic");
        ASSERT_TRUE(world.time.WaitUntil([&] { return ChatOf(player).Connected(); }));
    }

    // How loud each 20 ms was that the listener heard, as time goes on.
    std::vector<double> Listen(Player& listener, double seconds) {
        std::vector<double> levels;
        for (int i = 0; i < int(seconds / frame); ++i) {
            // Time moves first, so that the block read next is the one that has just been played.
            world.time.Wait(frame);
            const std::vector<float> sound = listener.speakers.Listen(frame);
            // The start value 0.0 keeps the sum in double; an integer 0 would cut off each partial
            // sum. A block that is half 0.02 and half zero gives sqrt(0.0002), about 0.014, and so
            // counts as heard.
            levels.push_back(
                std::sqrt(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0) / double(sound.size())));
        }
        return levels;
    }

    // One loud block is enough to make this false, so expecting "not silent" asks for some sound,
    // not for steady sound. An empty list counts as silent.
    static bool Silent(const std::vector<double>& levels) {
        return std::ranges::all_of(levels, [](double level) { return level < heard; });
    }

    static constexpr Seat across{2};
    // Stands before the players because their initialisers use it, and members are initialised in
    // the order of their declaration.
    World world{Project::Dominoes};
    Player& ann = JoinOnline(world, Setup("Ann"));
    Player& bob = JoinOnline(world, Setup("Bob", 1));
};

TEST_F(VoiceJourney, TheOtherHearsASpeakerSoonWithoutAGapOnTheRightSeat) {
    TapMicrophone(ann);
    TapMicrophone(bob);
    EXPECT_TRUE(ann.microphone.IsOpen() && bob.microphone.IsOpen());
    ann.WaitForText("Connected to voice successfully");
    bob.WaitForText("تم التوصيل بالمايك بنجاح");
    bob.SavePicture("voice/connected-arabic");
    // The table keeps the latest notice, and Bob joined after Ann.
    EXPECT_EQ(StateOf(bob).comm, Value("v" + bob.Game().account.GetUserId()));
    // With both joined and nobody talking there must be silence, or the onset measured below could
    // be some other noise.
    EXPECT_TRUE(Silent(Listen(bob, 0.5)));

    ann.microphone.Feed(SynthesisedSpeech(2));
    // Half a second longer than the speech, so that the last level shows the sound ending.
    const std::vector<double> levels = Listen(bob, 2.5);
    const auto onset = std::ranges::find_if(levels, [](double level) { return level > heard; });
    ASSERT_NE(onset, levels.end());
    // The +1 counts the block in which sound begins up to its end: index 6 gives 7 * 0.02 = 0.14
    // and passes, index 7 gives 0.16 and fails.
    EXPECT_LE(double(onset - levels.begin() + 1) * frame, 0.150);
    // Block 75 is 1.5 s into the listening, still inside the two seconds of speech, so a quiet
    // block before it is a gap.
    EXPECT_TRUE(std::ranges::all_of(std::span(onset, levels.begin() + 75), [](double level) { return level > heard; }));
    EXPECT_LT(levels.back(), heard);

    ann.microphone.Feed(SynthesisedSpeech(2));
    Listen(bob, 0.3);
    // Tags are numbered from the viewer's own place: Ann sits in seat 0, yet to Bob she is plr2,
    // and he is plr2 to her.
    EXPECT_TRUE(bob.Sees("PlayerTags/plr2/extra/voice/indicator"));
    EXPECT_FALSE(bob.Sees("PlayerTags/plr0/extra/voice"));
    EXPECT_TRUE(ann.Sees("PlayerTags/plr2/extra/voice"));
    EXPECT_FALSE(ann.Sees("PlayerTags/plr2/extra/voice/indicator"));
    bob.SavePicture("voice/speaking-arabic");
    ann.SavePicture("voice/listening");
}

TEST_F(VoiceJourney, WithoutAMicrophoneOrItsPermissionAPlayerJoinsAndListens) {
    ann.device.withheld.insert(Permission::Microphone);
    bob.microphone.SetAvailable(false);
    TapMicrophone(ann);
    TapMicrophone(bob);
    // Equal to a list of one: Ann's device was asked once, and for nothing else.
    EXPECT_EQ(ann.device.requested, std::vector{Permission::Microphone});
    EXPECT_EQ(ann.microphone.opened + bob.microphone.opened, 0);

    // Bob finds his microphone, and unmutes to use it.
    bob.microphone.SetAvailable(true);
    // He is in the voice already, so the first tap mutes and the second unmutes, which opens the
    // microphone that was missing when he joined.
    bob.Tap("HUD/mic");
    bob.Tap("HUD/mic");
    bob.microphone.Feed(SynthesisedSpeech(1));
    EXPECT_FALSE(Silent(Listen(ann, 1)));
    EXPECT_EQ(ann.microphone.opened, 0);
}

TEST_F(VoiceJourney, MutingOnEitherSideSilencesTheSpeaker) {
    TapMicrophone(ann);
    TapMicrophone(bob);
    // Longer than the whole test, so that a later silence comes from muting and not from the
    // speech running out.
    ann.microphone.Feed(SynthesisedSpeech(20));
    EXPECT_FALSE(Silent(Listen(bob, 0.5)));

    ann.Tap("HUD/mic");
    EXPECT_FALSE(ann.microphone.IsOpen());
    // Thrown away: sound already on its way may still play out before silence is measured.
    Listen(bob, 0.3);
    EXPECT_TRUE(Silent(Listen(bob, 0.5)));
    ann.SavePicture("voice/muted");

    ann.Tap("HUD/mic");
    EXPECT_TRUE(ann.microphone.IsOpen());
    EXPECT_FALSE(Silent(Listen(bob, 0.5)));

    bob.Tap("PlayerTags/plr2/extra/voice");
    // A second tap straight after is held back.
    ChatOf(bob).OutputSource(ann.Game().account.GetUserId())->ToggleMute();
    EXPECT_TRUE(bob.Sees("PlayerTags/plr2/extra/voice/dis"));
    // Nothing is thrown away first this time: muted on the listener's side, even the first block
    // must be quiet.
    EXPECT_TRUE(Silent(Listen(bob, 0.5)));
    EXPECT_TRUE(ann.microphone.IsOpen());
    bob.SavePicture("voice/deafened-arabic");
}

TEST_F(VoiceJourney, StandingUpRemovesTheSpeakerAndClosesTheirMicrophone) {
    TapMicrophone(ann);
    TapMicrophone(bob);
    // Bob's mark must have been there once, or its absence later would prove nothing.
    ASSERT_TRUE(world.time.WaitUntil([&] { return ann.Sees("PlayerTags/plr2/extra/voice"); }));

    bob.Game().rooms.management.UpdateSeat(across, "");
    ASSERT_TRUE(world.time.WaitUntil([&] { return !bob.microphone.IsOpen(); }));
    EXPECT_FALSE(ChatOf(bob).Connected());
    ASSERT_TRUE(world.time.WaitUntil([&] { return !ann.Sees("PlayerTags/plr2/extra/voice"); }));
    EXPECT_EQ(ChatOf(ann).OutputSource(bob.Game().account.GetUserId()), nullptr);
}

TEST_F(VoiceJourney, LosingTheLinkOrLeavingTheTableClosesTheMicrophone) {
    TapMicrophone(ann);
    TapMicrophone(bob);
    ann.link->Cut();
    // Ann's own side has one second to close the microphone; Bob's view of her, below, has fifteen
    // to catch up.
    ASSERT_TRUE(world.time.WaitUntil([&] { return !ann.microphone.IsOpen(); }, 1));
    EXPECT_FALSE(ChatOf(ann).Connected());
    ASSERT_TRUE(world.time.WaitUntil([&] { return !bob.Sees("PlayerTags/plr2/extra/voice"); }, 15));

    bob.Tap("HUD/pause");
    bob.Tap("Pause/leave");
    bob.WaitForScene("MainMenu");
    EXPECT_FALSE(bob.microphone.IsOpen());
    EXPECT_FALSE(bob.Game().cloud.voice.Joined());
}

TEST_F(VoiceJourney, AJoinWhileTheMenusLoginRunsFailsAndALeaveMutesThePlayer) {
    VoiceService& service = ann.Game().voice;
    service.LogoutOfVoiceService();
    // Not waited for, so that the click on the next line falls while this login is still running.
    service.LoginToVoiceService(false, {});
    ScreenOf(ann).mic.MicClicked();
    ann.WaitForText("Voice Login Failed.");
    EXPECT_FALSE(ChatOf(ann).Connected());
    EXPECT_TRUE(ann.CanTap("HUD/mic"));

    TapMicrophone(ann);
    EXPECT_FALSE(ChatOf(ann).Own()->Muted());
    ScreenOf(ann).comm.LeaveVoice(true);
    ASSERT_TRUE(world.time.WaitUntil([&] { return !ann.Game().cloud.voice.Joined(); }));
    world.time.Wait(0.1);
    EXPECT_TRUE(ChatOf(ann).Own()->Muted());
    EXPECT_FALSE(ann.microphone.IsOpen());

    TapMicrophone(ann);
    // Leaving muted her, so joining again has to unmute her as well.
    EXPECT_FALSE(ChatOf(ann).Own()->Muted());
    EXPECT_TRUE(ann.microphone.IsOpen());
}

TEST_F(VoiceJourney, ASpectatorIsRefusedAndAForgedNoticeOpensNobodysMicrophone) {
    Player& cat = JoinOnline(world, Setup("Cat"));
    Enter(cat, Seat::None());
    EXPECT_FALSE(cat.CanTap("HUD/mic"));
    // Called directly because the button cannot be tapped by a spectator; the refusal must hold
    // without it.
    ScreenOf(cat).mic.JoinVoiceFinal();
    cat.WaitForText("Only the players seated at a table with voice may talk there");
    EXPECT_FALSE(ChatOf(cat).Connected());
    EXPECT_EQ(cat.microphone.opened, 0);

    TapMicrophone(ann);
    ann.Tap("HUD/mic");
    ASSERT_FALSE(ann.microphone.IsOpen());
    for (Player* forger : {&bob, &cat}) {
        // The same text that a real join leaves at the table, but naming Ann and sent by somebody
        // else: once by a seated player, once by a spectator.
        forger->Game().rooms.writer.UpdateComm(Value("v" + ann.Game().account.GetUserId()));
        world.time.Wait(1);
        EXPECT_FALSE(ann.microphone.IsOpen());
        EXPECT_TRUE(ChatOf(ann).Own()->Muted());
    }
    EXPECT_EQ(bob.microphone.opened, 0);
}

TEST_F(VoiceJourney, AMoveIsNotHeldUpBehindSound) {
    TapMicrophone(ann);
    TapMicrophone(bob);
    ann.microphone.Feed(SynthesisedSpeech(20));
    bob.microphone.Feed(SynthesisedSpeech(20));
    Listen(bob, 0.5);

    for (int move = 0; move < 4; ++move) {
        // The condition reads both speakers each time it is checked, so sound keeps flowing while
        // the tables finish showing the last move.
        ASSERT_TRUE(world.time.WaitUntil([&] {
            for (Player* player : {&ann, &bob}) player->speakers.Listen(frame);
            return ScreenOf(ann).table->queue.CaughtUp() && ScreenOf(bob).table->queue.CaughtUp();
        }));
        Player& mover = StateOf(ann).match->turn == Seat(0) ? ann : bob;
        Player& watcher = &mover == &ann ? bob : ann;
        const auto before = StateOf(watcher).match;
        ScreenOf(mover).logic->RobotTurn(false, -1);
        const Duration start = world.time.clock.Now();
        // The watcher's match being replaced is the sign that the move has arrived; the time it
        // took is read from the world's clock.
        ASSERT_TRUE(world.time.WaitUntil([&] { return StateOf(watcher).match != before; }));
        EXPECT_LE(ToSeconds(world.time.clock.Now() - start), 0.05);
        EXPECT_TRUE(ann.microphone.IsOpen() && bob.microphone.IsOpen());
    }
}

}  // namespace
}  // namespace tavlo
