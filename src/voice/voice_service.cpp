/*
 * Keeps the list of participants in step with the voice link and drives all sound from one 20 ms
 * timer. The link's signals add and remove participants and feed packets to their streams.
 * JoinChannel starts the timer, and each step mixes the others' frames, hands the mix to the
 * transmitter as the echo reference and updates who is speaking. Leaving the channel removes
 * everybody, closes the microphone and stops the timer. UpdateMicrophone decides whether the
 * microphone should be open, and has to run whenever the join, the mute or the player's own
 * participant changes.
 */
#include "voice/voice_service.h"

#include "core/banners.h"
#include "platform/base/log.h"
#include "platform/cloud/cloud.h"
#include "platform/device/device.h"

namespace tavlo {
namespace {

// This has to match the length of one VoiceFrame, since a step takes exactly one frame from each
// stream.
constexpr Duration frameTime = std::chrono::milliseconds(20);

}  // namespace

VoiceService::VoiceService(Cloud& cloud, Microphone& microphone, AudioDevice& speakers, const Device& device,
                           Clock& clock, Banners& banners)
    : cloud(cloud),
      speakers(speakers),
      device(device),
      clock(clock),
      banners(banners),
      transmitter(microphone,
                  [&cloud](std::int64_t sequence, const QByteArray& packet) { cloud.voice.Send(sequence, packet); }) {
    VoiceLink& link = cloud.voice;
    connect(&link, &VoiceLink::ParticipantAdded, this, &VoiceService::Add);
    connect(&link, &VoiceLink::ParticipantRemoved, this, [this](const QString& userId) { Remove(userId); });
    connect(&link, &VoiceLink::Heard, this,
            [this](const QString& userId, std::int64_t sequence, const QByteArray& packet) {
                // Packets from an unknown user are dropped, and so are any under the player's own
                // id, which has no stream.
                const auto speaker = participants.find(userId);
                if (speaker != participants.end() && speaker->second.stream)
                    speaker->second.stream->Put(sequence, packet);
            });
    connect(&link, &VoiceLink::ChannelLeft, this, [this](const QString& channel) {
        // The removals are signalled before ChannelLeft, so listeners hear of each participant
        // while that object still exists.
        RemoveAll();
        emit ChannelLeft(channel);
    });
    // A new connection must show that it is still signed in.
    connect(&cloud.connection, &Connection::Lost, this, [this] { loggedIn = false; });
}

VoiceService::~VoiceService() {
    clock.Cancel(ticking);
    transmitter.Close();
}

void VoiceService::LoginToVoiceService(bool verbose, std::function<void(bool)> done) {
    // Even an immediate refusal is posted, so `done` does not run before this call has returned.
    const auto finish = [this, done](bool outcome) {
        clock.Post(this, [done, outcome] {
            if (done) done(outcome);
        });
    };
    if (loggingIn) {
        if (verbose) TAVLO_LOG("VOICE") << "Login already in progress. Skipping.";
        return finish(false);
    }
    loggingIn = true;
    // The services are the connection, and the sign-in is the account's own: the login checks that both are there.
    QString failure;
    // The outcome is settled here but delivered in the posted call below. Until that runs,
    // loggingIn stays true and a second login is answered with false.
    if (!cloud.connection.Up()) {
        failure = "The voice service cannot be reached";
    } else if (!cloud.auth.CurrentUser() || !cloud.connection.SignedIn()) {
        failure = "Nobody is signed in";
    } else if (verbose) {
        TAVLO_LOG("VOICE") << "ALREADY INITIALIZED";
        TAVLO_LOG("VOICE") << "ALREADY SIGNED IN";
    }
    // The service is the connection itself, and is ready once the login is over.
    clock.Post(this, [this, verbose, failure, done] {
        loggingIn = false;
        if (!failure.isEmpty()) {
            if (verbose) banners.ShowBanner({failure, failure});
            TAVLO_LOG("VOICE") << "Voice login failed: " << failure;
            if (done) done(false);
            return;
        }
        if (loggedIn) {
            if (verbose) TAVLO_LOG("VOICE") << "ALREADY LOGGED IN";
        } else {
            loggedIn = true;
            TAVLO_LOG("VOICE") << "Logged in to the voice service as " << cloud.auth.UserId();
        }
        if (done) done(true);
    });
}

void VoiceService::LogoutOfVoiceService() {
    if (!loggedIn) return;
    cloud.voice.Leave();
    loggedIn = false;
}

void VoiceService::JoinChannel(const QString& channel, std::function<void(const Error&)> done) {
    cloud.voice.Join(channel, Done(this, [this, done](const Error& error) {
                         // The timer was started before the answer was known, so a failed join has
                         // to stop it. Emptying the id matters as well, because the next join
                         // starts the timer only when it finds none.
                         if (!cloud.voice.Joined() && participants.empty()) {
                             clock.Cancel(std::exchange(ticking, {}));
                         }
                         // The player's own participant came before the answer.
                         UpdateMicrophone();
                         done(error);
                     }));
    // A timer that is already running is left alone, as a second one would take frames from the
    // streams at double speed.
    if (ticking == Clock::TimerId{}) {
        nextTick = clock.Now();
        Tick();
    }
}

void VoiceService::LeaveAllChannels(std::function<void()> done) {
    cloud.voice.Leave();
    clock.Post(this, [done] {
        if (done) done();
    });
}

void VoiceService::SetLocalMute(VoiceParticipant& participant, bool mute) {
    // The flag is set first because UpdateMicrophone reads it to decide whether to open or close
    // the microphone.
    participant.localMute = mute;
    const auto speaker = participants.find(participant.userId);
    if (speaker != participants.end() && speaker->second.stream) speaker->second.stream->SetMuted(mute);
    if (participant.own) UpdateMicrophone();
    // Muting ends the speech mark at once instead of at the next step. Unmuting never sets it;
    // that waits until a step hears speech.
    SetSpeech(participant, participant.speech && !mute);
}

const VoiceParticipant* VoiceService::Own() const {
    for (const auto& [userId, speaker] : participants) {
        if (speaker.participant->own) return speaker.participant.get();
    }
    return nullptr;
}

void VoiceService::Add(const QString& userId, bool own) {
    // A repeated notice changes nothing, so the existing stream and the pointers that listeners
    // hold stay valid.
    if (participants.contains(userId)) return;
    Speaker& speaker = participants[userId];
    speaker.participant = std::make_unique<VoiceParticipant>(userId, own);
    if (!own) speaker.stream = std::make_unique<VoiceStream>(speakers);
    // The entry is complete before the signal, because a listener may call back at once, for
    // instance to unmute the participant.
    emit ParticipantAdded(speaker.participant.get());
}

void VoiceService::Remove(const QString& userId) {
    const auto found = participants.find(userId);
    if (found == participants.end()) return;
    // Moving the speaker out keeps the participant alive until its signal has been handled, while
    // Own() no longer finds it when the microphone is updated.
    Speaker speaker = std::move(found->second);
    // RemoveAll passes a reference to the map's own key, so `userId` must not be used after this
    // erase.
    participants.erase(found);
    if (speaker.participant->own) UpdateMicrophone();
    emit ParticipantRemoved(speaker.participant.get());
}

// The first entry is fetched anew each time, since Remove erases it and would invalidate a running
// iterator.
void VoiceService::RemoveAll() {
    while (!participants.empty()) Remove(participants.begin()->first);
    transmitter.Close();
    clock.Cancel(std::exchange(ticking, {}));
}

void VoiceService::UpdateMicrophone() {
    const VoiceParticipant* own = Own();
    const bool wanted = cloud.voice.Joined() && own && !own->localMute;
    if (!wanted) return transmitter.Close();
    // An open microphone is left as it is. Otherwise opening is tried again on every call, so a
    // permission granted later takes effect at the next mute change or join.
    if (transmitter.IsOpen() || (device.HasPermission(Permission::Microphone) && transmitter.Open())) return;
    // Without a microphone, or the permission for one, the player still hears the others.
    if (!std::exchange(warnedOfNoMicrophone, true)) TAVLO_LOG("VOICE") << "No microphone; listening only";
}

// Every 20 ms while in a channel. A late timer is made up for, so that sound keeps pace with the clock.
void VoiceService::Tick() {
    constexpr int mostAtOnce = 5;
    // If the timer is 50 ms late, steps are made for 0, 20 and 40 ms, and the next is due in 10
    // ms.
    for (int made = 0; nextTick <= clock.Now() && made < mostAtOnce; ++made) {
        Step();
        nextTick += frameTime;
    }
    // After a longer stall the remainder is given up: 200 ms late, five steps cover 100 ms, and
    // the schedule then restarts from now instead of chasing the rest.
    nextTick = std::max(nextTick, clock.Now());
    ticking = clock.After(nextTick - clock.Now(), this, [this] { Tick(); });
}

// The others' voices first, so that the echo canceller knows what was played.
void VoiceService::Step() {
    VoiceFrame played{};
    for (auto& [userId, speaker] : participants) {
        if (!speaker.stream) continue;
        // Muted streams are ticked too, so that their buffers keep moving; they add only silence
        // to the mix.
        const VoiceFrame& frame = speaker.stream->Tick();
        for (int i = 0; i < frameSamples; ++i) {
            // The sum is made as an int and then clamped, so 30000 + 10000 gives 32767 instead of
            // wrapping round to a negative sample.
            played[i] = std::int16_t(std::clamp(played[i] + frame[i], -32768, 32767));
        }
        SetSpeech(*speaker.participant, speaker.stream->Speaking() && !speaker.participant->localMute);
    }
    transmitter.Tick(played);
    // The player's own state needs a second pass, because the transmitter knows it only after its
    // tick.
    for (auto& [userId, speaker] : participants) {
        if (speaker.participant->own) {
            SetSpeech(*speaker.participant, transmitter.Speaking() && !speaker.participant->localMute);
        }
    }
}

void VoiceService::SetSpeech(VoiceParticipant& participant, bool speech) {
    // Without this check every participant would signal 50 times a second.
    if (participant.speech == speech) return;
    participant.speech = speech;
    emit participant.SpeechChanged();
}

}  // namespace tavlo
