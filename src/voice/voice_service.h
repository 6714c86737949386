#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <memory>

#include "platform/base/clock.h"
#include "platform/wire/error.h"
#include "voice/audio/transmitter.h"
#include "voice/audio/voice_stream.h"
#include "voice/voice_participant.h"

namespace tavlo {

class AudioDevice;
class Banners;
class Cloud;
class Device;

// The voice service, for the whole run. It rides on the signed-in connection, so logging in asks for no second
// sign-in. It keeps the channel's participants and their sound: a stream for each of the others, and the player's own
// microphone, which is open only while the player is unmuted in a channel.
class VoiceService : public QObject {
    Q_OBJECT

public:
    VoiceService(Cloud& cloud, Microphone& microphone, AudioDevice& speakers, const Device& device, Clock& clock,
                 Banners& banners);
    ~VoiceService() override;

    // True when logged in, already or now; false when another login is under way or it failed. Quiet unless verbose.
    void LoginToVoiceService(bool verbose, std::function<void(bool)> done);
    // At quit.
    void LogoutOfVoiceService();
    bool LoggedIn() const { return loggedIn; }

    // The group channel of that name, with text and audio. `done` hears whether the server took the player in; a join
    // that a leave cancelled fails without a message.
    void JoinChannel(const QString& channel, std::function<void(const Error&)> done);
    // Every channel; `done` runs on the next turn of the event loop, once it is left.
    void LeaveAllChannels(std::function<void()> done = {});

    void SetLocalMute(VoiceParticipant& participant, bool mute);
    bool MicrophoneOpen() const { return transmitter.IsOpen(); }
    // While it is muted, the player's own participant is never the one that speaks.
    const VoiceParticipant* Own() const;

signals:
    void ParticipantAdded(tavlo::VoiceParticipant* participant);
    // The participant goes right after.
    void ParticipantRemoved(tavlo::VoiceParticipant* participant);
    void ChannelLeft(const QString& channel);

private:
    struct Speaker {
        std::unique_ptr<VoiceParticipant> participant;
        std::unique_ptr<VoiceStream> stream;
    };

    void Add(const QString& userId, bool own);
    void Remove(const QString& userId);
    void RemoveAll();
    void UpdateMicrophone();
    void Tick();
    void Step();
    static void SetSpeech(VoiceParticipant& participant, bool speech);

    Cloud& cloud;
    AudioDevice& speakers;
    const Device& device;
    Clock& clock;
    Banners& banners;
    Transmitter transmitter;
    bool loggingIn = false;
    bool loggedIn = false;
    std::map<QString, Speaker> participants;
    Clock::TimerId ticking{};
    Duration nextTick{};
    bool warnedOfNoMicrophone = false;
};

}  // namespace tavlo
